// "Отменить" and "Повторить" of the Edit menu, driven as a user drives the program:
// every kind of change of the model, then the history walked back and forth.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "constructor/Constructor_2D.h"
#include "constructor/Constructor_3D.h"
#include "simplify/Recreate.h"
#include "tests/ProgramFixture.h"
#include "tests/ProjectFileTestSupport.h"
#include "ui/AddProj.h"
#include "ui/DelProj.h"
#include "ui/Line.h"
#include "ui/Point.h"

namespace {

// A whole copy of the model: the reference the history is checked against.
struct ModelCopy {
  // Position counts: item i of each vector is the text at index i of its list, so an undo that
  // brings an item back in another place makes the copies unequal.
  std::vector<std::string> points, lines, groups;
  std::string pointUsed, lineUsed;  // "0" and "1" by number
  bool operator==(const ModelCopy&) const = default;
};

// The texts of a list read as views, so that the copy leaves the items that are
// views into a file's block as they are.
std::vector<std::string> TextsOf(const ItemList& list) {
  std::vector<std::string> texts;
  for (int i = 0; i < list.Count(); ++i) texts.emplace_back(list.Text(i));
  return texts;
}

ModelCopy CopyOf(const TForm1& w) {
  // Both flag strings start as zeros at full length, so the loop writes just the ones. With points
  // 0 and 2 in use, pointUsed begins "1010". The fixed length is also what lets Difference compare
  // two flag strings character by character.
  ModelCopy copy{TextsOf(w.PointList), TextsOf(w.LineList), TextsOf(w.GroupList), std::string(kNumberCount, '0'),
                 std::string(kNumberCount, '0')};
  for (int n = 0; n < kNumberCount; ++n) {
    if (w.PointUsed.Get(n)) copy.pointUsed[static_cast<std::size_t>(n)] = '1';
    if (w.LineUsed.Get(n)) copy.lineUsed[static_cast<std::size_t>(n)] = '1';
  }
  return copy;
}

// Where two copies differ first, for the failure message; empty when they are equal.
std::string Difference(const ModelCopy& expected, const ModelCopy& actual) {
  auto texts = [](const char* name, const std::vector<std::string>& a, const std::vector<std::string>& b) {
    // The sizes are compared first, because the loop below indexes b by the size of a.
    if (a.size() != b.size())
      return std::string(name) + " has " + std::to_string(b.size()) + " items, not " + std::to_string(a.size());
    for (std::size_t i = 0; i < a.size(); ++i)
      if (a[i] != b[i]) return std::string(name) + " item " + std::to_string(i) + " reads '" + b[i] + "', not '" + a[i] + "'";
    return std::string();
  };
  auto flags = [](const char* name, const std::string& a, const std::string& b) {
    // This form of std::mismatch reads b as far as a reaches, so b must not be shorter. CopyOf
    // gives both kNumberCount characters. An index equal to the size means that no flag differs.
    const auto i = static_cast<std::size_t>(std::mismatch(a.begin(), a.end(), b.begin()).first - a.begin());
    if (i >= a.size()) return std::string();
    return std::string(name) + " flag " + std::to_string(i) + " is " + b[i];
  };
  // The five results are all computed before the loop starts, and their order decides what is
  // reported: when both a point's text and its used flag are wrong, the message names PointList.
  for (const std::string& found :
       {texts("PointList", expected.points, actual.points), texts("LineList", expected.lines, actual.lines),
        texts("GroupList", expected.groups, actual.groups), flags("PointUsed", expected.pointUsed, actual.pointUsed),
        flags("LineUsed", expected.lineUsed, actual.lineUsed)})
    if (!found.empty()) return found;
  return {};
}

class UndoRedo : public ProgramFixture {
 protected:
  // A failed ASSERT leaves just this helper, and the test goes on. The checks that follow a call
  // are therefore still made against the model as it stands.
  void Undo() { ASSERT_TRUE(host.ShortCut(Main(), "Ctrl+Z")); }
  void Redo(const char* keys = "Ctrl+Y") { ASSERT_TRUE(host.ShortCut(Main(), keys)); }
  bool UndoEnabled() { return Menu("N81").Enabled(); }
  bool RedoEnabled() { return Menu("N82").Enabled(); }

