// The main window's port: the other windows driven through a stand-in main window
// that logs what they ask of it, and the one rule of the port that depends on the
// main window's state, the mode caption's extra rebuild.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "constructor/Constructor_2D.h"
#include "constructor/Constructor_3D.h"
#include "tests/EditDialogFixture.h"
#include "tests/ProcedureMessages.h"
#include "toolkit/HeadlessHost.h"
#include "ui/AddProj.h"
#include "ui/CloseM.h"
#include "ui/DelProj.h"
#include "ui/Line.h"
#include "ui/Point.h"
#include "ui/Transform.h"
#include "ui/common/MainWindowPort.h"

namespace {

// A main window of its own model and edit texts, which logs every request of a window
// but the rebuilds and the status line.
class FakeMainWindow : public MainWindowPort {
 public:
  static constexpr int kImageLeft = 600;

  WireModel model;
  ItemSelection selection{model.PointList, model.LineList};
  std::string pointProcedure, lineProcedure, status;
  std::vector<std::string> calls;
  const PreviewSource* preview = nullptr;

  WireModel& Model() override { return model; }
  std::string PointProcedureText() const override { return pointProcedure; }
  std::string LineProcedureText() const override { return lineProcedure; }
  void SetStatusText(const std::string& text) override { status = text; }
  bool IsInterpretative() const override { return true; }
  void RebuildObject() override {}

  void MarkChanged() override { calls.push_back("MarkChanged"); }
  void RebuildAgainIfModeToggled() override { calls.push_back("RebuildAgainIfModeToggled"); }
  void StartPreview(const PreviewSource& source) override {
    preview = &source;
    calls.push_back("StartPreview " + std::to_string(source.PreviewKind()));
  }
  void EndPreview() override {
    preview = nullptr;
    calls.push_back("EndPreview");
  }
  int ImageLeftOnScreen() const override { return kImageLeft; }
  std::string ProjectPath() const override { return {}; }
  void SetPointProcedureText(const std::string& text) override {
    pointProcedure = text;
    calls.push_back("SetPointProcedureText " + text);
  }
  void SetLineProcedureText(const std::string& text) override {
    lineProcedure = text;
    calls.push_back("SetLineProcedureText " + text);
  }
  ItemSelection& PictureSelection() override { return selection; }
  void SelectPoint(int number) override { calls.push_back("SelectPoint " + std::to_string(number)); }
  void SelectLine(int number) override { calls.push_back("SelectLine " + std::to_string(number)); }
  void GroupChosenProject(const std::array<std::string, 6>& values) override {
    std::string call = "GroupChosenProject";
    for (const std::string& value : values) call += " " + value;
    calls.push_back(call);
  }
  void UngroupProject(int index) override { calls.push_back("UngroupProject " + std::to_string(index)); }
  void CloseProjectUnsaved() override { calls.push_back("CloseProjectUnsaved"); }
};

class WindowsThroughThePort : public ::testing::Test {
 protected:
  // The window made as the program makes it, its creation handler run, on the port.
  template <class T>
  std::unique_ptr<tk::Form> Make() {
    auto window = std::make_unique<T>(*port);
    host.FormCreated(*window);
    if (window->OnCreate) tk::Dispatch(window->OnCreate);
    return window;
  }
  void Points(int count) {
    for (int n = 0; n < count; ++n) {
      port->model.PointList.Append(std::to_string(n) + "| X=0| Y=0| Z=0| COL=clwhite");
      port->model.PointUsed.Set(n, true);
    }
  }

