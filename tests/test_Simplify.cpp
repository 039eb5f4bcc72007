// Simplification: similar points merged, homogeneous segments removed, through the
// window as the user runs it; and the fast run checked against the pairwise scan done
// deletion by deletion on many random models.
#include <gtest/gtest.h>

#include <cstdint>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "base/ConvertError.h"
#include "base/Rounding.h"
#include "simplify/Recreate.h"
#include "simplify/Simplify.h"
#include "tests/ProgramFixture.h"

namespace {

using Items = std::vector<std::string>;

// ---------------------------------------------------------------------------
// Keys and segment ends.

TEST(SimplifyKeys, KeysStartAtTheirFirstSeparator) {
  struct Case {
    const char* item;
    std::optional<std::string> pointKey, lineKey;
  };
  // A key runs from its separator to the end of the item and takes the separator with it. "7 X=1"
  // has an X= but no "| X=" and so has no key, and in the last row the first of the two separators
  // wins, so the key holds both.
  const std::vector<Case> cases = {
      {"3| X=10| Y=0| Z=-5| COL=clred", "| X=10| Y=0| Z=-5| COL=clred", std::nullopt},
      {"0| P1=0| P2=3| COL=clwhite", std::nullopt, "| P1=0| P2=3| COL=clwhite"},
      {"", std::nullopt, std::nullopt},
      {"7 X=1", std::nullopt, std::nullopt},
      // The number before the key does not count, whatever it holds.
      {"12=| X=1| X=2", "| X=1| X=2", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    const auto pointKey = PointKey(c.item);
    const auto lineKey = LineKey(c.item);
    // The key is copied into an optional string so that both sides of the comparison have one type
    // and a missing key compares equal to nullopt.
    EXPECT_EQ(pointKey ? std::optional<std::string>(*pointKey) : std::nullopt, c.pointKey);
    EXPECT_EQ(lineKey ? std::optional<std::string>(*lineKey) : std::nullopt, c.lineKey);
  }
}

TEST(SimplifyKeys, RenamesEndsThatReadTheNumberAsText) {
  struct Case {
    const char* item;
    const char* renamed;  // 7 renamed to 3
  };
  // The comparison is of whole texts: 007 and +7 stay although they read as the number 7, and 17
  // and 77 stay although they contain the digit. Each end needs the separator after it, so a
  // missing "| P2=" hides the first end, and a missing "| COL=" hides only the second.
  const std::vector<Case> cases = {
      {"0| P1=7| P2=1| COL=clred", "0| P1=3| P2=1| COL=clred"},
      {"0| P1=1| P2=7| COL=clred", "0| P1=1| P2=3| COL=clred"},
      {"0| P1=7| P2=7| COL=clred", "0| P1=3| P2=3| COL=clred"},
      {"0| P1=007| P2=+7| COL=clred", "0| P1=007| P2=+7| COL=clred"},
      {"0| P1=17| P2=77| COL=clred", "0| P1=17| P2=77| COL=clred"},
      // An end whose separators are missing has no text.
      {"0| P1=7| COL=clred", "0| P1=7| COL=clred"},
      {"0| P1=7| P2=7", "0| P1=3| P2=7"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    std::string item = c.item;
    // The return value tells whether the item changed; the expected value is derived from the row
    // itself, true exactly when the renamed text differs from the input.
    EXPECT_EQ(RenameLineEnds(item, "7", "3"), std::string(c.renamed) != c.item);
    EXPECT_EQ(item, c.renamed);
  }
}

// ---------------------------------------------------------------------------
// The program.

// Records what the window looks like each time a progress bar is repainted.
class RepaintRecorder : public tk::ControlPeer {
 public:
  struct Frame {
    // `scan` is the position of ProgressBar1 and `match` that of ProgressBar2, both read at the
    // same repaint.
    int formTop, formHeight, scan, match;
    bool barsVisible;
  };
  void Sync() override {}
  void Repaint() override {
    // Reads the global Form11, so the recorder may be attached only while that form exists. A
    // frame is added when the control it is attached to repaints; a move of the other bar alone
    // adds none.
    frames.push_back({Form11->Top(), Form11->Height(), Form11->ProgressBar1.Position(), Form11->ProgressBar2.Position(),
                      Form11->ProgressBar1.Visible() && Form11->ProgressBar2.Visible()});
  }
  std::vector<Frame> frames;
};

class Simplification : public ProgramFixture {
 protected:
  // An open project whose lists hold these items, as a loaded file gives them.
  void Load(const Items& points, const Items& lines) {
    NewProject();
    WireModel& model = Main().model;
    model.PointList.Assign(points);
    model.LineList.Assign(lines);
    // The flags are set by hand because the lists are filled directly. The scan skips a point or
    // segment whose flag is off, so a flag that disagreed with its item would change what is
    // compared.
    for (int i = 0; i < static_cast<int>(points.size()); ++i) model.PointUsed.Set(i, !points[i].empty());
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) model.LineUsed.Set(i, !lines[i].empty());
  }

  // "Компонент" → "Упрощение проекта", then a press on `button` of the dialog.
  void RunDialog(const char* button = "Button1") {
    // The answer has to be registered before the menu choice, since the dialog opens and closes
    // inside Choose. The button is found by name on the form that opened, so "Button2" runs the
    // cancel path.
    host.AnswerModal("TForm11", [this, button](tk::Form& f) { host.Click(Find<tk::Button>(f, button)); });
    Choose("N24");
  }

  const Items& PointItems() { return Main().PointList.Items(); }
  const Items& LineItems() { return Main().LineList.Items(); }

  // `fields` starts with the bare X value: Point(0, "1| Y=1| Z=1| COL=clred") gives "0| X=1| Y=1|
  // Z=1| COL=clred".
  static std::string Point(int n, const std::string& fields) { return std::to_string(n) + "| X=" + fields; }
  static std::string Line(int n, const std::string& p1, const std::string& p2, const std::string& color = "clred") {
    return std::to_string(n) + "| P1=" + p1 + "| P2=" + p2 + "| COL=" + color;
  }
};

TEST_F(Simplification, WindowShowsItsTextsAndBars) {
  const TForm11& f = *Form11;
  EXPECT_EQ(f.Caption(), "Orvanta - Упрощение проекта");
  EXPECT_EQ(f.Width(), 704);
  EXPECT_EQ(f.Height(), 162);
  EXPECT_EQ(f.Position(), tk::FormPosition::ScreenCenter);
  EXPECT_EQ(f.GetBorderStyle(), tk::BorderStyle::Single);
  EXPECT_TRUE(f.GetBorderIcons().systemMenu);
  EXPECT_FALSE(f.GetBorderIcons().minimize);
  EXPECT_FALSE(f.GetBorderIcons().maximize);

  const std::vector<std::string> lines = {
      "Реализация упрощения происходит в два этапа. Первый этап  состоит в том, что сходные по параметрам точки "
      "заменяются одной,",
      "остальные точки автоматически удаляются. Данное удаление приводит к переназначению номеров в отрезках "
      "прямых. Второй этап ",
      "реализует упрощение засчёт удаления однородных отрезков прямых. Данную функцию рекомендуется применять в "
      "последнюю",
      "очередь на конечном этапе проекта, так как она может привести к значительной перестройке порядка "
      "следования в столбцах, что",
      "может привести к усложнению поиска и редактирования строемого объекта пользователем.",
  };
  // The five labels stand 16 pixels apart: tops 8, 24, 40, 56 and 72.
  for (int i = 0; i < 5; ++i) {
    const std::string name = "Label" + std::to_string(i + 1);
    SCOPED_TRACE(name);
    const auto& label = Find<tk::Label>(f, name);
    EXPECT_EQ(label.Caption(), lines[static_cast<std::size_t>(i)]);
    EXPECT_EQ(label.Left(), 8);
    EXPECT_EQ(label.Top(), 8 + 16 * i);
  }
  EXPECT_EQ(f.Button1.Caption(), "Упростить проект");
  EXPECT_EQ(f.Button2.Caption(), "Отмена");
  // 136 is the top of the upper bar, so the button must end above it or the bar would cover it
  // once shown.
  EXPECT_LT(f.Button1.Top() + f.Button1.Height(), 136);

  struct Bar {
    const tk::ProgressBar& bar;
    int top, max;
  };
  // ProgressBar2 is the upper bar and ProgressBar1 the lower. Their maxima of 100 and 200 match
  // the factors with which the pairwise scan further down computes its match and scan positions.
  for (const Bar& b : {Bar{f.ProgressBar2, 136, 100}, Bar{f.ProgressBar1, 160, 200}}) {
    SCOPED_TRACE(b.bar.Name());
    EXPECT_EQ(b.bar.Left(), 8);
    EXPECT_EQ(b.bar.Top(), b.top);
    EXPECT_EQ(b.bar.Width(), 681);
    EXPECT_EQ(b.bar.Min(), 0);
    EXPECT_EQ(b.bar.Max(), b.max);
    // Below the bottom edge: not seen until the window grows.
    EXPECT_FALSE(b.bar.Visible());
    EXPECT_LE(b.bar.Top() + b.bar.Height(), f.Height() + TForm11::kWorkingExtraHeight);
  }
}

TEST_F(Simplification, OpensOnlyWithAProject) {
  Choose("N24");
  // Without a project the menu item opens no dialog, so the log is still empty; the second choice
  // must then leave exactly one entry.
  EXPECT_TRUE(host.ModalLog().empty());
  NewProject();
  Choose("N24");
  EXPECT_EQ(host.ModalLog(), std::vector<std::string>{"TForm11"});
}

TEST_F(Simplification, CancelChangesNothing) {
  // Both lists hold something to simplify: point 1 repeats point 0, and segment 1 repeats segment
  // 0. A run would therefore have changed them, which makes the unchanged lists, command field and
  // status a real check of the cancel button.
  const Items points = {Point(0, "1| Y=1| Z=1| COL=clred"), Point(1, "1| Y=1| Z=1| COL=clred")};
  const Items lines = {Line(0, "0", "1"), Line(1, "0", "1")};
  Load(points, lines);
  Main().SetStatusText("до");
  RunDialog("Button2");
  EXPECT_EQ(PointItems(), points);
  EXPECT_EQ(LineItems(), lines);
  EXPECT_EQ(Main().Edit1.Text(), "");
  EXPECT_EQ(Status(), "до");
}

TEST_F(Simplification, GrowsWhileWorkingShowsTheBarsMovingAndCloses) {
  // Pairs of similar points spread over the whole list, and as many repeated segments.
  Items points, lines;
  constexpr int kPairs = 150;
  // Point i has X = i % 150, so points i and i + 150 are similar and 150 of the 300 go. Point 200
  // merges into 50, so the segments' second end is renamed to 50. Their first ends run through 0
  // .. 6, all surviving points, which leaves seven different segments.
  for (int i = 0; i < 2 * kPairs; ++i) points.push_back(Point(i, std::to_string(i % kPairs) + "| Y=0| Z=0| COL=clred"));
  for (int i = 0; i < 2 * kPairs; ++i) lines.push_back(Line(i, std::to_string(i % 7), "200"));
  Load(points, lines);

  RepaintRecorder recorder;
  Form11->ProgressBar1.SetPeer(&recorder);
  RunDialog();
  // The recorder is a local object and the form outlives it, so it is detached here, before the
  // assertion below, which can leave the test early.
  Form11->ProgressBar1.SetPeer(nullptr);

  ASSERT_FALSE(recorder.frames.empty());
  int moves = 0;
  for (std::size_t k = 0; k < recorder.frames.size(); ++k) {
    const RepaintRecorder::Frame& frame = recorder.frames[k];
    EXPECT_EQ(frame.formHeight, 162 + 50);
    // On a screen 768 high the centred window of 162 has its top at 303. Were it centred again
    // after growing to 212, the top would be 278.
    EXPECT_EQ(frame.formTop, (768 - 162) / 2) << "it grows downwards from its centred place";
    EXPECT_TRUE(frame.barsVisible);
    // Counts changes of position between neighbouring frames, not frames: a bar repainted many
    // times in one place adds nothing.
    if (k > 0 && frame.scan != recorder.frames[k - 1].scan) ++moves;
  }
  EXPECT_GT(moves, 20) << "the scan bar is seen moving through the run";

  // Closing puts back the height and hides the bars, so the next opening starts from the small
  // window, while the bar positions keep their last values and can still be read.
  EXPECT_EQ(Form11->Height(), 162);
  EXPECT_EQ(Form11->Position(), tk::FormPosition::ScreenCenter);
  EXPECT_FALSE(Form11->ProgressBar1.Visible());
  EXPECT_EQ(Form11->GetModalResult(), tk::mrOk);
  EXPECT_FALSE(Form11->Visible());
  // Where the pairwise scan leaves them: segments 0 .. 6 stay, and the last comparison,
  // of segment 6 with 299 (a copy of segment 5), is no match.
  EXPECT_EQ(Form11->ProgressBar1.Position(), RoundToInt32(200.0 * 298 / 300));
  EXPECT_EQ(Form11->ProgressBar2.Position(), 0);
}

// The cases of merging and removing, each on a model as a file gives it.
struct EdgeCase {
  const char* name;
  // An item's index is its number, so a deleted item stands as an empty string in its place, and
  // the lists keep their length through a run.
  Items points, lines;
  Items pointsAfter, linesAfter;
  // The command text expected in each field after the run: that of the last deletion in its list.
  // A segment that goes along with its point leaves `edit2` empty, as in the 007 case.
  const char* edit1;
  const char* edit2;
};

std::string P(int n, const char* fields) { return std::to_string(n) + "| X=" + fields; }
std::string L(int n, const char* p1, const char* p2, const char* color = "clred") {
  return std::to_string(n) + "| P1=" + p1 + "| P2=" + p2 + "| COL=" + color;
}

TEST_F(Simplification, MergesAndRemovesAsThePairwiseScanDoes) {
  const char* a = "0| Y=0| Z=0| COL=clred";
  const char* b = "5| Y=5| Z=5| COL=clred";
  // In the first case the scan takes point 0 first and merges 3, 6, 7 and 8 into it, then takes
  // point 2 and merges 5 and 9, so the last command is deletepoint(9). The three segments become
  // 2-1, 1-2 and 2-2, which all differ, so none is removed.
  const std::vector<EdgeCase> cases = {
      {"points 2, 5, 9 similar: every end that named 5 or 9 names 2",
       {P(0, b), P(1, "1| Y=1| Z=1| COL=clred"), P(2, a), P(3, b), "", P(5, a), P(6, b), P(7, b), P(8, b), P(9, a)},
       {L(0, "5", "1"), L(1, "1", "9"), L(2, "9", "5")},
       {P(0, b), P(1, "1| Y=1| Z=1| COL=clred"), P(2, a), "", "", "", "", "", "", ""},
       {L(0, "2", "1"), L(1, "1", "2"), L(2, "2", "2")},
       "deletepoint(9)",
       ""},
      {"colours that differ, also only in letter case, are not merged",
       {P(0, "1| Y=1| Z=1| COL=clred"), P(1, "1| Y=1| Z=1| COL=clblue"), P(2, "1| Y=1| Z=1| COL=ClRed"),
        P(3, "+1| Y=1| Z=1| COL=clred")},
       {},
       {P(0, "1| Y=1| Z=1| COL=clred"), P(1, "1| Y=1| Z=1| COL=clblue"), P(2, "1| Y=1| Z=1| COL=ClRed"),
        P(3, "+1| Y=1| Z=1| COL=clred")},
       {},
       "",
       ""},
      {"a segment between two similar points joins the survivor to itself and stays",
       {P(0, a), P(1, a)},
       {L(0, "0", "1")},
       {P(0, a), ""},
       {L(0, "0", "0")},
       "deletepoint(1)",
       ""},
      {"3 to 7 and 7 to 3 differ; a second 3 to 7 goes",
       {"", "", "", P(3, a), "", "", "", P(7, b)},
       {L(0, "3", "7"), L(1, "7", "3"), L(2, "3", "7"), L(3, "3", "7", "clblue")},
       {"", "", "", P(3, a), "", "", "", P(7, b)},
       {L(0, "3", "7"), L(1, "7", "3"), "", L(3, "3", "7", "clblue")},
       "",
       "deleteline(2)"},
      {"segments equal only after the renaming go",
       {P(0, a), P(1, b), P(2, a)},
       {L(0, "0", "1"), L(1, "2", "1"), L(2, "1", "2")},
       {P(0, a), P(1, b), ""},
       {L(0, "0", "1"), "", L(2, "1", "0")},
       "deletepoint(2)",
       "deleteline(1)"},
      {"an end written 007 is not renamed: the segment goes with point 7",
       {"", "", "", P(3, a), "", "", "", P(7, a)},
       {L(0, "007", "3"), L(1, "7", "3"), L(2, "3", "+7")},
       {"", "", "", P(3, a), "", "", "", ""},
       {"", L(1, "3", "3"), ""},
       "deletepoint(7)",
       ""},
      {"one point and one segment: nothing to compare",
       {P(0, a)},
       {L(0, "0", "0")},
       {P(0, a)},
       {L(0, "0", "0")},
       "",
       ""},
      {"deleted items match nothing",
       {"", "", P(2, a)},
       {"", "", L(2, "2", "2")},
       {"", "", P(2, a)},
       {"", "", L(2, "2", "2")},
       "",
       ""},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh program, so command fields and status left by the case before cannot
    // pass for results of this one.
    StartProgram();
    Load(c.points, c.lines);
    Main().SetStatusText("до");
    RunDialog();
    EXPECT_EQ(PointItems(), c.pointsAfter);
    EXPECT_EQ(LineItems(), c.linesAfter);
    for (int i = 0; i < static_cast<int>(c.pointsAfter.size()); ++i)
      EXPECT_EQ(Main().PointUsed.Get(i), !c.pointsAfter[i].empty()) << "point " << i;
    for (int i = 0; i < static_cast<int>(c.linesAfter.size()); ++i)
      EXPECT_EQ(Main().LineUsed.Get(i), !c.linesAfter[i].empty()) << "line " << i;
    EXPECT_EQ(Main().Edit1.Text(), c.edit1);
    EXPECT_EQ(Main().Edit2.Text(), c.edit2);
    // The acceptance message comes from a deletion. A run that finds nothing to delete leaves the
    // status as it was.
    const bool deleted = std::string(c.edit1) != "" || std::string(c.edit2) != "";
    EXPECT_EQ(Status(), deleted ? "Процедура принята" : "до");
    EXPECT_TRUE(host.Messages().empty());
  }
}

TEST_F(Simplification, RedrawsInInterpretativeModeOnly) {
  const char* a = "20| Y=0| Z=0| COL=clred";
  // Points 2 and 3 merge into 0, which turns segments 1 and 2 into copies of segment 0, so both
  // stages of the run have two deletions to make.
  const Items points = {P(0, a), P(1, "0| Y=40| Z=0| COL=clred"), P(2, a), P(3, a)};
  const Items lines = {L(0, "0", "1"), L(1, "2", "1"), L(2, "3", "1")};

  // Interpretative: the picture is that of the simplified model.
  Load(points, lines);
  // Stamped after loading and just before the run, so that ImageRebuilt answers for this run and
  // not for the loading.
  StampImage();
  RunDialog();
  EXPECT_TRUE(ImageRebuilt());
  // The pixels are copied out because the rebuild below draws into the same picture. Equal pixels
  // afterwards show that the run left the picture of the final lists, not of a stage in between.
  const std::vector<std::uint32_t> simplified(Picture().Bits(),
                                              Picture().Bits() + Picture().Width() * Picture().Height());
  Main().RebuildObject();
  EXPECT_TRUE(std::equal(simplified.begin(), simplified.end(), Picture().Bits()));
  EXPECT_EQ(LineItems(), (Items{L(0, "0", "1"), "", ""}));

  // Compilative: the lists change, the picture stays.
  StartProgram();
  Load(points, lines);
  // The mode is switched after loading and before the stamp, so only the run itself could replace
  // the stamped picture.
  Click(Main().BitBtn2);
  StampImage();
  RunDialog();
  EXPECT_FALSE(ImageRebuilt());
  EXPECT_EQ(LineItems(), (Items{L(0, "0", "1"), "", ""}));
  EXPECT_EQ(Status(), "Процедура принята");
}

// The first deletion's rebuild shows what the last one replaces: one draws. Each still
// sets its messages where it comes, before the acceptance message.
TEST_F(Simplification, DrawsOnceAndEndsWithTheMessagesOfEveryDeletion) {
  const char* a = "20| Y=0| Z=0| COL=clred";
  Load({P(0, a), P(1, "0| Y=40| Z=0| COL=clred"), P(2, a), P(3, a)}, {L(0, "0", "1"), L(1, "2", "1"), L(2, "3", "1")});
  std::uint64_t before = Main().ImageDrawings();
  RunDialog();
  // Four deletions take place here, of points 2 and 3 and of segments 1 and 2, yet the count of
  // drawings rises by one.
  EXPECT_EQ(Main().ImageDrawings(), before + 1);
  EXPECT_EQ(Status(), "Процедура принята");

  // One deletion alone, with a sub-project that is missing: its rebuild says so,
  // then the interpreter accepts the procedure.
  StartProgram();
  Load({P(0, a), P(1, a)}, {});
  Main().GroupList.Assign({"/nowhere/none.txt| X=0| Y=0| Z=0| A=0| B=0| G=0"});
  before = Main().ImageDrawings();
  RunDialog();
  EXPECT_EQ(Main().ImageDrawings(), before + 1);
  EXPECT_EQ(Status(), "Процедура принята");
  EXPECT_EQ(PointItems(), (Items{P(0, a), ""}));
}

TEST_F(Simplification, StoredNumberThatIsNoNumberEndsTheRunWithOneBox) {
  const char* a = "0| Y=0| Z=0| COL=clred";
  // Point 1 is the first to merge into 0. Renaming compares text, so the end 01 is not turned into
  // 0, but the deletion reads it as the number 1 and removes segment 0. Next it reads x in segment
  // 1 and fails, so segment 2 and the pairs 0-2 and 0-3 are not reached.
  Load({P(0, a), P(1, a), P(2, a), P(3, a)}, {L(0, "01", "2"), L(1, "x", "3"), L(2, "0", "3")});
  Main().SetStatusText("до");
  RunDialog();
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0].text, "'x' is not a valid integer value.");
  // The first merge removed point 1 and the segment naming it as 01, then met the bad one.
  EXPECT_EQ(PointItems(), (Items{P(0, a), "", P(2, a), P(3, a)}));
  EXPECT_EQ(LineItems(), (Items{"", L(1, "x", "3"), L(2, "0", "3")}));
  // The command was written before the deletion failed and stays in the field. The status keeps
  // its old text because the acceptance is not reached, yet the window is still restored and its
  // bars hidden.
  EXPECT_EQ(Main().Edit1.Text(), "deletepoint(1)");
  EXPECT_EQ(Status(), "до");
  EXPECT_EQ(Form11->Height(), 162);
  EXPECT_FALSE(Form11->ProgressBar1.Visible());
}