  // The project file as "Сохранить как..." writes it now. The procedure edits are
  // no part of the model's history, so they are emptied first.
  std::string FileNow() {
    Main().Edit1.SetText("");
    Main().Edit2.SetText("");
    // Each call overwrites the same project.txt, so a caller comparing two moments keeps the
    // returned bytes, not the path. It is a real save: the random test calls it between its walks
    // and relies on the history surviving it.
    SaveAs(dir.File("project.txt"));
    return ReadBytes(dir.File("project.txt"));
  }
  void SaveAs(const std::string& path) {
    // The path is captured by value because the answer stays installed after this call. A later
    // file dialog needs an answer of its own if it is to get another path.
    host.AnswerFileDialog = [path](tk::FileDialog&) { return std::optional<std::string>(path); };
    Choose("N5");
  }

  // "Закрыть"; a changed project asks first, and the confirmation's button is pressed.
  void CloseAnswering(const char* button) {
    host.AnswerModal("TForm4", [this, button](tk::Form& form) {
      // Any text other than "Да" presses Button1.
      Click(Find<tk::Button>(form, std::string(button) == "Да" ? "Button2" : "Button1"));
    });
    Choose("N6");
    host.AnswerModal("TForm4", nullptr);
  }

  // The user's part runs while the dialog is up, inside Choose. The answer is taken away
  // afterwards, so a later dialog of the same form does not repeat it.
  void WithModal(const std::string& formName, const std::string& menuItem, const std::function<void()>& user) {
    host.AnswerModal(formName, [user](tk::Form&) { user(); });
    Choose(menuItem);
    host.AnswerModal(formName, nullptr);
  }

  TempDir dir;
};

// One random user action of every kind that can change the model, refused and
// cancelled ones among them.
class RandomUser {
 public:
  RandomUser(tk::HeadlessHost& host, TForm1& main, unsigned seed, std::string subProject)
      : host_(host), main_(main), random_(seed), subProject_(std::move(subProject)) {}

  void Act() {
    using Action = void (RandomUser::*)();
    // Repeated entries are weights: of 13, three are PointProcedure and two LineProcedure, the
    // others one each. Simplify and Ungroup may hand over to another action, which shifts the real
    // shares a little.
    static constexpr Action kActions[] = {
        &RandomUser::PointProcedure, &RandomUser::PointProcedure, &RandomUser::PointProcedure,
        &RandomUser::LineProcedure,  &RandomUser::LineProcedure,  &RandomUser::PointDialog,
        &RandomUser::LineDialog,     &RandomUser::Figure,         &RandomUser::Solid,
        &RandomUser::Group,          &RandomUser::Ungroup,        &RandomUser::Simplify,
        &RandomUser::ShowPointsToggle};
    (this->*kActions[Below(std::size(kActions))])();
  }

 private:
  // Gives 0 to n - 1. n must be at least 1, since for 0 the unsigned n - 1 would wrap to the
  // largest value. The standard fixes the numbers of mt19937 but not those of the distribution, so
  // a seed may give another run with another standard library.
  std::size_t Below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }
  bool OneIn(int n) { return Below(static_cast<std::size_t>(n)) == 0; }
  // Small coordinates repeat, so that the simplification finds points to merge.
  std::string Coordinate() { return std::to_string(static_cast<int>(Below(5)) * 10 - 20); }
  std::string Color() { return OneIn(2) ? "clred" : "clLime"; }
  // Mostly numbers in use, now and then a free one or one beyond the list.
  std::string PointNumber() { return std::to_string(Below(static_cast<std::size_t>(main_.PointList.Count()) + 2)); }
  // With 3 lines in the list this gives 0 to 4. With an empty list it gives 0 or 1, so the bound
  // passed to Below stays above zero.
  std::string LineNumber() { return std::to_string(Below(static_cast<std::size_t>(main_.LineList.Count()) + 2)); }
  std::string Point() { return Coordinate() + "," + Coordinate() + "," + Coordinate() + "," + Color(); }

