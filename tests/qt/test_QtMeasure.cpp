// The measurement window on the Qt backend: a window beside the main window, opened
// by Ctrl+M wherever the main window's keyboard is, closed by Esc and its close box,
// while the main window goes on taking the user's input.
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>

#include "tests/qt/QtProgramFixture.h"
#include "ui/Measure.h"

namespace {

class QtMeasure : public QtProgramFixture {
 protected:
  QWidget* Window() { return host.Window(*Form15); }
  QString Results() { return Widget<QPlainTextEdit>(*Form15, "Memo1")->toPlainText(); }
  // A click into the main window's point edit, its text typed over, and Enter.
  void ApplyPoint(const QString& procedure) {
    QLineEdit* edit = Widget<QLineEdit>(Main(), "Edit1");
    edit->activateWindow();
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(5, 5));
    edit->selectAll();
    QTest::keyClicks(edit, procedure);
    Key(Main(), Qt::Key_Return);
  }
};

TEST_F(QtMeasure, CtrlMOpensItBesideTheMainWindowFromEveryKindOfControl) {
  for (const char* control : {"Edit1", "Edit5", "ListBox1"}) {
    SCOPED_TRACE(control);
    ASSERT_TRUE(WaitForKeyboard(host.Window(Main())));
    Focus(Widget<QWidget>(Main(), control));
    Key(Main(), Qt::Key_M, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window()));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the window is not modal";
    EXPECT_TRUE(Form15->IsModeless());
    // Esc in its edit closes it, as its close box does.
    QLineEdit* edit = Widget<QLineEdit>(*Form15, "Edit1");
    Focus(edit);
    QTest::keyClick(edit, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Window()->isVisible(); }));
    EXPECT_FALSE(Form15->Visible());
    host.Window(Main())->activateWindow();
  }
}

TEST_F(QtMeasure, TheMainWindowTakesInputWhileItIsOpen) {
  Key(Main(), Qt::Key_M, Qt::ControlModifier);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Window()));
  ApplyPoint("NewPoint(3,4,0,clred)");
  ASSERT_EQ(Main().PointList.Count(), 1);

  QLineEdit* a = Widget<QLineEdit>(*Form15, "Edit1");
  Focus(a);
  QTest::keyClicks(a, "0");
  EXPECT_EQ(Results(), QString("Точка A: 0 (3, 4, 0)"));
  QLineEdit* b = Widget<QLineEdit>(*Form15, "Edit2");
  Focus(b);
  QTest::keyClicks(b, "0");
  EXPECT_TRUE(Results().contains(QString("|AB| = 0")));
  // A change typed in the main window shows at once.
  ApplyPoint("EditPoint(0,0,0,5,clred)");
  EXPECT_TRUE(Results().startsWith(QString("Точка A: 0 (0, 0, 5)")));

  Window()->close();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Window()->isVisible(); }));
  EXPECT_FALSE(Form15->Visible());
}

}  // namespace