// ---------------------------------------------------------------------------
// The pairwise scan, deletion by deletion, as the reference for the fast run.

struct LiteralBars {
  // The positions the two bars would end on. They are kept outside the scan function so that they
  // survive an exception thrown from it.
  int scan = 0, match = 0;
};

// The returned text includes the tag itself. An item without the tag, such as a deleted one, gives
// nullopt, and the callers require both keys, so two deleted items do not count as equal.
std::optional<std::string> KeyAfter(const std::string& item, const char* tag) {
  const std::size_t at = item.find(tag);
  if (at == std::string::npos) return std::nullopt;
  return item.substr(at);
}

// The text between `open` and the next `close` after it, found from `from` on.
bool EndText(const std::string& item, const char* open, const char* close, std::size_t from, std::size_t& begin,
             std::size_t& size) {
  const std::size_t o = item.find(open, from);
  if (o == std::string::npos) return false;
  begin = o + std::string(open).size();
  // The search for `close` starts behind `open`. If it fails, `begin` has already been changed but
  // `size` has not, so the two may be used only after a true result.
  const std::size_t c = item.find(close, begin);
  if (c == std::string::npos) return false;
  size = c - begin;
  return true;
}

// The first end lies between the first "| P1=" and the next "| P2=", the second
// between that and the next "| COL=".
void RenameEndsLiterally(std::string& item, const std::string& from, const std::string& to) {
  std::size_t begin = 0, size = 0;
  if (EndText(item, "| P1=", "| P2=", 0, begin, size) && item.compare(begin, size, from) == 0)
    item.replace(begin, size, to);
  // The item is read again for its second end.
  if (!EndText(item, "| P1=", "| P2=", 0, begin, size)) return;
  // The start, begin + size, is the place of the "| P2=" that closed the first end; it is passed
  // by value, so the call may overwrite both variables. In "0| P1=7| P2=7| COL=clred" the first
  // end is at 6 with size 1, the search starts at 7, and the second end begins at 12.
  if (EndText(item, "| P2=", "| COL=", begin + size, begin, size) && item.compare(begin, size, from) == 0)
    item.replace(begin, size, to);
}