  // The callers' lambdas hold references to their own locals. That works because the dialog is
  // answered within Choose and the answer is removed before the caller returns.
  void WithModal(const std::string& formName, const std::string& menuItem, const std::function<void()>& user) {
    host_.AnswerModal(formName, [user](tk::Form&) { user(); });
    host_.Choose(*main_.MainMenu1.Find(menuItem));
    host_.AnswerModal(formName, nullptr);
  }
  void Apply(tk::Edit& edit, const std::string& procedure) {
    // The key press names the form and not the edit, so the click has to come first to pick the
    // edit that receives it.
    host_.Click(edit);
    host_.Replace(edit, procedure);
    host_.PressKey(main_, tk::VK_RETURN);
  }
  void PointProcedure() {
    // All six texts are built before one is picked, so each call draws the numbers for all of
    // them. Adding or changing an entry alters everything the same seed does afterwards. The last
    // entry lacks a colour and is refused.
    const std::string procedures[] = {
        "NewPoint(" + Point() + ")", "NewPoint(" + Point() + ")", "newnumericpoint(" + PointNumber() + "," + Point() + ")",
        "EditPoint(" + PointNumber() + "," + Point() + ")", "DeletePoint(" + PointNumber() + ")", "NewPoint(1,2,3)"};
    Apply(main_.Edit1, procedures[Below(std::size(procedures))]);
  }
  void LineProcedure() {
    // clblue is a colour that Color() does not give, so the first accepted edit of a line coloured
    // by Color() changes its text even when both ends stay the same.
    const std::string procedures[] = {"NewLine(" + PointNumber() + "," + PointNumber() + "," + Color() + ")",
                                      "NewLine(" + PointNumber() + "," + PointNumber() + "," + Color() + ")",
                                      "EditLine(" + LineNumber() + "," + PointNumber() + "," + PointNumber() + ",clblue)",
                                      "DeleteLine(" + LineNumber() + ")", "deleteline()"};
    Apply(main_.Edit2, procedures[Below(std::size(procedures))]);
  }
  void PointDialog() {
    // The three menu items open the same form, so one handler serves them all and fills each edit
    // whichever item was chosen.
    const char* items[] = {"N15", "N18", "N21"};
    const bool press = !OneIn(4);
    WithModal("TForm5", items[Below(3)], [&] {
      TForm5& d = *Form5;
      d.Edit5.SetText(PointNumber());
      d.Edit1.SetText(Coordinate());
      d.Edit2.SetText(Coordinate());
      d.Edit3.SetText(Coordinate());
      d.Edit4.SetText(Color());
      host_.Click(press ? d.BitBtn1 : d.BitBtn2);
    });
  }
  void LineDialog() {
    const char* items[] = {"N16", "N19", "N22"};
    const bool press = !OneIn(4);
    WithModal("TForm6", items[Below(3)], [&] {
      TForm6& d = *Form6;
      d.Edit1.SetText(LineNumber());
      d.Edit2.SetText(PointNumber());
      d.Edit3.SetText(PointNumber());
      d.Edit4.SetText(Color());
      // In one case of four the handler returns without pressing anything, which leaves the dialog
      // cancelled.
      if (press) host_.Click(d.BitBtn1);
    });
  }
  void Figure() {
    const bool square = OneIn(2);
    const bool create = !OneIn(4);
    WithModal("TForm9", square ? "N49" : "N50", [&] {
      TForm9& d = *Form9;
      // Sizes run from 10 to 59. The second size is typed for N50 alone.
      host_.Replace(d.Edit1, std::to_string(10 + Below(50)));
      if (!square) host_.Replace(d.Edit2, std::to_string(10 + Below(50)));
      host_.Replace(d.Edit6, Color());
      host_.Replace(d.Edit7, Coordinate());
      host_.Click(create ? d.Button2 : d.Button3);
    });
  }
  void Solid() {
    const bool create = !OneIn(4);
    WithModal("TForm10", "N54", [&] {
      TForm10& d = *Form10;
      host_.Replace(d.Edit1, std::to_string(10 + Below(50)));
      host_.Replace(d.Edit8, Color());
      host_.Replace(d.Edit9, Coordinate());
      if (create) host_.Click(d.Button2);
    });
  }
  void Group() {
    const bool place = !OneIn(4);
    // The answer captures this and remains set after the action, so whoever opens a file dialog
    // next must install an answer first, as SaveAs does.
    host_.AnswerFileDialog = [this](tk::FileDialog&) { return std::optional<std::string>(subProject_); };
    host_.AnswerModal("TForm12", [&](tk::Form&) {
      TForm12& d = *Form12;
      host_.Replace(d.Edit1, Coordinate());
      host_.Replace(d.Edit6, Coordinate());
      host_.Click(place ? d.Button1 : d.Button2);
    });
    host_.Click(main_.BitBtn6);
    host_.AnswerModal("TForm12", nullptr);
  }
  void Ungroup() {
    // Without groups there is nothing to choose, and Below must not be given 0, so a group is
    // placed instead.
    if (main_.GroupList.Count() == 0) return Group();
    // An index of -1 stands for cancelling: no row is selected and Button2 is pressed.
    const int index = OneIn(4) ? -1 : static_cast<int>(Below(static_cast<std::size_t>(main_.GroupList.Count())));
    host_.AnswerModal("TForm13", [&](tk::Form&) {
      TForm13& d = *Form13;
      if (index >= 0) host_.MouseDown(d.ListBox1, index);
      host_.Click(index >= 0 ? d.Button1 : d.Button2);
    });
    host_.Click(main_.BitBtn7);
    host_.AnswerModal("TForm13", nullptr);
  }
  void Simplify() {
    // Two calls in three become a point procedure. One in three opens the dialog, and two in three
    // of those run it, so about 2 calls in 9 simplify the model.
    if (!OneIn(3)) return PointProcedure();
    const bool run = !OneIn(3);
    WithModal("TForm11", "N24", [&] { host_.Click(run ? Form11->Button1 : Form11->Button2); });
  }
  // The test accepts a step from this click only if a list or a used flag changed, as ModelCopy
  // holds nothing else.
  void ShowPointsToggle() { host_.Click(main_.BitBtn4); }

