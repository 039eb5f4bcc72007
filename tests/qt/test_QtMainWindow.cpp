// The whole program on the Qt backend: the main window's real widgets pressed and
// typed into as a user does, the model, captions and image checked behind them.
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <memory>

#include "app/Program.h"
#include "tests/ProjectFileTestSupport.h"
#include "tests/qt/ProcessMemory.h"
#include "tests/qt/QtTestSupport.h"
#include "toolkit/qt/ItemListModel.h"
#include "ui/BaseM.h"

namespace {

// Colour values keep red in the lowest byte, so 0x0000FF here is the same red as QColor(255, 0, 0)
// on the Qt side.
constexpr tk::Color kRed = 0x0000FF;

// Each test gets its own Program. Input goes in through the Qt widgets, looked up by component
// name, while checks read either those widgets or the form's own fields, so a test can catch the
// two sides drifting apart.
class QtMainWindowTest : public QtHostFixture {
 protected:
  // The program must exist before Main() is called, since Main() dereferences it. The window is
  // shown before the test body starts, so geometry, focus and clicks act on a live window.
  void SetUp() override {
    program = std::make_unique<Program>();
    ShowMain(Main());
  }
  void TearDown() override { program.reset(); }

  TForm1& Main() { return program->MainForm(); }
  template <class W>
  W* Control(const std::string& name) {
    return Widget<W>(Main(), name);
  }
  // With no position given, QTest clicks the middle of the button.
  void Press(const std::string& button) { QTest::mouseClick(Control<QPushButton>(button), Qt::LeftButton); }
  // A click into the edit, its text selected and typed over, as a user retypes it.
  void Retype(const std::string& edit, const QString& text) {
    // The edit must be enabled, so for Edit1 call NewProject() first. The click moves focus as a
    // user would, selectAll() makes the first key replace the old text, and keyClicks() sends one
    // character at a time, so the form also reacts to every half-typed text.
    QLineEdit* widget = Control<QLineEdit>(edit);
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, 5));
    widget->selectAll();
    QTest::keyClicks(widget, text);
  }
  void NewProject() { Key(Main(), Qt::Key_N, Qt::ControlModifier); }
  // Reads the form's bitmap, not the screen; x and y are pixels from the top left corner. The
  // image is 458 wide and high, which puts its centre at (229, 229).
  tk::Color ImagePixel(int x, int y) const { return program->MainForm().Image1.Picture().Pixel(x, y); }

  std::unique_ptr<Program> program;
};

TEST_F(QtMainWindowTest, WindowAndControlsStandWhereTheLayoutPutsThem) {
  QWidget* window = host.Window(Main());
  // Its outer place and size, frame and menu bar included.
  EXPECT_EQ(window->frameGeometry(), QRect(51, 96, 922, 576));
  EXPECT_EQ(window->windowTitle(), QString("Orvanta"));
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(Control<QWidget>("Image1")->geometry(), QRect(464, 0, 458, 458));
  EXPECT_EQ(Control<QLineEdit>("Edit1")->geometry(), QRect(8, 8, 220, 21));
  EXPECT_EQ(Control<QListView>("ListBox2")->geometry(), QRect(236, 48, 220, 177));
  EXPECT_EQ(Control<QPushButton>("BitBtn3")->geometry(), QRect(246, 299, 200, 25));
  EXPECT_EQ(Control<QLineEdit>("Edit7")->geometry(), QRect(740, 461, 33, 21));
  const QWidget* client = window->findChild<QWidget*>("ClientArea");
  // The status bar is measured against the client area: 19 pixels high, full width, resting on the
  // bottom edge whatever height the frame and menu bar leave.
  EXPECT_EQ(Control<QLabel>("StatusBar1")->geometry(), QRect(0, client->height() - 19, client->width(), 19));
  EXPECT_EQ(Control<QPushButton>("BitBtn2")->text(), QString("Создавать объект компилятивно"));
  EXPECT_TRUE(Control<QCheckBox>("CheckBox1")->isChecked());
  EXPECT_FALSE(Control<QLineEdit>("Edit1")->isEnabled());
  EXPECT_FALSE(Control<QPushButton>("BitBtn3")->isEnabled());
  EXPECT_TRUE(Main().ScreenOk);
  // "Файл не загружен" in white around the middle of the black image.
  int white = 0;
  // Each of the 258 columns adds at most 1, when the pixel in row 225 or row 229 is white. The
  // threshold below is loose because the exact count depends on how the font is drawn.
  for (int x = 100; x < 358; ++x) white += ImagePixel(x, 229 - 4) == tk::clWhite || ImagePixel(x, 229) == tk::clWhite;
  EXPECT_GT(white, 10);
}

