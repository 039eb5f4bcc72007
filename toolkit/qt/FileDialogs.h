#pragma once
#include <QStringList>
#include <string>

#include "toolkit/Dialogs.h"

class QWidget;

namespace tk::qt {

// Qt's name filters for a filter of the form
// "Текстовый файл (*.txt)|*.txt|Любой файл (*.*)|*.*". Each description is shown as
// it is; the patterns follow in parentheses for Qt to read, where "*.*" means
// every file, as it does on Windows.
QStringList NameFilters(const std::string& filter);

// A file size as the file dialogs show it: in bytes as Qt's Russian texts write them,
// then "1,5 КБ", "12 МБ", "3 ГБ".
QString RussianDataSize(qint64 bytes);

// Runs an open or save dialog (Qt's own, not the desktop's). A confirmed name sets
// FileName to the full path and runs OnCanClose; a refusal keeps the dialog open.
// The open dialog takes names of files that do not exist; the save dialog does
// not ask before replacing a file (the close check asks where the program wants it). A conversion error in OnCanClose closes the
// dialog and is thrown on to the caller, as the headless host does.
bool RunFileDialog(FileDialog& dialog, QWidget* parent);

}  // namespace tk::qt