  tk::HeadlessHost& host_;
  TForm1& main_;
  std::mt19937 random_;
  std::string subProject_;
};

// The rule behind the whole test: copies[k] is the model after k steps, so at position p the
// history must offer p steps back and copies.size() - 1 - p forward.
TEST_F(UndoRedo, RandomActionsWalkBackToTheFirstFileAndForwardToTheLast) {
  // The last walk starts from an opened file, whose items are views into its text
  // until they change.
  std::vector<std::string> points, lines;
  for (int n = 0; n < 40; ++n) {
    // Point 7 becomes "7| X=0| Y=0| Z=1| COL=clred". X repeats every 5 numbers and Z every 3, so
    // points 0, 15 and 30 coincide and the simplification has something to merge.
    points.push_back(std::to_string(n) + "| X=" + std::to_string(n % 5 * 10 - 20) + "| Y=0| Z=" + std::to_string(n % 3) +
                     "| COL=clred");
    lines.push_back(std::to_string(n) + "| P1=" + std::to_string(n) + "| P2=" + std::to_string((n * 7) % 40) +
                    "| COL=clLime");
  }
  WriteBytes(dir.File("opened.txt"), ProjectFileBytes(points, lines));
  for (const auto& [seed, opened] : {std::pair{1u, false}, {2u, false}, {3u, false}, {4u, true}}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    StartProgram();
    if (opened) {
      host.AnswerFileDialog = [this](tk::FileDialog&) { return std::optional<std::string>(dir.File("opened.txt")); };
      Choose("N3");
      ASSERT_EQ(Main().PointList.Count(), 40);
    } else {
      NewProject();
    }
    const std::string subProject = dir.File("sub.txt");
    // The test does not create missing.txt, so the placed sub-project itself holds a group whose
    // file is absent.
    WriteBytes(subProject, ProjectFileBytes({"0| X=10| Y=0| Z=0| COL=clred"}, {},
                                            {dir.File("missing.txt") + "| X=1| Y=2| Z=3| A=0| B=0| G=0"}));
    const std::string firstFile = FileNow();

    // The reference: a whole copy of the model after each step.
    std::vector<ModelCopy> copies{CopyOf(Main())};
    RandomUser user(host, Main(), seed, subProject);
    for (int action = 0; action < 150; ++action) {
      user.Act();
      ModelCopy now = CopyOf(Main());
      // An action that was refused or cancelled adds no copy, which keeps the number of copies one
      // above the number of steps.
      if (!(now == copies.back())) copies.push_back(std::move(now));
      ASSERT_EQ(Main().History.UndoCount(), static_cast<int>(copies.size()) - 1)
          << "action " << action << ": a change is one step, no change is none";
      ASSERT_EQ(Main().History.RedoCount(), 0);
    }
    // Guards against a hollow test: if nearly all actions were refused, the walks below would
    // prove little.
    ASSERT_GT(copies.size(), 40u);
    const std::string lastFile = FileNow();

    // With 61 copies, position runs from 60 down to 1 and the model is compared with copies 59
    // down to 0. Stopping above 0 keeps the unsigned index from wrapping.
    for (std::size_t position = copies.size() - 1; position > 0; --position) {
      Undo();
      ASSERT_EQ(Difference(copies[position - 1], CopyOf(Main())), "") << "undone to step " << position - 1;
    }
    EXPECT_FALSE(UndoEnabled());
    EXPECT_EQ(FileNow(), firstFile);
    for (std::size_t position = 1; position < copies.size(); ++position) {
      Redo(position % 2 ? "Ctrl+Y" : "Ctrl+Shift+Z");
      ASSERT_EQ(Difference(copies[position], CopyOf(Main())), "") << "redone to step " << position;
    }
    EXPECT_FALSE(RedoEnabled());
    EXPECT_EQ(FileNow(), lastFile);

    // Back and forth at random, with new actions in between that drop what could
    // have been done again.
    std::mt19937 random(seed);
    std::size_t position = copies.size() - 1;
    for (int move = 0; move < 300; ++move) {
      const int choice = std::uniform_int_distribution<int>(0, 9)(random);
      // Away from the ends, 4 moves in 10 undo, 4 redo and 2 act. At the first step the undo share
      // falls through to redo; at the last step the redo share falls through to a new action.
      if (choice < 4 && position > 0) {
        Undo();
        --position;
      } else if (choice < 8 && position + 1 < copies.size()) {
        Redo();
        ++position;
      } else {
        user.Act();
        ModelCopy now = CopyOf(Main());
        // An action that changes nothing must leave the steps ahead in place, which the RedoCount
        // check below confirms.
        if (!(now == copies[position])) {
          // At position 5 of 61 copies, this keeps copies 0 to 5, the new one becomes number 6,
          // and no step is left to redo.
          copies.resize(position + 1);
          copies.push_back(std::move(now));
          ++position;
        }
      }
      ASSERT_EQ(Difference(copies[position], CopyOf(Main())), "") << "move " << move;
      ASSERT_EQ(Main().History.UndoCount(), static_cast<int>(position));
      ASSERT_EQ(Main().History.RedoCount(), static_cast<int>(copies.size() - 1 - position));
      ASSERT_EQ(UndoEnabled(), position > 0);
      ASSERT_EQ(RedoEnabled(), position + 1 < copies.size());
    }
  }
}

