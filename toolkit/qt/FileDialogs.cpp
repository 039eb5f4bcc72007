#include "toolkit/qt/FileDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTreeView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <algorithm>
#include <exception>
#include <iterator>
#include <utility>
#include <vector>

#include "toolkit/qt/QtText.h"
#include "toolkit/qt/WindowFrame.h"

namespace tk::qt {

namespace {

// One entry of a filter: what the program calls the files and the patterns they match.
struct FileKind {
  QString description;
  QStringList patterns;
};

std::vector<FileKind> FileKinds(const std::string& filter) {
  std::vector<FileKind> kinds;
  if (filter.empty()) return kinds;
  const QStringList parts = ToQString(filter).split(QLatin1Char('|'));
  for (qsizetype i = 0; i < parts.size(); i += 2) {
    QStringList patterns =
        i + 1 < parts.size() ? parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts) : QStringList();
    for (QString& pattern : patterns) {
      pattern = pattern.trimmed();
      if (pattern == QLatin1String("*.*")) pattern = QStringLiteral("*");
    }
    if (patterns.isEmpty()) patterns.append(QStringLiteral("*"));
    kinds.push_back({parts[i], patterns});
  }
  return kinds;
}

}  // namespace

QStringList NameFilters(const std::string& filter) {
  QStringList result;
  for (const FileKind& kind : FileKinds(filter))
    result.append(kind.description + QStringLiteral(" (") + kind.patterns.join(QLatin1Char(' ')) + QLatin1Char(')'));
  return result;
}

QString RussianDataSize(qint64 bytes) {
  static constexpr const char* kUnits[] = {"КБ", "МБ", "ГБ", "ТБ", "ПБ", "ЭБ"};
  const QLocale locale;
  // Qt's Russian texts name bytes, not their multiples.
  if (bytes < 1024) return locale.formattedDataSize(bytes);
  double value = static_cast<double>(bytes) / 1024;
  std::size_t unit = 0;
  while (value >= 1024 && unit + 1 < std::size(kUnits)) {
    value /= 1024;
    ++unit;
  }
  return locale.toString(value, 'f', value < 10 ? 1 : 0) + QLatin1Char(' ') + QString::fromUtf8(kUnits[unit]);
}

namespace {

// A type name the system gives in Russian has Cyrillic letters.
bool IsRussian(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

// Qt's file model writes the sizes and dates of the files in the system's locale and
// some type names in English only; the dialog shows them all in the program's
// language (Russian): the sizes in Russian units, a folder as "Папка", and a file
// whose type the system names in English only by the filter entry it matches.
class LocaleFileColumns : public QIdentityProxyModel {
 public:
  LocaleFileColumns(std::vector<FileKind> kinds, QObject* parent)
      : QIdentityProxyModel(parent), kinds_(std::move(kinds)) {}

  static constexpr int kSizeColumn = 1;
  static constexpr int kTypeColumn = 2;
  static constexpr int kDateColumn = 3;

  QVariant data(const QModelIndex& index, int role) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files) return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    const QLocale locale;
    if (index.column() == kSizeColumn && !files->isDir(source)) return RussianDataSize(files->size(source));
    if (index.column() == kDateColumn) return locale.toString(files->lastModified(source), QLocale::ShortFormat);
    if (index.column() == kTypeColumn) return TypeName(*files, source);
    return QIdentityProxyModel::data(index, role);
  }

 private:
  QString TypeName(const QFileSystemModel& files, const QModelIndex& source) const {
    if (files.isDir(source)) return QStringLiteral("Папка");
    const QString system = files.type(source);
    if (IsRussian(system)) return system;
    const QString name = files.fileName(source.siblingAtColumn(0));
    for (const FileKind& kind : kinds_) {
      for (const QString& pattern : kind.patterns) {
        if (pattern == QLatin1String("*")) continue;
        if (QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern),
                               QRegularExpression::CaseInsensitiveOption)
                .match(name)
                .hasMatch())
          return TypeNameOf(kind.description);
      }
    }
    return system;
  }

  // "Модель Wavefront OBJ (*.obj)" names its files "Модель Wavefront OBJ".
  static QString TypeNameOf(const QString& description) {
    const qsizetype bracket = description.lastIndexOf(QStringLiteral(" ("));
    return bracket > 0 ? description.left(bracket) : description;
  }

  std::vector<FileKind> kinds_;
};

class CheckedFileDialog : public QFileDialog {
 public:
  CheckedFileDialog(FileDialog& dialog, QWidget* parent) : QFileDialog(parent), dialog_(dialog) {
    setObjectName(ToQString(dialog.Name()));
    setOption(QFileDialog::DontUseNativeDialog);
    // Descriptions are shown as the program wrote them; the patterns Qt reads
    // from the parentheses added to them stay out of sight.
    setOption(QFileDialog::HideNameFilterDetails);
    setProxyModel(new LocaleFileColumns(FileKinds(dialog.Filter), this));
    // The size, type and date columns are as wide as their texts; the names take
    // the rest.
    if (auto* files = findChild<QFileSystemModel*>())
      connect(files, &QFileSystemModel::directoryLoaded, this, [this] { FitColumns(); });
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

  void FitColumns() {
    auto* view = findChild<QTreeView*>();
    if (!view) return;
    QHeaderView* header = view->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column : {LocaleFileColumns::kSizeColumn, LocaleFileColumns::kTypeColumn, LocaleFileColumns::kDateColumn})
      header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }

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
  OfferMinimising(qtDialog, false);
  const bool confirmed = qtDialog.exec() == QDialog::Accepted;
  if (qtDialog.Failure()) std::rethrow_exception(qtDialog.Failure());
  return confirmed;
}

}  // namespace tk::qt
