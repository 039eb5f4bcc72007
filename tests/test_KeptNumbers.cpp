// The numbers kept beside the point and line lists: they follow every change of the
// lists, and a drawing through them is a drawing of the texts read afresh, for the
// object image and the demonstration alike, whatever the user does.
#include "model/KeptNumbers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "demo/DemoFrame.h"
#include "model/Colors.h"
#include "base/ConvertError.h"
#include "tests/ProgramFixture.h"
#include "tests/ProjectFileTestSupport.h"
#include "simplify/Recreate.h"
#include "ui/AddProj.h"
#include "ui/DelProj.h"
#include "ui/Point.h"

namespace {

// An item is kept as plain only when its text from its first tag on is told by its
// numbers and its colour, and every reader finds the fields where they are.
TEST(KeptNumbers, TellItemsInThePlainFormTheProgramWrites) {
  enum Kind { kPoint, kLine };
  // A text is plain only if writing its numbers out again gives the same characters. X=01, X=+1
  // and X=$1 all read as 1 and would come back as X=1, so they are not plain although they are
  // valid numbers. The part before the first tag is free, even empty, but must not hold an equals
  // sign, and the colour name must be in lower case.
  const struct {
    Kind kind;
    const char* item;
    bool plain;
  } cases[] = {
      {kPoint, "5| X=1| Y=-2| Z=30| COL=clred", true},
      {kPoint, "| X=0| Y=123456789| Z=-123456789| COL=clblue", true},
      {kPoint, "5| X=1| Y=2| Z=3| COL=clRed", false},
      {kPoint, "5| X=1| Y=2| Z=3| COL=", false},
      {kPoint, "5| X=1| Y=2| Z=3| COL=clred ", false},
      {kPoint, "5| X=01| Y=2| Z=3| COL=clred", false},
      {kPoint, "5| X=1| Y=-0| Z=3| COL=clred", false},
      {kPoint, "5| X=+1| Y=2| Z=3| COL=clred", false},
      {kPoint, "5| X=$1| Y=2| Z=3| COL=clred", false},
      {kPoint, "n=5| X=1| Y=2| Z=3| COL=clred", false},
      {kPoint, "5|  X=1| Y=2| Z=3| COL=clred", false},
      {kPoint, "5| X=1| Y=2| Z=3|COL=clred", false},
      {kPoint, "5| X=1| Y=2| Z=3| COL =clred", false},
      {kPoint, "5| A=1| Y=2| Z=3| COL=clred", false},
      {kLine, "3| P1=4| P2=0| COL=clred", true},
      {kLine, "3| P1=4| P2=5| COL=clmedgray", true},
      {kLine, "3| P1=4| P2=5| COL=CLRED", false},
      {kLine, "3| P1=04| P2=5| COL=clred", false},
      {kLine, "3| P1=4 | P2=5| COL=clred", false},
      {kLine, "3| P1=4| P3=5| COL=clred", false},
      {kLine, "3| P1=4| P2=5| CL=clred", false},
      {kLine, "=3| P1=4| P2=5| COL=clred", false},
      {kLine, "3| P1=4| P2=5| P2=6| COL=clred", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    // The kind picks the reader, since points and lines have different tags and a different number
    // of fields.
    EXPECT_EQ(c.kind == kPoint ? KeptPoint::Read(c.item).plain : KeptLine::Read(c.item).plain, c.plain);
  }
}

// Nothing here asks for a refresh: after each change of the list the entries are already expected
// to match it.
TEST(KeptNumbers, FollowTheListAndKeepTextsThatHoldNoNumberAsSuch) {
  ItemList points;
  points.Append("0| X=1| Y=-2| Z=$10| COL=clred");
  // Built over a list that already holds an item, so the first reading comes from the constructor
  // and not from a change.
  KeptPoints kept(points);
  ASSERT_EQ(kept.Entries().size(), 1u);
  EXPECT_EQ(kept.Entries()[0].z, 16);
  EXPECT_EQ(kept.Entries()[0].color, ColorByName("clred"));

  // Items without numbers still take an entry, so that an entry and its item share one index. The
  // empty item 1 and the unreadable item 2 have different readings, as an empty item is no error.
  points.Append("");
  points.Append("2| X=1a| Y=0| Z=0| COL=clred");
  points.Set(0, "0| X=7| Y=8| Z=9| COL=clblue");
  ASSERT_EQ(kept.Entries().size(), 3u);
  EXPECT_EQ(kept.Entries()[0].x, 7);
  EXPECT_EQ(kept.Entries()[1].reading, ItemReading::Empty);
  EXPECT_EQ(kept.Entries()[2].reading, ItemReading::NoNumber);
  // The argument is how many entries from the start are searched: with 3 the bad item at index 2
  // is found, with 2 it lies outside and the answer is -1. The empty item at index 1 is passed
  // over.
  EXPECT_EQ(kept.FirstNoNumber(3), 2);
  EXPECT_EQ(kept.FirstNoNumber(2), -1);
  // Mending the text must also clear the earlier reading, or the item would be reported for good.
  points.Set(2, "2| X=1| Y=0| Z=0| COL=clred");
  EXPECT_EQ(kept.FirstNoNumber(3), -1);

  points.Assign({"", "1| X=+5| Y=0| Z=0| COL=clred"});
  EXPECT_EQ(kept.Entries()[1].x, 5);
  points.Clear();
  EXPECT_TRUE(kept.Entries().empty());
  EXPECT_TRUE(kept.Follows(points));

  // The other order from the points above: the numbers are attached to an empty list, and the
  // entries come from the appends alone.
  ItemList lines{};
  KeptLines keptLines(lines);
  lines.Append("0| P1=3| P2=007| COL=cllime");
  lines.Append("1| P1=3| P2=x| COL=cllime");
  EXPECT_EQ(keptLines.Entries()[0].p2, 7);
  EXPECT_EQ(keptLines.Entries()[1].reading, ItemReading::NoNumber);
}

// Numbers handed over for the next reset are kept only for a list of their count;
// any other is read afresh.
TEST(KeptNumbers, NumbersExpectedForAResetOfAnotherCountAreReadAfresh) {
  ItemList points;
  KeptPoints kept(points);
  // One entry is handed over, but the list is then reset to two items. If the entry were used, x
  // would be 1 and not the 4 of the text.
  kept.ExpectReset({KeptPoint::Read("0| X=1| Y=2| Z=3| COL=clred")});
  points.Assign({"0| X=4| Y=5| Z=6| COL=clred", "1| X=x| Y=5| Z=6| COL=clred"});
  ASSERT_EQ(kept.Entries().size(), 2u);
  EXPECT_EQ(kept.Entries()[0].x, 4);
  EXPECT_EQ(kept.FirstNoNumber(2), 1);
  // Expected numbers go with the reset they were meant for.
  points.Clear();
  // The list now has one item, the same count as the numbers handed over earlier. Left-over
  // numbers would therefore be accepted here and show as x 1 instead of 7.
  points.Assign({"0| X=7| Y=5| Z=6| COL=clred"});
  EXPECT_EQ(kept.Entries()[0].x, 7);
}

// The program under random user actions. After each, its rebuild and a frame of the
// demonstration, both through the kept numbers, are compared with a rebuild and a
// frame that read every text afresh: the same pixels, status line and box.
class KeptNumbersAgainstTexts : public ProgramFixture {
 protected:
  struct Result {
    std::vector<std::uint32_t> pixels;
    std::string status;
    std::optional<std::string> box;
  };

  // Takes a copy of the pixels, so a result stays as it was when the same image is drawn into
  // again.
  static std::vector<std::uint32_t> Bits(const tk::Bitmap& image) {
    return {image.Bits(), image.Bits() + static_cast<std::size_t>(image.Width()) * image.Height()};
  }
  // Runs a drawing and records what it leaves behind. A ConvertError becomes the box text, and the
  // pixels and status are still taken afterwards, so a drawing that stops half way is compared as
  // far as it got. The status passed in is the one that stays if the drawing sets none.
  template <typename Draw>
  static Result Run(const tk::Bitmap& image, std::string status, Draw draw) {
    Result result;
    try {
      draw([&status](const std::string& text) { status = text; });
    } catch (const ConvertError& error) {
      result.box = error.what();
    }
    result.pixels = Bits(image);
    result.status = status;
    return result;
  }

  // The reference rebuild has to come first: it starts from the picture and status the program
  // shows now, and the program's own rebuild replaces both. Without the two kept pointers it has
  // only the texts to read.
  void CompareRebuilds() {
    ObjectImageInput input = Main().RebuildInput();
    input.keptPoints = nullptr;
    input.keptLines = nullptr;
    tk::Bitmap image = Picture();
    const Result expected = Run(image, Status(), [&](auto setStatus) { afresh.RebuildObject(input, image, setStatus); });
    host.ClearMessages();
    // The program reports a failed conversion in a message box, while the reference run catches
    // the exception itself; both end up as the box of a Result.
    tk::Dispatch([this] { Main().RebuildObject(); });
    Result got{Bits(Picture()), Status(), std::nullopt};
    if (!host.Messages().empty()) got.box = host.Messages().back().text;
    // The messages were cleared before the rebuild, so a second box for one failure is caught
    // here.
    ASSERT_EQ(host.Messages().size(), got.box ? 1u : 0u);
    EXPECT_EQ(got.box, expected.box);
    EXPECT_EQ(got.status, expected.status);
    // Compared with == inside ASSERT_TRUE, since ASSERT_EQ would print the pixel vectors on a
    // failure.
    ASSERT_TRUE(got.pixels == expected.pixels) << "the pictures differ";
    boxes += expected.box.has_value();
  }

  // Draws one frame twice from the same input, the second time with the kept numbers added. Each
  // side has its own builder and image, and both draw once per call, so that anything carried from
  // frame to frame advances equally on the two sides.
  void CompareFrames() {
    DemoFrameInput input;
    input.screenWidth = kFrameWidth;
    input.points = &Main().PointList;
    input.lines = &Main().LineList;
    input.groups = &Main().GroupList;
    input.settings.perspective = true;
    input.settings.distance = 800;
    input.settings.centreX = kFrameWidth / 2;
    input.settings.centreY = kFrameHeight / 2;
    input.settings.steps = {7, 3, 5, 2, 1, 4};
    input.keyboardControl = false;
    const Result expected = Run(afreshFrame, "", [&](auto setStatus) { afreshFrames.Draw(input, afreshFrame, setStatus); });
    input.keptPoints = &Main().model.keptPoints;
    input.keptLines = &Main().model.keptLines;
    const Result got = Run(keptFrame, "", [&](auto setStatus) { keptFrames.Draw(input, keptFrame, setStatus); });
    EXPECT_EQ(got.box, expected.box);
    EXPECT_EQ(got.status, expected.status);
    ASSERT_TRUE(got.pixels == expected.pixels) << "the frames differ";
  }

  // Both bounds are included, so an index into a list of n needs n - 1 as its upper bound.
  int Random(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
  // Varies the spelling as well as the value: "00" before 45 gives 0045, and "-" before 0 gives
  // -0.
  std::string Coordinate() {
    static const char* const kForms[] = {"", "+", "-", "00"};
    return kForms[Random(0, 3)] + std::to_string(Random(0, 180));
  }
  std::string Color() {
    std::string name;
    ColorNameByIndex(Random(0, kColorCount - 1), name);
    return name;
  }
  // Reaches past the end on purpose, so that refused procedures occur too: with 5 items it gives 0
  // to 6, of which 5 and 6 do not exist. An empty list gives 0 to 2.
  std::string Number(int count) { return std::to_string(Random(0, std::max(count, 1) + 1)); }

  // One thing a user might do, chosen at random.
  void Act() {
    TForm1& w = Main();
    const int points = w.PointList.Count();
    const int lines = w.LineList.Count();
    // New points and new lines have two cases each, which makes them likelier than a deletion and
    // lets the lists grow.
    switch (Random(0, 13)) {
      case 0:
      case 1:
        ApplyPoint("newpoint(" + Coordinate() + "," + Coordinate() + "," + Coordinate() + "," + Color() + ")");
        break;
      case 2:
        ApplyPoint("editpoint(" + Number(points) + "," + Coordinate() + "," + Coordinate() + ",$1f," + Color() + ")");
        break;
      case 3:
        ApplyPoint("deletepoint(" + Number(points) + ")");
        break;
      case 4:
      case 5:
        ApplyLine("newline(" + Number(points) + "," + Number(points) + "," + Color() + ")");
        break;
      case 6:
        ApplyLine(Random(0, 1) ? "deleteline(" + Number(lines) + ")"
                               : "editline(" + Number(lines) + "," + Number(points) + ",0," + Color() + ")");
        break;
      case 7:  // the point dialog's edit mode
        // A modal form holds up the menu choice that opens it, so the answer must be in place
        // before Choose, here and in the cases below.
        host.AnswerModal("TForm5", [this, points](tk::Form&) {
          // With no points the upper bound would be -1, below the lower one, which the
          // distribution does not allow.
          host.MouseDown(Form5->ListBox2, Random(0, std::max(points - 1, 0)));
          host.Replace(Form5->Edit2, Coordinate());
          Click(Form5->BitBtn1);
        });
        Choose("N18");
        break;
      case 8:  // a constructor
        host.AnswerModal(Random(0, 1) ? "TForm10" : "TForm9", [this](tk::Form& form) {
          tk::Edit& size = *form.Find<tk::Edit>("Edit1");
          host.Replace(size, std::to_string(Random(0, 150)));
          Click(*form.Find<tk::Button>("Button2"));
        });
        Choose(Random(0, 1) ? "N54" : "N52");
        break;
      case 9:  // grouping, or taking the first entry off again
        if (w.GroupList.Count() > 0 && Random(0, 1)) {
          host.AnswerModal("TForm13", [this](tk::Form&) {
            host.MouseDown(Form13->ListBox1, 0);
            Click(Form13->Button1);
          });
          Click(w.BitBtn7);
          break;
        }
        host.AnswerFileDialog = [this](tk::FileDialog&) { return std::optional<std::string>(subProject); };
        host.AnswerModal("TForm12", [this](tk::Form&) {
          host.Replace(Form12->Edit1, Coordinate());
          host.Replace(Form12->Edit4, std::to_string(Random(0, 90)));
          Click(Form12->Button1);
        });
        Click(w.BitBtn6);
        break;
      case 10:
        host.AnswerModal("TForm11", [this](tk::Form&) { Click(Form11->Button1); });
        Choose("N24");
        break;
      case 11:  // the view and the toggles
        Retype(w.Edit5, std::to_string(Random(-40, 40)));
        if (Random(0, 2) == 0) Click(w.BitBtn5);
        if (Random(0, 2) == 0) Click(w.CheckBox1);
        break;
      case 12:  // a pick in the point list
        if (points > 0) host.MouseDown(w.ListBox1, Random(0, points - 1));
        break;
      case 13:  // saved, closed and opened again, or a file with a damaged item opened
        host.AnswerFileDialog = [this](tk::FileDialog&) { return std::optional<std::string>(saved); };
        Choose("N5");
        Choose("N6");
        if (Random(0, 3) == 0) {
          // The second point has Y=5q, which is no number, so this file gives the drawings an item
          // they fail on. One round in four opens it in place of the saved project.
          const std::vector<std::string> damaged = {"0| X=1| Y=2| Z=3| COL=clred", "1| X=4| Y=5q| Z=6| COL=clred"};
          WriteBytes(opened, ProjectFileBytes(damaged, {"0| P1=0| P2=1| COL=clred"}));
          host.AnswerFileDialog = [this](tk::FileDialog&) { return std::optional<std::string>(opened); };
        }
        Choose("N3");
        host.ClearMessages();
        break;
    }
  }

  static constexpr int kFrameWidth = 320;
  static constexpr int kFrameHeight = 240;
  // The fixed seed repeats the same actions on each run with the same standard library, so a
  // failing step can be met again. One more or one fewer call of Random changes everything after
  // it.
  std::mt19937 random{22};
  // Must stay above the three paths, which are built from it: members are initialised in the order
  // they are declared.
  TempDir dir;
  const std::string subProject = dir.File("sub.txt");
  const std::string saved = dir.File("saved.txt");
  const std::string opened = dir.File("opened.txt");
  ObjectImageBuilder afresh;
  int boxes = 0;
  DemoFrameBuilder afreshFrames, keptFrames;
  tk::Bitmap afreshFrame = DemoFrameBuilder::MakeFrameImage(kFrameWidth, kFrameHeight);
  tk::Bitmap keptFrame = DemoFrameBuilder::MakeFrameImage(kFrameWidth, kFrameHeight);
};

TEST_F(KeptNumbersAgainstTexts, EveryPictureAndMessageAfterRandomActions) {
  WriteBytes(subProject, ProjectFileBytes({"0| X=0| Y=0| Z=0| COL=clred", "1| X=0| Y=40| Z=9| COL=clblue"},
                                          {"0| P1=0| P2=1| COL=clyellow"}));
  // Both builders start with the same steps, which are also those in the settings of
  // CompareFrames.
  afreshFrames.Start({7, 3, 5, 2, 1, 4});
  keptFrames.Start({7, 3, 5, 2, 1, 4});
  NewProject();
  for (int step = 0; step < 400; ++step) {
    SCOPED_TRACE(step);
    // An action may have closed the project, and the next one works on an open one.
    if (!Main().ProjectOpen) NewProject();
    tk::Dispatch([this] { Act(); });
    // A fatal failure inside a helper only returns from that helper; this wrapper ends the test at
    // the first step that differs.
    ASSERT_NO_FATAL_FAILURE(CompareRebuilds());
    ASSERT_NO_FATAL_FAILURE(CompareFrames());
  }
  // Damaged items were met, and their box compared too.
  EXPECT_GT(boxes, 0);
}

}  // namespace