TEST_F(UndoRedo, MenuStatusSelectionAndPictureFollowEachStep) {
  EXPECT_FALSE(UndoEnabled());
  EXPECT_FALSE(RedoEnabled());
  NewProject();
  EXPECT_FALSE(UndoEnabled());
  ApplyPoint("NewPoint(0,0,0,clred)");
  ApplyPoint("NewPoint(10,-20,30,clred)");
  EXPECT_TRUE(UndoEnabled());
  EXPECT_FALSE(RedoEnabled());

  // A refused procedure and a cancelled dialog are no steps.
  ApplyPoint("NewPoint(1,2,3)");
  WithModal("TForm5", "N15", [] {});
  EXPECT_EQ(Main().History.UndoCount(), 2);

  // The selection goes with the undo, also of an item the step did not touch.
  host.MouseDown(Main().ListBox1, 0);
  ASSERT_EQ(Main().ListBox1.ItemIndex(), 0);
  StampImage();
  Undo();
  EXPECT_EQ(Main().PointList.Items(), std::vector<std::string>{"0| X=0| Y=0| Z=0| COL=clred"});
  EXPECT_FALSE(Main().PointUsed.Get(1));
  EXPECT_EQ(Main().ListBox1.ItemIndex(), -1);
  EXPECT_TRUE(ImageRebuilt()) << "interpretative mode draws at once";
  EXPECT_EQ(Status(), kActionUndone);
  EXPECT_TRUE(UndoEnabled());
  EXPECT_TRUE(RedoEnabled());

  Click(Main().BitBtn2);  // compilative
  // Stamped after the click on BitBtn2, so that a redraw caused by the click itself would not
  // count as one made by the redo.
  StampImage();
  Redo("Ctrl+Shift+Z");
  EXPECT_EQ(Main().PointList.Get(1), "1| X=10| Y=-20| Z=30| COL=clred");
  EXPECT_TRUE(Main().PointUsed.Get(1));
  EXPECT_FALSE(ImageRebuilt()) << "compilative mode waits for \"Создать объект\"";
  EXPECT_EQ(Status(), kActionRedone);
  EXPECT_FALSE(RedoEnabled());
  Click(Main().BitBtn3);
  EXPECT_TRUE(ImageRebuilt());

  // A new step after an undo drops the step that could have been done again.
  Undo();
  // Point 1 is undone at this moment, so the line uses point 0 for both ends.
  ApplyLine("NewLine(0,0,clwhite)");
  EXPECT_FALSE(RedoEnabled());
  Undo();
  EXPECT_EQ(Main().LineList.Count(), 0);
  EXPECT_EQ(Main().PointList.Count(), 1) << "the point was undone before and stays so";
}