  tk::HeadlessHost host;
  std::unique_ptr<FakeMainWindow> port;
};

// No window but the main one exists, nor a global of one: a window that reached past
// its port would fail here.
TEST_F(WindowsThroughThePort, EachWindowAsksTheMainWindowForItsWorkAndNothingElse) {
  struct Case {
    const char* what;
    std::function<std::unique_ptr<tk::Form>()> make;
    std::function<void()> before;  // the model the window opens on
    std::function<void(tk::Form&)> open;
    std::function<void(tk::Form&)> user;  // while the window is shown
    std::vector<std::string> calls;
    std::function<void()> after;  // what the work did to the model
    bool besideImage = false;
  };
  const std::vector<Case> cases = {
      {"close confirmation, Да", [&] { return Make<TForm4>(); }, nullptr, [](tk::Form& f) { f.ShowModal(); },
       [&](tk::Form& f) { host.Click(static_cast<TForm4&>(f).Button2); }, {"CloseProjectUnsaved"}, nullptr},
      {"point dialog, create", [&] { return Make<TForm5>(); }, nullptr,
       [](tk::Form& f) { static_cast<TForm5&>(f).Open(EditDialogMode::Create); },
       [&](tk::Form& f) {
         auto& d = static_cast<TForm5&>(f);
         host.Replace(d.Edit1, "5");
         host.Replace(d.Edit4, "clred");
         host.Click(d.BitBtn1);
       },
       {"StartPreview 0", "SetPointProcedureText newpoint(5,0,0,clred)", "RebuildAgainIfModeToggled", "EndPreview"},
       [&] {
         EXPECT_EQ(port->model.PointList.Items(), std::vector<std::string>{"0| X=5| Y=0| Z=0| COL=clred"});
         EXPECT_EQ(port->status, kAccepted);
       },
       true},
      {"point dialog, delete", [&] { return Make<TForm5>(); }, [&] { Points(2); },
       [](tk::Form& f) { static_cast<TForm5&>(f).Open(EditDialogMode::Delete); },
       [&](tk::Form& f) {
         auto& d = static_cast<TForm5&>(f);
         EXPECT_EQ(d.ListBox2.Items().Count(), 2) << "a copy of the model's list";
         host.Replace(d.Edit5, "1");
         host.Click(d.BitBtn1);
       },
       {"SetPointProcedureText deletepoint(1)", "RebuildAgainIfModeToggled"},
       [&] { EXPECT_FALSE(port->model.PointUsed.Get(1)); }, true},
      {"point dialog, edit, opened on a point", [&] { return Make<TForm5>(); }, [&] { Points(2); },
       [](tk::Form& f) { static_cast<TForm5&>(f).OpenOnPoint(1); },
       [&](tk::Form& f) {
         auto& d = static_cast<TForm5&>(f);
         host.Replace(d.Edit3, "-4");
         host.Click(d.BitBtn1);
       },
       {"SelectPoint 1", "StartPreview 0", "SetPointProcedureText editpoint(1,0,0,-4,clwhite)",
        "RebuildAgainIfModeToggled", "EndPreview"},
       [&] { EXPECT_EQ(port->model.PointList.Get(1), "1| X=0| Y=0| Z=-4| COL=clwhite"); }, true},
      {"line dialog, create", [&] { return Make<TForm6>(); }, [&] { Points(2); },
       [](tk::Form& f) { static_cast<TForm6&>(f).Open(EditDialogMode::Create); },
       [&](tk::Form& f) {
         auto& d = static_cast<TForm6&>(f);
         host.Replace(d.Edit3, "1");
         host.Click(d.BitBtn1);
       },
       {"StartPreview 1", "SetLineProcedureText newline(0,1,clwhite)", "RebuildAgainIfModeToggled", "EndPreview"},
       [&] { EXPECT_EQ(port->model.LineList.Items(), std::vector<std::string>{"0| P1=0| P2=1| COL=clwhite"}); },
       true},
      {"plane-figure constructor, square", [&] { return Make<TForm9>(); }, nullptr,
       [](tk::Form& f) { static_cast<TForm9&>(f).Open(1); },
       [&](tk::Form& f) {
         auto& d = static_cast<TForm9&>(f);
         host.Replace(d.Edit1, "10");
         host.Click(d.Button2);
       },
       {"StartPreview 2", "MarkChanged", "EndPreview"},
       [&] {
         EXPECT_EQ(port->model.PointList.Count(), 4);
         EXPECT_EQ(port->model.LineList.Count(), 4);
       },
       true},
      {"solid constructor, cube", [&] { return Make<TForm10>(); }, nullptr,
       [](tk::Form& f) { static_cast<TForm10&>(f).Open(1); },
       [&](tk::Form& f) {
         auto& d = static_cast<TForm10&>(f);
         host.Replace(d.Edit1, "10");
         host.Click(d.Button2);
       },
       {"StartPreview 3", "RebuildAgainIfModeToggled", "MarkChanged", "EndPreview"},
       [&] {
         EXPECT_EQ(port->model.PointList.Count(), 8);
         EXPECT_EQ(port->model.LineList.Count(), 12);
       },
       true},
      {"group placement", [&] { return Make<TForm12>(); }, nullptr, [](tk::Form& f) { f.ShowModal(); },
       [&](tk::Form& f) {
         auto& d = static_cast<TForm12&>(f);
         host.Replace(d.Edit1, "5");
         host.Replace(d.Edit6, "-90");
         host.Click(d.Button1);
       },
       {"GroupChosenProject 5 0 0 0 0 -90"}, nullptr},
      {"ungrouping",
       [&] { return Make<TForm13>(); },
       [&] {
         port->model.GroupList.Append("a.txt| X=0| Y=0| Z=0| A=0| B=0| G=0");
         port->model.GroupList.Append("b.txt| X=0| Y=0| Z=0| A=0| B=0| G=0");
       },
       [](tk::Form& f) { f.ShowModal(); },
       [&](tk::Form& f) {
         auto& d = static_cast<TForm13&>(f);
         EXPECT_EQ(d.ListBox1.Items().Items(), port->model.GroupList.Items());
         d.ListBox1.SetItemIndex(1);
         host.Click(d.Button1);
       },
       {"UngroupProject 1"}, nullptr},
      {"transformation of the selected point",
       [&] { return Make<TForm17>(); },
       [&] {
         Points(2);
         port->selection.SetPoint(1, true);
       },
       [](tk::Form& f) { f.ShowModal(); },
       [&](tk::Form& f) {
         auto& d = static_cast<TForm17&>(f);
         EXPECT_EQ(d.Edit1.Text(), "1");
         host.Replace(d.Edit3, "5");
         host.Click(d.BitBtn1);
       },
       {"StartPreview 4", "MarkChanged", "EndPreview"},
       [&] {
         EXPECT_EQ(port->model.PointList.Items(),
                   (std::vector<std::string>{"0| X=0| Y=0| Z=0| COL=clwhite", "1| X=0| Y=5| Z=0| COL=clwhite"}));
         EXPECT_EQ(port->selection.Points(), std::vector<int>{1});
         EXPECT_EQ(port->status, "Выделено: точек 1, отрезков 0");
       },
       true},
  };
  ASSERT_EQ(Form1, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    port = std::make_unique<FakeMainWindow>();
    if (c.before) c.before();
    const std::unique_ptr<tk::Form> window = c.make();
    host.AnswerModal(window->Name(), [&](tk::Form& f) {
      // A window with a preview hands itself over as its source.
      if (port->preview) {
        EXPECT_EQ(port->preview, dynamic_cast<const PreviewSource*>(&f));
      }
      if (c.besideImage) {
        EXPECT_EQ(f.Left() + f.Width(), FakeMainWindow::kImageLeft);
      }
      c.user(f);
    });
    c.open(*window);
    EXPECT_EQ(port->calls, c.calls);
    EXPECT_EQ(port->preview, nullptr) << "the preview ends with the window";
    if (c.after) c.after();
  }
}

// ---------------------------------------------------------------------------
// The caption the mode toggle writes, "Cоздавать объект компилятивно" with a Latin
// "C", asks the point and line dialogs and the solid constructor for one more
// rebuild after their work; the caption of start-up, New and Close, the same words
// with a Cyrillic "С", does not, nor does the plane-figure constructor ever.

class ModeCaptionRebuild : public EditDialogFixture {};

TEST_F(ModeCaptionRebuild, OnlyTheLatinCaptionAddsARebuildToADialogsWork) {
  AddPoints(2);
  struct Case {
    const char* what;
    const char* menuItem;
    tk::Form* dialog;
    std::function<void()> fill;  // the user fills the open dialog's fields
    tk::Button* action;          // and presses its action button
    const std::string* status;   // the status line after it, if the work sets one
    std::uint64_t drawings;      // how often the action draws the image with the Cyrillic caption
    bool extra;                  // whether the Latin caption adds a drawing
  };
  // The numbers are of no point or line the constructors append.
  const std::vector<Case> cases = {
      // A refused deletion redraws nothing by itself, and delete mode closes without a rebuild.
      {"point dialog, refused deletion", "N21", Form5, [&] { Form5->Edit5.SetText("7000"); }, &Form5->BitBtn1,
       &kError10, 0, true},
      {"line dialog, refused deletion", "N22", Form6, [&] { Form6->Edit1.SetText("4000"); }, &Form6->BitBtn1,
       &kError10, 0, true},
      // The closing rebuilds without the preview in either case.
      {"solid constructor, cube", "N54", Form10, [&] { host.Replace(Form10->Edit1, "10"); }, &Form10->Button2,
       nullptr, 1, true},
      {"plane-figure constructor, square", "N49", Form9, [&] { host.Replace(Form9->Edit1, "10"); },
       &Form9->Button2, nullptr, 1, false},
  };
  for (bool latin : {false, true}) {
    SCOPED_TRACE(latin ? "Latin C" : "Cyrillic С");
    if (latin) {
      ToggleModeTwice();
      ASSERT_EQ(Main().BitBtn2.Caption(), kModeInterpretativeLatin);
    } else {
      ASSERT_EQ(Main().BitBtn2.Caption(), kModeInterpretative);
    }
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      std::uint64_t before = 0;
      WithDialog(c.menuItem, *c.dialog, [&] {
        c.fill();
        before = Main().ImageDrawings();
        Click(*c.action);
      });
      if (c.status) {
        EXPECT_EQ(Status(), *c.status);
      }
      EXPECT_EQ(Main().ImageDrawings() - before, c.drawings + (latin && c.extra ? 1 : 0));
    }
  }
}

}  // namespace