int Rounded(double value) { return RoundToInt32(value); }

void LiteralSimplify(TForm1& w, LiteralBars& bars) {
  bars.scan = 0;
  // The count is read once: a deletion empties an item in place and does not shift the ones behind
  // it.
  const int n = w.PointList.Count();
  if (n >= 2) {
    for (int i = 0; i <= n - 2; ++i) {
      if (!w.PointUsed.Get(i)) continue;
      for (int j = i + 1; j <= n - 1; ++j) {
        // Reset for every pair, so after the run the match position is above 0 only if the very
        // last comparison was a match.
        bars.match = 0;
        // Both keys are read again for each pair, so every comparison sees the lists as the last
        // deletion left them. There is no check of the flag of j: a deleted point has no key and
        // cannot match.
        const auto ki = KeyAfter(w.PointList.Get(i), "| X=");
        const auto kj = KeyAfter(w.PointList.Get(j), "| X=");
        if (ki && kj && *ki == *kj) {
          // The ends are renamed before the point is deleted. In the other order the deletion
          // would take along the segments that name j, instead of leaving them joined to i.
          for (int l = 0; l < w.LineList.Count(); ++l) {
            std::string item = w.LineList.Get(l);
            RenameEndsLiterally(item, std::to_string(j), std::to_string(i));
            w.LineList.Set(l, item);
          }
          // Set before the deletion, so the position stands even if the deletion throws: with n =
          // 4 and j = 1 it is 25.
          bars.match = Rounded(100.0 * j / n);
          w.Edit1.SetText("deletepoint(" + std::to_string(j) + ")");
          ApplyPointProcedure(w);
        }
        // Moves after each pair of a point still in use. A deleted point skips it, so the bar then
        // keeps its earlier position.
        bars.scan = Rounded(200.0 * i / n);
      }
    }
  }
  // Only the scan position starts again for the segments. The match position left by the points
  // remains if no pair of segments is compared.
  bars.scan = 0;
  const int m = w.LineList.Count();
  if (m >= 2) {
    for (int a = 0; a <= m - 2; ++a) {
      if (w.LineUsed.Get(a)) {
        for (int b = a + 1; b <= m - 1; ++b) {
          bars.match = 0;
          const auto ka = KeyAfter(w.LineList.Get(a), "| P1=");
          const auto kb = KeyAfter(w.LineList.Get(b), "| P1=");
          if (ka && kb && *ka == *kb) {
            bars.match = Rounded(100.0 * b / m);
            w.Edit2.SetText("deleteline(" + std::to_string(b) + ")");
            ApplyLineProcedure(w);
          }
        }
      }
      // Unlike in the point stage, this stands outside the check of the flag: deleted segments
      // move the bar too, so with two or more segments it ends at 200 * (m - 2) / m, rounded.
      bars.scan = Rounded(200.0 * a / m);
    }
  }
}

