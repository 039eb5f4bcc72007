// The open and save dialogs: Qt's own file dialog driven by typing a name.
#include <QDir>
#include <QFile>
#include <QAbstractItemView>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <memory>
#include <QTemporaryDir>

#include "base/ConvertError.h"
#include "tests/qt/QtTestSupport.h"
#include "toolkit/Dialogs.h"
#include "toolkit/qt/FileDialogs.h"

namespace {

// Description and pattern alternate between the bars, so these four parts make two filters. The
// first description already shows its pattern, which tests that such text survives conversion.
constexpr const char* kProjectFilter = "Текстовый файл (*.txt)|*.txt|Любой файл (*.*)|*.*";

TEST(NameFilters, KeepTheDescriptionsAndGiveQtThePatterns) {
  struct Case {
    std::string filter;
    QStringList expected;
  };
  // Qt reads the patterns from the parentheses that end a name filter, so a description ending in
  // "(*.txt)" still gets a second group. "*.*" turns into "*", because Qt would match the former
  // only against names with a dot. Semicolons become spaces, a description without a pattern
  // accepts every file, and an empty filter gives an empty list.
  const Case cases[] = {
      {kProjectFilter, {"Текстовый файл (*.txt) (*.txt)", "Любой файл (*.*) (*)"}},
      {"Проекты|*.txt;*.bak", {"Проекты (*.txt *.bak)"}},
      {"Без образца", {"Без образца (*)"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filter);
    EXPECT_EQ(tk::qt::NameFilters(c.filter), c.expected);
  }
}

class FileDialogTest : public QtHostFixture {
 protected:
  // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without a usable
  // folder.
  void SetUp() override { ASSERT_TRUE(folder.isValid()); }

  // Types a name over the text of the dialog's name field and presses Enter.
  static void TypeName(QFileDialog* dialog, const QString& name) {
    // This is the object name inside Qt's widget dialog; a native dialog would have no such child
    // to find.
    auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(edit, nullptr);
    Focus(edit);
    // Selecting first makes the typed keys replace whatever an earlier attempt left, so a second
    // name is not appended to a refused one.
    edit->selectAll();
    QTest::keyClicks(edit, name);
    QTest::keyClick(edit, Qt::Key_Return);
  }

  QString Path(const QString& name) const { return QDir(folder.path()).filePath(name); }

  // GoogleTest builds a new fixture for each test, so each gets its own folder, which is removed
  // along with its files when the fixture is destroyed.
  QTemporaryDir folder;
};

TEST_F(FileDialogTest, OpenDialogTakesANewNameAndKeepsOpenWhileTheCheckRefuses) {
  tk::FileDialog dialog("OpenDialog1", tk::FileDialog::Kind::Open);
  dialog.Title = "Открыть проект";
  dialog.Filter = kProjectFilter;
  dialog.InitialDir = folder.path().toStdString();
  int checks = 0;
  dialog.OnCanClose = [&](bool& canClose) {
    ++checks;
    // The check reads FileName, so the candidate's full path must be stored there before
    // OnCanClose is called, even if it is then refused.
    canClose = dialog.FileName == Path("new.txt").toStdString();
  };
  // The handler is set up before Execute because it has to act on the dialog while Execute is
  // still waiting for it to close.
  OnModal<QFileDialog>([&](QFileDialog* shown) {
    EXPECT_EQ(shown->windowTitle(), QString("Открыть проект"));
    EXPECT_TRUE(shown->testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(shown->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(shown->nameFilters().size(), 2);
    // Comparing QDir objects rather than strings tolerates different spellings of the same folder.
    EXPECT_EQ(QDir(shown->directory()), QDir(folder.path()));
    TypeName(shown, "refused.txt");
    EXPECT_TRUE(shown->isVisible()) << "the check refused";
    TypeName(shown, "new.txt");
  });
  EXPECT_TRUE(dialog.Execute());
  // One call refused "refused.txt" and one allowed "new.txt". Neither file exists on disk, so an
  // Open dialog has to accept new names.
  EXPECT_EQ(checks, 2);
  EXPECT_EQ(dialog.FileName, Path("new.txt").toStdString());
}

TEST_F(FileDialogTest, QtsOwnTextsReadInRussian) {
  tk::FileDialog dialog("OpenDialog1", tk::FileDialog::Kind::Open);
  dialog.InitialDir = folder.path().toStdString();
  QStringList buttons, labels;
  // The texts are copied while the dialog is shown and compared after Execute, so nothing depends
  // on its widgets outliving it.
  OnModal<QFileDialog>([&](QFileDialog* shown) {
    for (const QPushButton* button : shown->findChildren<QPushButton*>()) buttons.append(button->text());
    for (const QLabel* label : shown->findChildren<QLabel*>()) labels.append(label->text());
    shown->reject();
  });
  dialog.Execute();
  EXPECT_TRUE(buttons.contains("&Открыть")) << buttons.join('|').toStdString();
  EXPECT_TRUE(buttons.contains("Отмена")) << buttons.join('|').toStdString();
  EXPECT_TRUE(labels.contains("&Имя файла:")) << labels.join('|').toStdString();
  EXPECT_TRUE(labels.contains("Типы файлов:")) << labels.join('|').toStdString();

  // Russian keeps the Latin "OK" on the message box's button.
  QStringList boxButtons;
  OnModal<QMessageBox>([&](QMessageBox* box) {
    for (const QAbstractButton* button : box->buttons()) boxButtons.append(button->text());
    box->accept();
  });
  tk::ShowMessage("Проба");
  EXPECT_EQ(boxButtons, QStringList{"OK"});

  QLineEdit edit;
  // The caller owns the menu. It is declared after the edit and so destroyed before it, while its
  // parent widget still exists.
  std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
  QStringList entries;
  for (const QAction* action : menu->actions())
    if (!action->isSeparator()) entries.append(action->text().section('\t', 0, 0));
  EXPECT_EQ(entries.first(), QString("&Отменить действие")) << entries.join('|').toStdString();
  EXPECT_TRUE(entries.contains("Выделить всё")) << entries.join('|').toStdString();
}

// The list of files gives their sizes, type names and dates in Russian too.
TEST_F(FileDialogTest, FilesAreDescribedInRussian) {
  QFile project(Path("house.txt"));
  ASSERT_TRUE(project.open(QIODevice::WriteOnly));
  // The text is 15 characters plus CR and LF, which gives the 17 bytes expected in the size
  // column. The file is opened without text mode, so the line ending is written unchanged.
  project.write("Program Orvanta\r\n");
  project.close();
  tk::FileDialog dialog("OpenDialog1", tk::FileDialog::Kind::Open);
  dialog.InitialDir = folder.path().toStdString();
  QStringList columns;
  OnModal<QFileDialog>([&](QFileDialog* shown) {
    auto* view = shown->findChild<QAbstractItemView*>("treeView");
    ASSERT_NE(view, nullptr);
    QAbstractItemModel* files = view->model();
    QModelIndex row;
    // Qt's file system model reads folders in the background, so the row may appear late. The wait
    // keeps events running for up to five seconds; if it fails, the invalid row yields empty
    // strings and the comparison below fails too.
    EXPECT_TRUE(QTest::qWaitFor([&] {
      const QModelIndexList found =
          files->match(files->index(0, 0, view->rootIndex()), Qt::DisplayRole, "house.txt", 1, Qt::MatchExactly);
      if (!found.isEmpty()) row = found.first();
      return row.isValid();
    }, 5000));
    // Column 0 is the name, already matched above; 1 to 3 are size, type and date.
    for (int column = 1; column < 4; ++column) columns.append(row.siblingAtColumn(column).data().toString());
    shown->reject();
  });
  dialog.Execute();
  const QLocale russian(QLocale::Russian, QLocale::Russia);
  // The expected date is taken from the file itself, so the test does not depend on the clock.
  EXPECT_EQ(columns, QStringList({russian.formattedDataSize(17), "Текстовый документ",
                                  russian.toString(QFileInfo(Path("house.txt")).lastModified(), QLocale::ShortFormat)}));
}

TEST_F(FileDialogTest, SaveDialogReplacesWithoutAsking) {
  QFile existing(Path("old.txt"));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  // Opening for writing and closing at once leaves an empty file, enough for the name to be taken.
  // The handler below answers no overwrite question, and Execute must still succeed.
  existing.close();
  tk::FileDialog dialog("SaveDialog1", tk::FileDialog::Kind::Save);
  dialog.Filter = kProjectFilter;
  dialog.InitialDir = folder.path().toStdString();
  OnModal<QFileDialog>([&](QFileDialog* shown) {
    EXPECT_EQ(shown->acceptMode(), QFileDialog::AcceptSave);
    TypeName(shown, "old.txt");
  });
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.FileName, Path("old.txt").toStdString());
}

TEST_F(FileDialogTest, CancelLeavesTheFileName) {
  tk::FileDialog dialog("OpenDialog1", tk::FileDialog::Kind::Open);
  // A value that no dialog would produce from the test folder shows that cancelling writes nothing
  // back.
  dialog.FileName = "before";
  OnModal<QFileDialog>([](QFileDialog* shown) { shown->reject(); });
  EXPECT_FALSE(dialog.Execute());
  EXPECT_EQ(dialog.FileName, "before");
}

TEST_F(FileDialogTest, ConversionErrorOfTheCheckEndsTheCallersAction) {
  tk::FileDialog dialog("OpenDialog1", tk::FileDialog::Kind::Open);
  dialog.InitialDir = folder.path().toStdString();
  // The exception starts inside the handling of a key press, and Qt does not support exceptions
  // passing through its event loop. It must nevertheless reach the caller of Execute with its type
  // intact.
  dialog.OnCanClose = [](bool&) { throw ConvertError("x1"); };
  OnModal<QFileDialog>([&](QFileDialog* shown) { TypeName(shown, "a.txt"); });
  EXPECT_THROW(dialog.Execute(), ConvertError);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the dialog is closed";
}

}  // namespace