TEST_F(UndoRedo, NewOpenAndCloseClearTheHistory) {
  auto expectEmpty = [this](const char* after) {
    SCOPED_TRACE(after);
    EXPECT_EQ(Main().History.UndoCount(), 0);
    EXPECT_EQ(Main().History.RedoCount(), 0);
    EXPECT_FALSE(UndoEnabled());
    EXPECT_FALSE(RedoEnabled());
  };
  NewProject();
  ApplyPoint("NewPoint(0,0,0,clred)");
  ApplyPoint("NewPoint(1,0,0,clred)");
  // Leaves one step on each side, so that closing has both an undo and a redo to clear.
  Undo();
  const std::string path = dir.File("two.txt");
  SaveAs(path);
  EXPECT_TRUE(UndoEnabled()) << "a save keeps the history";
  EXPECT_TRUE(RedoEnabled());
  // Nothing has changed since the save, so no question is expected and CloseAnswering is not
  // needed.
  Choose("N6");
  expectEmpty("Close");

  host.AnswerFileDialog = [path](tk::FileDialog&) { return std::optional<std::string>(path); };
  Choose("N3");
  ASSERT_TRUE(Main().ProjectOpen);
  expectEmpty("Open");
  ApplyPoint("NewPoint(2,0,0,clred)");
  EXPECT_TRUE(UndoEnabled());
  CloseAnswering("Да");
  ASSERT_FALSE(Main().ProjectOpen);
  expectEmpty("Close of a changed project");
  NewProject();
  expectEmpty("New");
}

TEST_F(UndoRedo, SaveAndOpeningMarkTheStateThatCountsAsUnchanged) {
  auto expectSaved = [this](bool saved, const char* when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(Main().ProjectSaved, saved);
    EXPECT_EQ(Menu("N4").Enabled(), !saved);
  };
  NewProject();
  ApplyPoint("NewPoint(0,0,0,clred)");
  // The new project itself counts as saved, although no file has been written yet.
  Undo();
  expectSaved(true, "back at the new project");
  Redo();
  expectSaved(false, "redone");

  const std::string path = dir.File("saved.txt");
  SaveAs(path);
  // From here the save sits at step 1 and the line is step 2. The walk below visits steps 1, 0, 1
  // and 2, and only step 1 may count as saved.
  ApplyLine("NewLine(0,0,clred)");
  expectSaved(false, "changed after the save");
  Undo();
  expectSaved(true, "undone to the save");
  Undo();
  expectSaved(false, "undone past the save");
  Redo();
  expectSaved(true, "redone to the save");
  Redo();
  expectSaved(false, "redone past the save");

  // The view is part of the file: back at the saved model with another angle, the
  // project has changed.
  Undo();
  // The new angle is no step of the history. The undo and redo that follow return to the same step
  // 1, so that the saved state is judged again with the view as it is now.
  Retype(Main().Edit5, "15");
  Undo();
  Redo();
  expectSaved(false, "the saved model with another view");
  Retype(Main().Edit5, "0");
  Undo();
  Redo();
  expectSaved(true, "the saved model and view again");

  // A new step where a redo step led back to the save leaves no way back to it.
  Undo();
  // Made at step 0, this drops steps 1 and 2, and the saved model was step 1. Undoing it returns
  // to the empty model, which differs from the file.
  ApplyPoint("NewPoint(5,5,5,clred)");
  Undo();
  expectSaved(false, "the saved state is gone with the dropped step");

  CloseAnswering("Да");
  host.AnswerFileDialog = [path](tk::FileDialog&) { return std::optional<std::string>(path); };
  Choose("N3");
  // The file was saved with one point, number 0, so there is a point to delete.
  ApplyPoint("DeletePoint(0)");
  Undo();
  expectSaved(true, "undone to the opened file");
}

}  // namespace