// A random model with many repeats: coordinates and colours from small sets, segment
// ends written in several ways, deleted items, now and then a stored text that is no
// number, and the view and the mode chosen at random.
struct RandomCase {
  Items points, lines;
  bool compilative = false;
  bool badAngle = false;
};

// With `oddPrefixes`, now and then an item's number is written with an "=" of its
// own, so that the readers of the numbers and the key look at other fields.
RandomCase MakeCase(std::mt19937& random, int maxItems, bool oddPrefixes = false) {
  // A choice listed twice is twice as likely: among the four colours of a point, clred comes up
  // half the time. The list must not be empty, since size() - 1 would wrap round.
  auto pick = [&](std::initializer_list<const char*> choices) {
    std::uniform_int_distribution<std::size_t> d(0, choices.size() - 1);
    return std::string(choices.begin()[d(random)]);
  };
  auto chance = [&](double p) { return std::bernoulli_distribution(p)(random); };
  std::uniform_int_distribution<int> size(0, maxItems);
  RandomCase c;
  const int n = size(random);
  const int m = size(random);
  // Drawn once for the whole case, then again for single items, so about 92 cases in 100 have no
  // such text and run to their end, while the others may stop partway.
  const bool bad = chance(0.08);
  for (int i = 0; i < n; ++i) {
    if (chance(0.15)) {
      c.points.push_back("");
      continue;
    }
    // "1", "+1" and "01" are the same number in different texts, so such points must stay apart;
    // only equal texts merge.
    std::string x = pick({"0", "1", "2", "+1", "01"});
    if (bad && chance(0.1)) x = "q";
    std::string item = std::to_string(i) + "| X=" + x + "| Y=" + pick({"0", "1"}) +
                       "| Z=0| COL=" + pick({"clred", "clred", "clblue", "ClRed"});
    if (chance(0.02)) item = std::to_string(i) + " X=0";
    // The flag is tested before the draw, so without it no random number is spent and the sequence
    // for the other tests does not depend on this line.
    if (oddPrefixes && chance(0.2)) item = pick({"n=", "=", "7=1"}) + item;
    c.points.push_back(item);
  }
  // The range reaches three numbers past the last point, n to n + 2, so some ends name points that
  // are not in the list. It also stays valid for a model with no points.
  std::uniform_int_distribution<int> pointNumber(0, n + 2);
  auto end = [&]() {
    const int p = pointNumber(random);
    const std::string d = std::to_string(p);
    // Three ends in ten are not plain digits, so renaming by text passes them over.
    switch (std::uniform_int_distribution<int>(0, 9)(random)) {
      case 0:
        return "00" + d;
      case 1:
        return "+" + d;
      case 2:
        return "$" + d;
      default:
        return d;
    }
  };
  for (int l = 0; l < m; ++l) {
    if (chance(0.15)) {
      c.lines.push_back("");
      continue;
    }
    std::string key;
    if (l > 0 && chance(0.3)) {
      // A copy of an earlier segment, most often of the one just before.
      const int copied = chance(0.5) ? l - 1 : std::uniform_int_distribution<int>(0, l - 1)(random);
      // The copied segment may itself be deleted or lack a key; the fixed key then stands in.
      key = LineKey(c.lines[static_cast<std::size_t>(copied)]).value_or("| P1=0| P2=0| COL=clred");
    } else {
      std::string p1 = end();
      if (bad && chance(0.1)) p1 = "w";
      key = "| P1=" + p1 + "| P2=" + end() + "| COL=" + pick({"clwhite", "clred"});
    }
    std::string prefix = std::to_string(l);
    // With "0| P1=1" before number 4 and the key "| P1=2| P2=3| COL=clred", the item begins "0|
    // P1=14| P1=2". Its key then starts at the first "| P1=", and its first end reads "14| P1=2".
    if (oddPrefixes && chance(0.2)) prefix = pick({"n=", "=", "3=2", "0| P1=1"}) + prefix;
    c.lines.push_back(prefix + key);
  }
  c.compilative = chance(0.5);
  c.badAngle = chance(0.1);
  return c;
}

