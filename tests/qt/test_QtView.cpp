// The View menu on the Qt backend: its keys reach the menu from every kind of control
// of the main window, and the control keeps what it holds; the cues are check items;
// the wheel and the right button in the real image widget zoom and pan.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QWheelEvent>
#include <cmath>

#include "tests/qt/QtProgramFixture.h"

namespace {

// Drives the picture's view through real Qt input and reads the result back from
// Main().PictureView. Keys go to the main window while one control after another holds the focus,
// the cues are triggered as QActions found by their object names, and wheel and mouse events are
// sent straight to the image widget. Content is taken before and after a key, so a key that
// changes the view but also edits the focused control is noticed.
class QtViewTest : public QtProgramFixture {
 protected:
  template <class W>
  W* Control(const std::string& name) {
    return Widget<W>(Main(), name);
  }
  QAction* Action(const char* name) {
    // findChild gives null for a name it does not know; throwing here names the action instead of
    // letting the caller dereference null.
    auto* action = host.Window(Main())->findChild<QAction*>(name);
    if (!action) throw std::logic_error(std::string("no action ") + name);
    return action;
  }
  // What a control holds, to see that a key of the menu did not reach it.
  QString Content(QWidget* widget) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
    if (auto* box = qobject_cast<QCheckBox*>(widget)) return box->isChecked() ? "checked" : "unchecked";
    // The row is -1 while the list has no current item. A button matches none of the casts and
    // yields the empty string.
    if (auto* list = qobject_cast<QListView*>(widget)) return QString::number(list->currentIndex().row());
    return {};
  }
};

TEST_F(QtViewTest, ViewKeysReachTheMenuFromEveryKindOfControl) {
  // Two points 100 pixels apart: "Показать всё" makes them 426 apart.
  Main().PointList.Append("0| X=0| Y=0| Z=0| COL=clred");
  Main().PointList.Append("1| X=0| Y=100| Z=0| COL=clred");
  Main().PointUsed.Set(0, true);
  Main().PointUsed.Set(1, true);
  struct ViewKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int stepsOrZero;  // the scale's steps after the key from scale 1; 0 resets, 99 fits
  };
  const ViewKey keys[] = {
      {"Ctrl++", Qt::Key_Plus, Qt::ControlModifier, 1},
      {"Ctrl+Shift+= (Ctrl++ on most keyboards)", Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 1},
      {"Ctrl+=", Qt::Key_Equal, Qt::ControlModifier, 1},
      {"Ctrl and the keypad's +", Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 1},
      {"Ctrl+-", Qt::Key_Minus, Qt::ControlModifier, -1},
      {"Ctrl and the keypad's -", Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, -1},
      {"Ctrl+0", Qt::Key_0, Qt::ControlModifier, 0},
      {"Ctrl+F", Qt::Key_F, Qt::ControlModifier, 99},
  };
  const char* controls[] = {"Edit1", "Edit2", "Edit4", "Edit5", "Edit6", "Edit7", "ListBox1", "ListBox2",
                            "ListBox3", "BitBtn1", "BitBtn4", "CheckBox1"};
  for (const char* name : controls) {
    QWidget* control = Control<QWidget>(name);
    // With known text in the edit, a "0", "+" or "=" that leaked into it would show, for example
    // as "120".
    if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->setText("12");
    for (const ViewKey& key : keys) {
      SCOPED_TRACE(std::string(name) + ", " + key.name);
      Main().PictureView = {};
      // The view is reset before each key so that nothing carries over from the last one. The
      // scale starts at 2^0.5, not 1, because otherwise Ctrl+0, which must give exactly 1, would
      // pass without doing anything.
      Main().PictureView.scale = std::pow(2, 0.5);
      Focus(control);
      ASSERT_TRUE(control->hasFocus());
      const QString before = Content(control);
      Key(Main(), key.key, key.modifiers);
      // A step adds 0.25 to the exponent: from 2^0.5, plus gives 2^0.75 (about 1.68) and minus
      // gives 2^0.25 (about 1.19). Ctrl+F depends on the two points alone, not on the starting
      // scale.
      const double scale = Main().PictureView.scale;
      if (key.stepsOrZero == 99)
        EXPECT_DOUBLE_EQ(scale, 4.26);
      else if (key.stepsOrZero == 0)
        EXPECT_EQ(scale, 1);
      else
        EXPECT_DOUBLE_EQ(scale, std::pow(2, 0.5 + 0.25 * key.stepsOrZero));
      EXPECT_EQ(Content(control), before);
      EXPECT_TRUE(control->hasFocus());
    }
  }
}

TEST_F(QtViewTest, TheCuesAreCheckItems) {
  QAction* depth = Action("N99");
  QAction* stereo = Action("N100");
  EXPECT_TRUE(depth->isCheckable());
  EXPECT_TRUE(stereo->isCheckable());
  EXPECT_FALSE(depth->isChecked());
  depth->trigger();
  EXPECT_TRUE(depth->isChecked());
  EXPECT_TRUE(Main().PictureView.depthCue);
  // Triggered twice, the item must end where it began, both in its mark and in the view.
  stereo->trigger();
  stereo->trigger();
  EXPECT_FALSE(stereo->isChecked());
  EXPECT_FALSE(Main().PictureView.stereo);
  // New returns the view to its start, the marks with it.
  Main().ProjectSaved = true;
  // The depth cue is still on from above, so the cleared mark and flag below are the work of these
  // two keys.
  Key(Main(), Qt::Key_E, Qt::ControlModifier);
  Key(Main(), Qt::Key_N, Qt::ControlModifier);
  EXPECT_FALSE(depth->isChecked());
  EXPECT_FALSE(Main().PictureView.depthCue);
  EXPECT_EQ(Action("N91")->shortcuts().first(), QKeySequence("Ctrl++"));
}

TEST_F(QtViewTest, TheWheelZoomsAndTheRightButtonMovesThePicture) {
  QWidget* image = Control<QWidget>("Image1");
  const QPointF at(300, 120);
  // An angle delta of 120 is one notch of an ordinary wheel. It multiplies the scale by 2^0.25,
  // about 1.189, which the status bar rounds to 119%.
  QWheelEvent wheel(at, image->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(image, &wheel);
  EXPECT_DOUBLE_EQ(Main().PictureView.scale, std::pow(2, 0.25));
  EXPECT_EQ(Control<QLabel>("StatusBar1")->text(), QString("Масштаб: 119%"));
  const ImageView zoomed = Main().PictureView;
  // A move carries no button of its own, only the held ones, so the button and the held set are
  // passed separately.
  auto send = [&](QEvent::Type type, QPoint place, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(place), QPointF(image->mapToGlobal(place)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(image, &event);
  };
  send(QEvent::MouseButtonPress, {100, 100}, Qt::RightButton, Qt::RightButton);
  send(QEvent::MouseMove, {130, 90}, Qt::NoButton, Qt::RightButton);
  // The drag goes from (100, 100) to (130, 90), so the pan must change by +30 and -10 from where
  // the zoom left it. The move may take effect later than the event, hence the wait before the
  // release.
  EXPECT_TRUE(QTest::qWaitFor([&] { return Main().PictureView.panX == zoomed.panX + 30; }));
  send(QEvent::MouseButtonRelease, {130, 90}, Qt::RightButton, Qt::NoButton);
  EXPECT_EQ(Main().PictureView.panY, zoomed.panY - 10);
  EXPECT_EQ(Main().Edit7.Text(), "0");
}

}  // namespace
