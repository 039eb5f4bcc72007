// The picture's selection on the Qt backend: Ctrl+click on the real picture, the
// keyboard given to it by a click, the Edit menu's keys with the focus in each kind
// of control (an edit keeps Ctrl+C, Ctrl+V, Ctrl+A and Delete for its text), and the
// system's clipboard.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include "geometry/ObjectImage.h"
#include "tests/qt/QtProgramFixture.h"
#include "ui/Transform.h"

namespace {

constexpr int kCentre = 229;

class QtSelectionTest : public QtProgramFixture {
 protected:
  void SetUp() override {
    QtProgramFixture::SetUp();
    // Points 0 at the centre and 1 fifty pixels right of it, and a segment between.
    Type("Edit1", "NewPoint(0,0,0,clwhite)");
    Type("Edit1", "NewPoint(0,50,0,clred)");
    Type("Edit2", "NewLine(0,1,clgreen)");
    ASSERT_EQ(Main().PointList.Count(), 2);
    ASSERT_EQ(Main().LineList.Count(), 1);
  }
  template <class W>
  W* Control(const std::string& name) {
    return Widget<W>(Main(), name);
  }
  QWidget* Picture() { return Control<QWidget>("Image1"); }
  // A click into the edit, its text typed over, and Enter.
  void Type(const std::string& edit, const QString& text) {
    QLineEdit* widget = Control<QLineEdit>(edit);
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, 5));
    widget->selectAll();
    QTest::keyClicks(widget, text);
    Key(Main(), Qt::Key_Return);
  }
  const ItemSelection& Selected() { return Main().Selection; }
  QString Status() { return Control<QLabel>("StatusBar1")->text(); }
};

TEST_F(QtSelectionTest, CtrlClickInThePictureSelectsAndGivesItTheKeyboard) {
  QTest::mouseClick(Picture(), Qt::LeftButton, Qt::ControlModifier, QPoint(kCentre + 51, kCentre + 1));
  EXPECT_TRUE(Selected().HasPoint(1));
  EXPECT_EQ(Status(), QString("Выделено: точек 1, отрезков 0"));
  EXPECT_EQ(Main().Image1.Picture().Pixel(kCentre + 57, kCentre), kSelectionColor);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Picture()->hasFocus(); }));
  // Esc there empties the selection.
  Key(Main(), Qt::Key_Escape);
  EXPECT_TRUE(Selected().Empty());
  // A plain click gives the picture the keyboard as well.
  Focus(Control<QLineEdit>("Edit1"));
  QTest::mouseClick(Picture(), Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_TRUE(QTest::qWaitFor([&] { return Picture()->hasFocus(); }));
}

TEST_F(QtSelectionTest, AnEditKeepsItsOwnKeysAndEveryOtherControlGivesThemToTheMenu) {
  QLineEdit* edit = Control<QLineEdit>("Edit1");
  const QString typed = edit->text();
  Focus(edit);
  ASSERT_TRUE(edit->hasFocus());
  edit->deselect();
  Key(Main(), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(edit->selectedText(), typed);
  EXPECT_TRUE(Selected().Empty());
  Key(Main(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), typed);
  Key(Main(), Qt::Key_Delete);
  EXPECT_EQ(edit->text(), QString());
  EXPECT_EQ(Main().PointList.Count(), 2);
  Key(Main(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit->text(), typed);
  EXPECT_EQ(Main().PointList.Count(), 2);
  EXPECT_TRUE(Main().PointUsed.Get(0) && Main().PointUsed.Get(1));

  QApplication::clipboard()->setText("NewPoint(0,0,40,clred)\n");
  for (const char* control : {"ListBox1", "BitBtn1", "CheckBox1", "Image1"}) {
    SCOPED_TRACE(control);
    QWidget* widget = Control<QWidget>(control);
    Focus(widget);
    ASSERT_TRUE(widget->hasFocus());
    const bool checked = Main().CheckBox1.Checked();
    Key(Main(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Selected().PointCount(), 2);
    EXPECT_EQ(Selected().LineCount(), 1);
    Key(Main(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(),
              QString("NewPoint(0,0,0,clwhite)\nNewPoint(0,50,0,clred)\nNewLine(0,1,clgreen)\n"));
    // The copy pasted after the end, selected, and deleted again.
    const int count = Main().PointList.Count();
    Key(Main(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(Main().PointList.Count(), count + 2);
    EXPECT_EQ(Selected().PointCount(), 2);
    EXPECT_TRUE(Selected().HasPoint(count));
    Key(Main(), Qt::Key_Delete);
    EXPECT_FALSE(Main().PointUsed.Get(count) || Main().PointUsed.Get(count + 1));
    EXPECT_TRUE(Selected().Empty());
    EXPECT_EQ(Main().CheckBox1.Checked(), checked);
  }
  EXPECT_TRUE(Main().PointUsed.Get(0) && Main().PointUsed.Get(1) && Main().LineUsed.Get(0));
}

TEST_F(QtSelectionTest, CtrlTOpensTheTransformationBesideThePicture) {
  bool shown = false;
  OnModal<QWidget>([&](QWidget* dialog) {
    shown = true;
    EXPECT_EQ(dialog->windowTitle(), QString("Orvanta - Преобразование"));
    // Its edits keep their own keys: Ctrl+A selects the typed text.
    QLineEdit* dX = dialog->findChild<QLineEdit*>("Edit2");
    Focus(dX);
    dX->deselect();
    QTest::keyClick(dialog->windowHandle(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(dX->selectedText(), QString("0"));
    QTest::keyClicks(dX, "25");
    EXPECT_TRUE(Main().PreviewActive());
    QTest::mouseClick(dialog->findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
  });
  Focus(Control<QLineEdit>("Edit1"));
  Key(Main(), Qt::Key_T, Qt::ControlModifier);
  EXPECT_TRUE(shown);
  EXPECT_EQ(Main().PointList.Get(1), "1| X=25| Y=50| Z=0| COL=clred");
  EXPECT_EQ(Main().PointList.Get(0), "0| X=25| Y=0| Z=0| COL=clwhite");
  EXPECT_FALSE(Main().PreviewActive());
}

}  // namespace