// Everything a run can change that the user can see.
struct Outcome {
  Items points, lines;
  std::vector<bool> pointUsed, lineUsed;
  std::string edit1, edit2, status;
  bool saved = false;
  std::vector<std::uint32_t> picture;
  std::vector<std::string> boxes;
  int scan = 0, match = 0;
};

class SimplifyAgainstPairwiseScan : public Simplification {
 protected:
  // Both runs of a comparison start here, so they begin from the same state. The waiting command,
  // the status text and the saved flag are set to known values, so a run that should leave them
  // alone is caught if it does not.
  void Prepare(const RandomCase& c) {
    StartProgram();
    host.ClearMessages();
    Load(c.points, c.lines);
    if (c.compilative) Click(Main().BitBtn2);
    if (c.badAngle) Retype(Main().Edit5, "q");
    Main().Edit1.SetText("newpoint(1,1,1,clred)");
    Main().SetStatusText("до");
    Main().ProjectSaved = true;
    StampImage();
  }

  Outcome Observe(int scan, int match) {
    Outcome o;
    TForm1& w = Main();
    o.points = w.PointList.Items();
    o.lines = w.LineList.Items();
    // Goes through the whole flag tables, not just the loaded items, so a flag changed beyond the
    // lists is noticed too.
    for (int i = 0; i < kNumberCount; ++i) {
      o.pointUsed.push_back(w.PointUsed.Get(i));
      o.lineUsed.push_back(w.LineUsed.Get(i));
    }
    o.edit1 = w.Edit1.Text();
    o.edit2 = w.Edit2.Text();
    o.status = Status();
    o.saved = w.ProjectSaved;
    o.picture.assign(Picture().Bits(), Picture().Bits() + Picture().Width() * Picture().Height());
    for (const auto& m : host.Messages()) o.boxes.push_back(m.text);
    o.scan = scan;
    o.match = match;
    return o;
  }