TEST_F(QtMainWindowTest, TypedProcedureWithEnterAddsThePointAndDrawsIt) {
  NewProject();
  ASSERT_TRUE(Main().ProjectOpen);
  ASSERT_TRUE(Control<QLineEdit>("Edit1")->isEnabled());
  Retype("Edit1", "NewPoint(0,0,0,clred)");
  EXPECT_EQ(Main().ActiveEdit, "edit1");
  EXPECT_EQ(Main().Edit1.Text(), "NewPoint(0,0,0,clred)");
  EXPECT_FALSE(Main().ProjectSaved);
  EXPECT_TRUE(Main().N4->Enabled());
  Key(Main(), Qt::Key_Return);
  // An assertion that stops the test, so Get(0) is not reached on an empty list.
  ASSERT_EQ(Main().PointList.Count(), 1);
  EXPECT_EQ(Main().PointList.Get(0), "0| X=0| Y=0| Z=0| COL=clred");
  EXPECT_EQ(Control<QListView>("ListBox1")->model()->index(0, 0).data().toString(),
            QString("0| X=0| Y=0| Z=0| COL=clred"));
  EXPECT_EQ(Control<QLabel>("StatusBar1")->text(), QString("Процедура принята"));
  // The point in red at the centre inside its ring, the Y axis in white.
  EXPECT_EQ(ImagePixel(229, 229), kRed);
  EXPECT_EQ(ImagePixel(229 + 100, 229), tk::clWhite);
  // What the widget shows is the bitmap.
  const QImage shown = Control<QWidget>("Image1")->grab().toImage();
  // Indexing the grabbed image with widget coordinates works at a device pixel ratio of 1; on a
  // scaled display the grab has more pixels than the widget.
  EXPECT_EQ(shown.pixelColor(229, 229), QColor(255, 0, 0));

  Retype("Edit1", "NewPoint(0,50,0,clred)");
  Key(Main(), Qt::Key_Return);
  EXPECT_EQ(Main().PointList.Count(), 2);
  // In the starting view Y runs to the right at one pixel per unit, so Y=50 lands at x = 229 + 50
  // = 279.
  EXPECT_EQ(ImagePixel(229 + 50, 229), kRed);
}

TEST_F(QtMainWindowTest, ToggleButtonsChangeCaptionsAndThePicture) {
  NewProject();
  Press("BitBtn1");
  EXPECT_EQ(Control<QPushButton>("BitBtn1")->text(), QString("Включить осевые линии"));
  EXPECT_EQ(ImagePixel(229 + 100, 229), tk::clBlack) << "the axes are gone";
  EXPECT_TRUE(Main().N4->Enabled());
  Press("BitBtn1");
  EXPECT_EQ(ImagePixel(229 + 100, 229), tk::clWhite);

  // The caption names the mode the next press switches to, not the current one: BitBtn3 becomes
  // enabled just as the caption starts offering the interpretative mode.
  Press("BitBtn2");
  EXPECT_EQ(Control<QPushButton>("BitBtn2")->text(), QString("Создавать объект интерпретативно"));
  EXPECT_TRUE(Control<QPushButton>("BitBtn3")->isEnabled()) << "compilative mode";
  Press("BitBtn2");
  EXPECT_EQ(Main().BitBtn2.Caption(), kModeInterpretativeLatin);
  EXPECT_FALSE(Control<QPushButton>("BitBtn3")->isEnabled());

  // The click is aimed at the left end, on the box itself, because a check box ignores clicks
  // beyond its indicator and text, where the middle of a wide control may fall.
  QTest::mouseClick(Control<QCheckBox>("CheckBox1"), Qt::LeftButton, {}, QPoint(5, 8));
  EXPECT_FALSE(Main().CheckBox1.Checked());
  EXPECT_FALSE(Control<QLineEdit>("Edit4")->isEnabled());
}

