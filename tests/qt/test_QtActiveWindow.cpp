// Which window is the active one, as the Qt backend answers it: the main window,
// a modal window over it, and a modal window that goes borderless and full screen
// while it is shown, as the demonstration does.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWindow>
#include <vector>

#include "tests/qt/QtTestSupport.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"

namespace {

class MainWindow : public tk::Form {
 public:
  MainWindow() : tk::Form("MainWindow") { SetBounds(40, 50, 300, 200); }
  tk::Edit Edit1{this, "Edit1"};
};

// A modal window whose button turns it into a borderless window over the whole
// screen, with key preview.
class Presentation : public tk::Form {
 public:
  Presentation() : tk::Form("Presentation") {
    SetBounds(264, 169, 495, 430);
    SetKeyPreview(true);
    Start.SetBounds(8, 8, 120, 25);
    Start.OnClick = [this] {
      SetBorderStyle(tk::BorderStyle::None);
      SetBounds(0, 0, 1024, 768);
      Start.SetVisible(false);
    };
    OnKeyDown = [this](int key) { keys.push_back(key); };
  }
  tk::Button Start{this, "Start"};
  std::vector<int> keys;
};

class QtActiveWindowTest : public QtHostFixture {
 protected:
  void SetUp() override {
    host.FormCreated(main);
    host.FormCreated(presentation);
    ShowMain(main);
  }
  MainWindow main;
  Presentation presentation;
};

TEST_F(QtActiveWindowTest, ActiveWindowIsTheOneWithTheKeyboard) {
  EXPECT_TRUE(main.Active());
  EXPECT_FALSE(presentation.Active());
  bool modalActive = false, mainActiveMeanwhile = true;
  OnModal<QWidget>([&](QWidget* modal) {
    modalActive = QTest::qWaitFor([&] { return presentation.Active(); });
    mainActiveMeanwhile = main.Active();
    modal->close();
  });
  presentation.ShowModal();
  EXPECT_TRUE(modalActive);
  EXPECT_FALSE(mainActiveMeanwhile);
  EXPECT_TRUE(QTest::qWaitFor([&] { return main.Active(); }));
  EXPECT_FALSE(presentation.Active());
}

// A shown window that changes its border gets a new native window; it must keep
// the keyboard, or the presentation would neither show its frames nor hear its keys.
TEST_F(QtActiveWindowTest, WindowGoingBorderlessKeepsTheKeyboard) {
  bool activeAfter = false, frameless = false;
  QRect placed;
  OnModal<QWidget>([&](QWidget* modal) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return presentation.Active(); }));
    QTest::mouseClick(modal->findChild<QWidget*>("Start"), Qt::LeftButton);
    activeAfter = QTest::qWaitFor([&] { return presentation.Active(); });
    frameless = modal->windowFlags().testFlag(Qt::FramelessWindowHint);
    placed = modal->geometry();
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_W);
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
    modal->close();
  });
  presentation.ShowModal();
  EXPECT_TRUE(activeAfter);
  EXPECT_TRUE(frameless);
  EXPECT_EQ(placed, QRect(0, 0, 1024, 768));
  EXPECT_EQ(presentation.keys, (std::vector<int>{'W', tk::VK_ESCAPE}));
}

}  // namespace