  static void ExpectSame(const Outcome& fast, const Outcome& literal) {
    EXPECT_EQ(fast.points, literal.points);
    EXPECT_EQ(fast.lines, literal.lines);
    // The flags and the picture are compared inside EXPECT_TRUE, so a difference is reported
    // without printing their elements.
    EXPECT_TRUE(fast.pointUsed == literal.pointUsed);
    EXPECT_TRUE(fast.lineUsed == literal.lineUsed);
    EXPECT_EQ(fast.edit1, literal.edit1);
    EXPECT_EQ(fast.edit2, literal.edit2);
    EXPECT_EQ(fast.status, literal.status);
    EXPECT_EQ(fast.saved, literal.saved);
    EXPECT_TRUE(fast.picture == literal.picture) << "the picture differs";
    EXPECT_EQ(fast.boxes, literal.boxes);
    EXPECT_EQ(fast.scan, literal.scan);
    EXPECT_EQ(fast.match, literal.match);
  }

  void Compare(const RandomCase& c) {
    Prepare(c);
    // Declared outside the try block: after an exception it still holds the positions reached,
    // which the bars of the window must match.
    LiteralBars bars;
    try {
      LiteralSimplify(Main(), bars);
    } catch (const ConvertError& e) {
      tk::ShowMessage(e.what());  // as the event dispatch shows it
    }
    // The outcome has to be taken before the second Prepare, which restarts the program and clears
    // the messages.
    const Outcome literal = Observe(bars.scan, bars.match);

    Prepare(c);
    RunDialog();
    const Outcome fast = Observe(Form11->ProgressBar1.Position(), Form11->ProgressBar2.Position());
    ExpectSame(fast, literal);
  }
};