TEST_F(QtMainWindowTest, BadAngleTypedShowsItsMessage) {
  NewProject();
  Retype("Edit5", "12a");
  EXPECT_EQ(Main().StatusText(), "Ошибка21: неверная запись угла поворота по оси X");
  // The caret stands after the last typed character, so Backspace removes the "a". The remaining
  // "12" is valid again and the message clears without Enter.
  Key(Main(), Qt::Key_Backspace);
  EXPECT_EQ(Main().Edit5.Text(), "12");
  EXPECT_EQ(Main().StatusText(), "");
}

TEST_F(QtMainWindowTest, ArrowKeyOnABadAngleShowsTheConversionMessageBox) {
  NewProject();
  Retype("Edit6", "1x");
  QString text;
  // The handler has to be registered before the key is sent: the message box is modal and holds up
  // the key's handling until accept() closes it.
  OnModal<QMessageBox>([&](QMessageBox* box) {
    text = box->text();
    box->accept();
  });
  Key(Main(), Qt::Key_Up);
  EXPECT_EQ(text, QString("'1x' is not a valid integer value."));
  // The failed conversion leaves the typed text alone, neither stepped nor reset.
  EXPECT_EQ(Main().Edit6.Text(), "1x");
}

TEST_F(QtMainWindowTest, PressOnAListItemSelectsIt) {
  NewProject();
  for (const char* procedure : {"NewPoint(0,0,0,clred)", "NewPoint(0,50,0,clred)"}) {
    Retype("Edit1", procedure);
    Key(Main(), Qt::Key_Return);
  }
  QListView* list = Control<QListView>("ListBox1");
  const QRect second = list->visualRect(list->model()->index(1, 0));
  // Item views take mouse events on their viewport, and visualRect() is in viewport coordinates,
  // so the click must go there and not to the list widget.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
  EXPECT_EQ(Main().ListBox1.ItemIndex(), 1);
  EXPECT_EQ(Main().SelectedPoint, 1);
  EXPECT_EQ(Main().ActiveEdit, "");
  // The ring moved to the second point.
  EXPECT_EQ(ImagePixel(229 + 50 - 5, 229), kRed);
}

// A project file within the size limit whose one item is 60 MB long: laid out whole
// for the list's width and at every paint of its row, it once kept the window busy
// for minutes with gigabytes of memory. It opens with a few times its size, the
// item kept whole and its row showing its start.
TEST_F(QtMainWindowTest, AProjectOfOneGiantItemOpensAndItsRowShowsTheItemsStart) {
  TempDir dir;
  const std::string path = dir.File("giant.txt");
  const std::string item = "0| X=1| Y=2| Z=3| COL=clred" + std::string(60'000'000, 'a');
  WriteBytes(path, ProjectFileBytes({item}, {}));
  const long fileKiB = static_cast<long>(item.size() / 1024);
  ResetPeakResident();
  const long before = ResidentKiB();
  host.Run([&] { Main().OpenGivenFile(path); });
  QListView* list = Control<QListView>("ListBox1");
  QTRY_COMPARE(list->model()->rowCount(), 1);
  list->repaint();
  QApplication::processEvents();
  EXPECT_LE(PeakResidentKiB() - before, 4 * fileKiB);
  ASSERT_EQ(Main().PointList.Count(), 1);
  EXPECT_EQ(Main().PointList.Get(0), item);
  const QString shown = list->model()->index(0, 0).data().toString();
  EXPECT_EQ(shown, QString::fromStdString(item.substr(0, tk::qt::ItemListModel::kShownBytes)) + QChar(0x2026));
}

