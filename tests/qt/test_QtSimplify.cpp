// The simplification window on the Qt backend: its bars are painted while the run
// goes on, in the window grown downwards to show them.
#include <QProgressBar>
#include <QPushButton>
#include <memory>
#include <string>
#include <vector>

#include "app/Program.h"
#include "simplify/Recreate.h"
#include "tests/qt/QtTestSupport.h"
#include "ui/BaseM.h"

namespace {

// What the screen shows each time the bar is painted.
class BarPaints : public QObject {
 public:
  struct Paint {
    int value, windowTop, windowHeight;
    bool visible;
  };
  std::vector<Paint> paints;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      auto* bar = static_cast<QProgressBar*>(watched);
      paints.push_back({bar->value(), bar->window()->y(), bar->window()->height(), bar->isVisible()});
    }
    return false;
  }
};

class QtSimplifyTest : public QtHostFixture {
 protected:
  void SetUp() override {
    program = std::make_unique<Program>();
    ShowMain(program->MainForm());
  }
  void TearDown() override { program.reset(); }
  std::unique_ptr<Program> program;
};

TEST_F(QtSimplifyTest, BarsArePaintedAsTheyMoveInTheGrownWindow) {
  TForm1& main = program->MainForm();
  Key(main, Qt::Key_N, Qt::ControlModifier);
  ASSERT_TRUE(main.ProjectOpen);
  // Pairs of similar points spread over the list.
  std::vector<std::string> points;
  constexpr int kPairs = 200;
  for (int i = 0; i < 2 * kPairs; ++i)
    points.push_back(std::to_string(i) + "| X=" + std::to_string(i % kPairs) + "| Y=0| Z=0| COL=clred");
  main.PointList.Assign(points);
  for (int i = 0; i < 2 * kPairs; ++i) main.PointUsed.Set(i, true);

  BarPaints recorder;
  int normalTop = 0, normalHeight = 0;
  OnModal<QWidget>([&](QWidget* dialog) {
    // A user clicks a window that is on the screen; before that, nothing of it is painted.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
    normalTop = dialog->y();
    normalHeight = dialog->height();
    dialog->findChild<QProgressBar*>("ProgressBar1")->installEventFilter(&recorder);
    QTest::mouseClick(dialog->findChild<QPushButton*>("Button1"), Qt::LeftButton);
  });
  main.N24Click();

  ASSERT_GT(normalHeight, 0);
  ASSERT_FALSE(recorder.paints.empty());
  int moves = 0;
  for (std::size_t k = 0; k < recorder.paints.size(); ++k) {
    const BarPaints::Paint& paint = recorder.paints[k];
    EXPECT_TRUE(paint.visible);
    EXPECT_EQ(paint.windowHeight, normalHeight + TForm11::kWorkingExtraHeight);
    EXPECT_EQ(paint.windowTop, normalTop) << "the window grows downwards";
    if (k > 0 && paint.value != recorder.paints[k - 1].value) ++moves;
  }
  EXPECT_GT(moves, 20);
  EXPECT_EQ(main.Edit1.Text(), "deletepoint(399)");
  EXPECT_EQ(Form11->Height(), 162);
}

}  // namespace