TEST_F(SimplifyAgainstPairwiseScan, SmallRandomModels) {
  // The fixed seed repeats the same cases on each run with one standard library; the distributions
  // may give other values with another. Every draw shifts those after it, so a change in MakeCase
  // changes all later cases.
  std::mt19937 random(12);
  for (int k = 0; k < 300; ++k) {
    const RandomCase c = MakeCase(random, 24);
    SCOPED_TRACE("case " + std::to_string(k));
    Compare(c);
    // Stops at the first case that differs, whose number the trace gives; later cases would only
    // add to the output.
    if (HasFailure()) break;
  }
}

TEST_F(SimplifyAgainstPairwiseScan, LargerRandomModels) {
  std::mt19937 random(2001);
  for (int k = 0; k < 6; ++k) {
    RandomCase c = MakeCase(random, 400);
    c.compilative = true;  // a rebuild for each deletion is the reference's own cost
    SCOPED_TRACE("case " + std::to_string(k));
    Compare(c);
    if (HasFailure()) break;
  }
}

// Items whose number part holds an "=" read their numbers from other fields than
// their keys and ends: they are simplified as their texts say.
TEST_F(SimplifyAgainstPairwiseScan, ItemsWithAnEqualsSignBeforeTheirFields) {
  std::mt19937 random(31);
  for (int k = 0; k < 300; ++k) {
    const RandomCase c = MakeCase(random, 24, true);
    SCOPED_TRACE("case " + std::to_string(k));
    Compare(c);
    if (HasFailure()) break;
  }
}

}  // namespace