// The line edit's own undo kept an entry for every character a paste removed and
// inserted, and never let go of them: 3 MB more for each 100 KB pasted over 100 KB.
// Whatever is pasted, the same text over itself too, and whether Enter applies it or
// not, it holds no more than a few of them.
TEST_F(QtMainWindowTest, PastingIntoAProcedureEditAgainAndAgainHoldsNoMoreMemory) {
  NewProject();
  QLineEdit* edit = Control<QLineEdit>("Edit1");
  QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(5, 5));
  const struct {
    const char* name;
    bool enter, sameText;
  } cases[] = {
      {"another text each time", false, false},
      {"another text each time, with Enter", true, false},
      {"the same text over itself", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::size_t afterFew = 0;
    char letter = 'a';
    for (int paste = 0; paste < 40; ++paste) {
      // None of the texts is a valid procedure.
      if (!c.sameText) letter = static_cast<char>('a' + paste % 26);
      QApplication::clipboard()->setText(QString(100'000, QChar(letter)));
      Key(Main(), Qt::Key_A, Qt::ControlModifier);
      Key(Main(), Qt::Key_V, Qt::ControlModifier);
      if (c.enter) Key(Main(), Qt::Key_Return);
      if (paste == 4) afterFew = HeapBytesInUse();
    }
    QApplication::processEvents();
    EXPECT_EQ(Main().Edit1.Text(), std::string(100'000, letter));
    EXPECT_LE(HeapBytesInUse(), afterFew + (std::size_t{4} << 20));
  }
}

TEST_F(QtMainWindowTest, ExitWithUnsavedChangesAsksAndNoKeepsTheProgram) {
  NewProject();
  Retype("Edit1", "NewPoint(0,0,0,clred)");
  Key(Main(), Qt::Key_Return);
  // Stays empty if no confirmation opens, so the comparison below also proves that the question
  // was asked.
  QString question;
  OnModal<QWidget>([&](QWidget* confirmation) {
    question = confirmation->findChild<QLabel*>("Label1")->text();
    QTest::mouseClick(confirmation->findChild<QPushButton*>("Button2"), Qt::LeftButton);  // "Нет"
  });
  Key(Main(), Qt::Key_F4, Qt::AltModifier);
  EXPECT_EQ(question, QString("Рабочий файл не сохранён. Вы действительно хотите выйти?"));
  EXPECT_FALSE(host.QuitRequested());
  EXPECT_TRUE(host.Window(Main())->isVisible());
  EXPECT_EQ(Main().PointList.Count(), 1);

  OnModal<QWidget>([&](QWidget* confirmation) {
    QTest::mouseClick(confirmation->findChild<QPushButton*>("Button1"), Qt::LeftButton);  // "Да"
  });
  // Closing the window directly asks the same way as Alt+F4; this time the answer lets the quit
  // request through.
  host.Window(Main())->close();
  EXPECT_TRUE(host.QuitRequested());
}

// Ctrl+Z and Ctrl+Y belong to the Edit menu in the main window, also with the caret
// in a procedure edit, whose own text undo never runs there.
TEST_F(QtMainWindowTest, UndoKeysInTheProcedureEditGoToTheMenu) {
  NewProject();
  Retype("Edit1", "NewPoint(0,0,0,clred)");
  Key(Main(), Qt::Key_Return);
  ASSERT_EQ(Main().PointList.Count(), 1);
  QLineEdit* edit = Control<QLineEdit>("Edit1");
  // The focus check gives the test its meaning: without the caret in the edit, the edit could not
  // compete for Ctrl+Z.
  ASSERT_TRUE(edit->hasFocus());
  const QString typed("NewPoint(0,0,0,clred)");
  QListView* points = Control<QListView>("ListBox1");

  Key(Main(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Main().PointList.Count(), 0);
  EXPECT_EQ(points->model()->rowCount(), 0);
  EXPECT_EQ(Control<QLabel>("StatusBar1")->text(), QString("Действие отменено"));
  // With nothing left to take back the key does nothing at all.
  Key(Main(), Qt::Key_Z, Qt::ControlModifier);
  // Had the edit's own undo run, the typed text would have changed. Both the widget and the form's
  // copy are compared.
  EXPECT_EQ(edit->text(), typed);
  EXPECT_EQ(Main().Edit1.Text(), typed.toStdString());

  Key(Main(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Main().PointList.Count(), 1);
  EXPECT_EQ(points->model()->index(0, 0).data().toString(), QString("0| X=0| Y=0| Z=0| COL=clred"));
  EXPECT_EQ(Control<QLabel>("StatusBar1")->text(), QString("Действие повторено"));
  // Undo and then redo through the second shortcut: the count goes 1, 0, 1. That leaves one step
  // to undo and none to redo, which the action states below rely on.
  Key(Main(), Qt::Key_Z, Qt::ControlModifier);
  Key(Main(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Main().PointList.Count(), 1);
  EXPECT_EQ(edit->text(), typed);
  EXPECT_EQ(ImagePixel(229, 229), kRed);

  auto* undo = host.Window(Main())->findChild<QAction*>("N81");
  auto* redo = host.Window(Main())->findChild<QAction*>("N82");
  ASSERT_TRUE(undo && redo);
  EXPECT_TRUE(undo->isEnabled());
  EXPECT_FALSE(redo->isEnabled());
  // List equality depends on order, so Ctrl+Y must stay first; Qt treats the first shortcut as the
  // primary one.
  EXPECT_EQ(redo->shortcuts(), (QList<QKeySequence>{QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));

  // The selected item taken back with its point, from the list's keyboard: no
  // selection is left, in the list box or in the view, and none comes back with it.
  QTest::mouseClick(points->viewport(), Qt::LeftButton, {}, points->visualRect(points->model()->index(0, 0)).center());
  ASSERT_EQ(Main().ListBox1.ItemIndex(), 0);
  Key(Main(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(points->model()->rowCount(), 0);
  EXPECT_EQ(Main().ListBox1.ItemIndex(), -1);
  Key(Main(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(points->model()->rowCount(), 1);
  EXPECT_EQ(Main().ListBox1.ItemIndex(), -1);
  EXPECT_FALSE(points->selectionModel()->hasSelection());
}

// A dialog's edit keeps Ctrl+Z as its own text undo; the model stays as it is.
TEST_F(QtMainWindowTest, ADialogsEditKeepsItsOwnUndo) {
  NewProject();
  Retype("Edit1", "NewPoint(0,0,0,clred)");
  Key(Main(), Qt::Key_Return);
  QString afterTyping, afterUndo;
  // Registered before the action is triggered, because the dialog is modal and trigger() returns
  // only after the handler has closed it.
  OnModal<QWidget>([&](QWidget* dialog) {
    QLineEdit* x = dialog->findChild<QLineEdit*>("Edit1");
    Focus(x);
    x->selectAll();
    QTest::keyClicks(x, "77");
    afterTyping = x->text();
    // Sent to the dialog's window instead of the edit, so that Qt delivers it to the focused
    // widget as it would a real key press. Focus(x) must therefore come first.
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    afterUndo = x->text();
    dialog->close();
  });
  host.Window(Main())->findChild<QAction*>("N15")->trigger();
  EXPECT_EQ(afterTyping, QString("77"));
  // Only a difference is required, as the restored text depends on how the edit groups replacing
  // the selection and typing into undo steps.
  EXPECT_NE(afterUndo, afterTyping);
  EXPECT_EQ(Main().PointList.Count(), 1);
  // The single step is the added point; the undo inside the dialog neither used it up nor added
  // another.
  EXPECT_EQ(Main().History.UndoCount(), 1);
}

}  // namespace
