// A control repainted by the program while one of its handlers still runs, as the
// progress bars of a long simplification are.
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>

#include "tests/qt/QtTestSupport.h"
#include "toolkit/Controls.h"

namespace {

class BarForm : public tk::Form {
 public:
  BarForm() : tk::Form("BarForm") {
    SetBounds(60, 60, 300, 100);
    Edit1.SetBounds(8, 8, 120, 21);
    Bar1.SetBounds(8, 40, 200, 16);
    Bar1.SetRange(0, 200);
  }
  tk::Edit Edit1{this, "Edit1"};
  tk::ProgressBar Bar1{this, "Bar1"};
};

class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

class QtRepaintTest : public QtHostFixture {
 protected:
  void SetUp() override {
    host.FormCreated(form);
    ShowMain(form);
  }
  BarForm form;
};

TEST_F(QtRepaintTest, RepaintPaintsAtOnceAndHandlesNoInputMeanwhile) {
  QProgressBar* bar = Widget<QProgressBar>(form, "Bar1");
  QLineEdit* edit = Widget<QLineEdit>(form, "Edit1");
  Focus(edit);
  PaintCounter counter;
  bar->installEventFilter(&counter);
  QApplication::processEvents();
  counter.paints = 0;

  // A key the user typed waits in the queue while the handler works.
  QCoreApplication::postEvent(edit, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
  form.Bar1.SetPosition(120);
  const int paintsBefore = counter.paints;
  form.Bar1.Repaint();
  EXPECT_EQ(counter.paints, paintsBefore + 1) << "painted inside the handler";
  EXPECT_EQ(bar->value(), 120);
  EXPECT_EQ(edit->text(), QString()) << "no input is handled by a repaint";
  EXPECT_EQ(form.Edit1.Text(), "");

  // Once the handler is over, the key arrives.
  QApplication::processEvents();
  EXPECT_EQ(edit->text(), QString("a"));
  bar->removeEventFilter(&counter);
}

}  // namespace
