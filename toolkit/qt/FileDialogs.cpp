#include "toolkit/qt/FileDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <exception>

#include "toolkit/qt/QtText.h"

namespace tk::qt {

QStringList NameFilters(const std::string& filter) {
  QStringList result;
  const QStringList parts = ToQString(filter).split(QLatin1Char('|'));
  if (filter.empty()) return result;
  for (qsizetype i = 0; i < parts.size(); i += 2) {
    QStringList patterns =
        i + 1 < parts.size() ? parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts) : QStringList();
    for (QString& pattern : patterns) {
      pattern = pattern.trimmed();
      if (pattern == QLatin1String("*.*")) pattern = QStringLiteral("*");
    }
    if (patterns.isEmpty()) patterns.append(QStringLiteral("*"));
    result.append(parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')'));
  }
  return result;
}

namespace {

// Qt's file model writes the sizes and dates of the files in the system's locale;
// the dialog shows them in the program's (Russian), as it shows the type names.
class LocaleFileColumns : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files) return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    const QLocale locale;
    if (index.column() == kSizeColumn && !files->isDir(source)) return locale.formattedDataSize(files->size(source));
    if (index.column() == kDateColumn) return locale.toString(files->lastModified(source), QLocale::ShortFormat);
    return QIdentityProxyModel::data(index, role);
  }

 private:
  static constexpr int kSizeColumn = 1;
  static constexpr int kDateColumn = 3;
};

class CheckedFileDialog : public QFileDialog {
 public:
  CheckedFileDialog(FileDialog& dialog, QWidget* parent) : QFileDialog(parent), dialog_(dialog) {
    setObjectName(ToQString(dialog.Name()));
    setOption(QFileDialog::DontUseNativeDialog);
    // Descriptions are shown as the program wrote them; the patterns Qt reads
    // from the parentheses added to them stay out of sight.
    setOption(QFileDialog::HideNameFilterDetails);
    setProxyModel(new LocaleFileColumns(this));
    setFileMode(QFileDialog::AnyFile);
    if (dialog.GetKind() == FileDialog::Kind::Save) {
      setAcceptMode(QFileDialog::AcceptSave);
      setOption(QFileDialog::DontConfirmOverwrite);
    } else {
      setAcceptMode(QFileDialog::AcceptOpen);
    }
    if (!dialog.Title.empty()) setWindowTitle(ToQString(dialog.Title));
    const QStringList filters = NameFilters(dialog.Filter);
    if (!filters.isEmpty()) setNameFilters(filters);
    if (dialog.FilterIndex >= 1 && dialog.FilterIndex <= filters.size()) selectNameFilter(filters[dialog.FilterIndex - 1]);
    // File names are the system's bytes on the program's side.
    const QString folder = QFile::decodeName(QByteArray::fromStdString(dialog.InitialDir));
    setDirectory(!folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::currentPath());
    if (!dialog.FileName.empty()) selectFile(QFile::decodeName(QByteArray::fromStdString(dialog.FileName)));
  }

  std::exception_ptr Failure() const { return failure_; }

 protected:
  void accept() override {
    const QStringList files = selectedFiles();
    // A folder (or nothing) is Qt's business: it opens the folder.
    if (files.isEmpty() || QFileInfo(files.first()).isDir()) {
      QFileDialog::accept();
      return;
    }
    dialog_.FileName = QFile::encodeName(QFileInfo(files.first()).absoluteFilePath()).toStdString();
    dialog_.FilterIndex = static_cast<int>(nameFilters().indexOf(selectedNameFilter())) + 1;
    bool canClose = true;
    if (dialog_.OnCanClose) {
      try {
        dialog_.OnCanClose(canClose);
      } catch (...) {
        failure_ = std::current_exception();
        reject();
        return;
      }
    }
    if (canClose) QFileDialog::accept();
  }

 private:
  FileDialog& dialog_;
  std::exception_ptr failure_;
};

}  // namespace

bool RunFileDialog(FileDialog& dialog, QWidget* parent) {
  CheckedFileDialog qtDialog(dialog, parent);
  const bool confirmed = qtDialog.exec() == QDialog::Accepted;
  if (qtDialog.Failure()) std::rethrow_exception(qtDialog.Failure());
  return confirmed;
}

}  // namespace tk::qt
