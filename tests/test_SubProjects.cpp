/*
 * Writes small project files, names them in group entries, rebuilds the object image and checks
 * which pixels are lit, in what colour, and which status messages come out. A test sets up the
 * fixture's lists and view values, calls Rebuild, then reads the picture through Lit and At and
 * the messages from statusLog. In parallel projection at zero angles one model unit is one pixel:
 * Y runs to the right, Z upwards, and X is depth and does not show. The last two tests compare
 * pictures drawn with kept results against pictures drawn without them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/ProjectFileTestSupport.h"
#include "geometry/M3D.h"
#include "geometry/ObjectImage.h"
#include "geometry/SubProject.h"
#include "model/Colors.h"
#include "toolkit/HeadlessHost.h"

namespace {

constexpr int kSize = 458;
constexpr int kCentre = kSize / 2;  // 229
// Red sits in the lowest byte and green in the next, so lime is 255 * 256 = 65280.
constexpr tk::Color kRed = 255;
constexpr tk::Color kLime = 65280;
constexpr tk::Color kBlue = 16711680;
// Message 19 stands for an entry whose values or path lead to no regular file; message 20 for a
// file that is there but is refused as a project. The texts are compared whole, so a changed
// letter in the program fails these tests.
const std::string kMessage19 =
    "Ошибка19: путь к присоединённому файлу указан неверно. Продолжение построения объекта...";
const std::string kMessage20 = "Ошибка20: загрузка файла невозможна";

// The first three numbers move the sub-project, the last three turn it in degrees about X, Y and
// Z. GroupEntryText writes the entry, so the tests use the same text form that ParseGroupEntry
// reads.
std::string Entry(const std::string& file, int x, int y, int z, int a, int b, int g) {
  return GroupEntryText(TFLType{file, x, y, z, a, b, g});
}

// The object image with an empty base model, no axes and the view at its start
// values; the sub-project files lie in a fresh folder.
class SubProjectImageTest : public ::testing::Test {
 protected:
  // The input holds pointers to the fixture's lists, so a test may change a list at any time and
  // the next rebuild sees it. The distance and the angles are different: they reach the input only
  // in Rebuild.
  SubProjectImageTest() : image(kSize, kSize) {
    PrepareObjectImage(image);
    input.projectOpen = true;
    input.axisLines = false;
    input.points = &points;
    input.lines = &lines;
    input.groups = &groups;
  }

  // Hands the four view texts over before drawing, so a test sets distance or angleX and not the
  // input's fields, which are overwritten here. Messages are added to statusLog and never cleared
  // here; a test that rebuilds several times clears the log itself or expects the sum.
  void Rebuild() {
    input.distance = distance;
    input.angleX = angleX;
    input.angleY = angleY;
    input.angleZ = angleZ;
    builder.RebuildObject(input, image, [this](const std::string& text) { statusLog.push_back(text); });
  }
  // The scan goes row by row from the top, so the pairs are ordered by y first and then by x.
  // Expected lists must follow that order: (229, 204) comes before (189, 229).
  std::vector<std::pair<int, int>> Lit() const {
    std::vector<std::pair<int, int>> lit;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x)
        if (image.Pixel(x, y) != tk::clBlack) lit.emplace_back(x, y);
    return lit;
  }
  tk::Color At(int x, int y) const { return image.Pixel(x, y); }
  // Returns the full path, ready for Entry. Writing the same name again replaces the content,
  // which the tests of changed files rely on.
  std::string Write(const std::string& name, const std::string& bytes) {
    WriteBytes(dir.File(name), bytes);
    return dir.File(name);
  }

  // Members are built in this order and destroyed in reverse, so the host exists before the bitmap
  // and outlives it, and the folder outlives the builder.
  tk::HeadlessHost host;
  TempDir dir;
  tk::Bitmap image;
  ItemList points, lines, groups;
  std::string distance = "1000";
  std::string angleX = "0";
  std::string angleY = "0";
  std::string angleZ = "0";
  ObjectImageInput input;
  // One builder serves all rebuilds of a test, so whatever it keeps from one rebuild is there at
  // the next. The tests that change files between rebuilds depend on this.
  ObjectImageBuilder builder;
  std::vector<std::string> statusLog;
};

TEST_F(SubProjectImageTest, PlacementTurnsAboutTheOriginThenMoves) {
  // (10, 0, 0) turned by 90 degrees about Z is (0, 10, 0), moved by 100 along X it
  // is (100, 10, 0): 10 pixels right of the centre in parallel projection.
  const std::string file = Write("sub.txt", ProjectFileBytes({"0| X=10| Y=0| Z=0| COL=clred"}, {}));
  // The order of turning and moving shows in the result: moved first, the point would be at (110,
  // 0, 0), and the turn would carry it to (0, 110, 0), 110 pixels right of the centre instead of
  // 10.
  groups.Append(Entry(file, 100, 0, 0, 0, 0, 90));
  Rebuild();
  EXPECT_EQ(Lit(), (std::vector<std::pair<int, int>>{{kCentre + 10, kCentre}}));
  EXPECT_EQ(At(kCentre + 10, kCentre), kRed);
  EXPECT_TRUE(statusLog.empty());
}

TEST_F(SubProjectImageTest, PlacedPointLiesWhereTheBaseViewDrawsItsModelPosition) {
  // (0, 10, 0) turned by 90 degrees about X is (0, 0, 10), then about Y (10, 0, 0);
  // moved by (0, 20, 30) it is (10, 20, 30). A base point there is covered exactly.
  const std::string file = Write("sub.txt", ProjectFileBytes({"0| X=0| Y=10| Z=0| COL=cllime"}, {}));
  // The order of the turns matters too. About Y first, (0, 10, 0) would stay where it is, and the
  // turn about X would then give (0, 0, 10), which ends at (0, 20, 40) after the move.
  groups.Append(Entry(file, 0, 20, 30, 90, 90, 0));
  points.Append("0| X=10| Y=20| Z=30| COL=clred");
  input.selectedPoint = -1;  // no ring around it
  // Perspective and three slanted angles make the pixel depend on X, Y and Z together; the plain
  // parallel view would hide an error in X.
  input.perspective = true;
  distance = "500";
  angleX = "30";
  angleY = "-40";
  angleZ = "50";
  Rebuild();
  const auto lit = Lit();
  // One lit pixel means that both points fall together; an error of a single pixel would light
  // two. Its lime colour shows that the placed point lies over the red base point.
  ASSERT_EQ(lit.size(), 1u);
  EXPECT_EQ(At(lit[0].first, lit[0].second), kLime);
}

TEST_F(SubProjectImageTest, TheSubProjectsOwnViewSettingsPlayNoPart) {
  // The stretch replaced below is 13 characters long: 1000, three zeros and three line ends of two
  // characters each, 4 + 3 + 6. The expected pixel is where Y=30 falls under the input's own view,
  // which stays parallel and unturned.
  std::string bytes = ProjectFileBytes({"0| X=10| Y=30| Z=0| COL=clred"}, {});
  // Its distance and angles, and its perspective flag after the segments.
  bytes.replace(bytes.find("1000\r\n0\r\n0\r\n0"), 13, "7\r\n90\r\n45\r\n-30");
  bytes.replace(bytes.find("true"), 4, "false");
  groups.Append(Entry(Write("sub.txt", bytes), 0, 0, 0, 0, 0, 0));
  Rebuild();
  EXPECT_EQ(Lit(), (std::vector<std::pair<int, int>>{{kCentre + 30, kCentre}}));
}

TEST_F(SubProjectImageTest, TheSameFileTwiceIsDrawnTwice) {
  const std::string file = Write("sub.txt", ProjectFileBytes({"0| X=0| Y=0| Z=0| COL=clred"}, {}));
  // Each entry has its own placement although the file is the same: the first moves the point 40
  // to the left, the second 25 up. A reading shared between them must not carry one placement into
  // the other.
  groups.Append(Entry(file, 0, -40, 0, 0, 0, 0));
  groups.Append(Entry(file, 0, 0, 25, 0, 0, 0));
  Rebuild();
  EXPECT_EQ(Lit(), (std::vector<std::pair<int, int>>{{kCentre, kCentre - 25}, {kCentre - 40, kCentre}}));
}

// A point at the origin and one 50 to the right, joined by a segment of segment
// number 0, which is the selected one, as point 0 is the selected point.
TEST_F(SubProjectImageTest, PointsThenSegmentsUnderTheirSwitchesInPenWidthOne) {
  const std::string file = Write("sub.txt", ProjectFileBytes({"0| X=0| Y=0| Z=0| COL=clred",
                                                              "1| X=0| Y=50| Z=0| COL=clblue"},
                                                             {"0| P1=0| P2=1| COL=cllime"}));
  groups.Append(Entry(file, 0, 0, 0, 0, 0, 0));
  std::vector<std::pair<int, int>> segment;
  // A line leaves out its end pixel: the segment from 229 to 279 lights 229 to 278, which is 50
  // pixels. Pixel 279 is lit only when point 1 is drawn, hence the one extra pair in "both".
  for (int x = kCentre; x < kCentre + 50; ++x) segment.emplace_back(x, kCentre);
  std::vector<std::pair<int, int>> both = segment;
  both.emplace_back(kCentre + 50, kCentre);
  const struct {
    bool showPoints, showLines;
    std::vector<std::pair<int, int>> lit;
    tk::Color atOrigin;
  } cases[] = {
      {true, true, both, kLime},  // the segment lies over the point
      {true, false, {{kCentre, kCentre}, {kCentre + 50, kCentre}}, kRed},
      {false, true, segment, kLime},
      {false, false, {}, tk::clBlack},
  };
  // The cases share one image and one builder, so each also shows that nothing of the case before
  // is left in the picture.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.showPoints) + std::to_string(c.showLines));
    input.showPoints = c.showPoints;
    input.showLines = c.showLines;
    Rebuild();
    EXPECT_EQ(Lit(), c.lit);  // no ring, no thick segment
    EXPECT_EQ(At(kCentre, kCentre), c.atOrigin);
    EXPECT_EQ(image.PenWidth(), 1);
  }
  EXPECT_TRUE(statusLog.empty());
}

TEST_F(SubProjectImageTest, ADeletedPointIsNotDrawn) {
  const std::string file =
      Write("sub.txt", ProjectFileBytes({"0| X=0| Y=10| Z=0| COL=clred", "", "2| X=0| Y=20| Z=0| COL=clred"},
                                        {"0| P1=0| P2=1| COL=cllime"}));
  groups.Append(Entry(file, 0, 0, 0, 0, 0, 0));
  // The selection has the number of the deleted point, which must bring neither a ring nor a
  // pixel. The segment to that point is dropped without a message, so only the two remaining
  // points are lit.
  input.selectedPoint = 1;
  Rebuild();
  EXPECT_EQ(Lit(), (std::vector<std::pair<int, int>>{{kCentre + 10, kCentre}, {kCentre + 20, kCentre}}));
  EXPECT_TRUE(statusLog.empty());
}

TEST_F(SubProjectImageTest, AnEntryThatCannotBeDrawnSaysSoAndTheNextAreDrawn) {
  const std::string good = ProjectFileBytes({"0| X=0| Y=0| Z=0| COL=clred"}, {});
  const std::string first = Write("first.txt", good);
  const std::string last = Write("last.txt", good);
  std::string blank = good;
  // The blank goes in before the first line end, directly behind the header, so the file no longer
  // counts as a project. The coordinate 0.5 below spoils the body instead; both end in message 20.
  blank.insert(blank.find("\r\n"), " ");
  std::string damaged = good;
  damaged.replace(damaged.find("X=0"), 3, "X=0.5");
  // The faulty entries would be placed 20 up, so a pixel drawn from one of them would show on row
  // 209, away from the good points on row 229. The entry with the bad G names a file that exists,
  // so only its values can be the reason for message 19.
  const struct {
    const char* name;
    std::string entry;
    std::string message;
  } cases[] = {
      {"missing file", Entry(dir.File("none.txt"), 0, 0, 20, 0, 0, 0), kMessage19},
      {"a folder", Entry(dir.Path().string(), 0, 0, 20, 0, 0, 0), kMessage19},
      {"values no whole numbers", dir.File("first.txt") + "| X=0| Y=0| Z=20| A=0| B=0| G=zero", kMessage19},
      {"header with a blank", Entry(Write("blank.txt", blank), 0, 0, 20, 0, 0, 0), kMessage20},
      {"damaged body", Entry(Write("damaged.txt", damaged), 0, 0, 20, 0, 0, 0), kMessage20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    groups.Assign({Entry(first, 0, -10, 0, 0, 0, 0), c.entry, Entry(last, 0, 10, 0, 0, 0, 0)});
    // The log collects over the cases, and each case expects exactly one message.
    statusLog.clear();
    Rebuild();
    EXPECT_EQ(statusLog, std::vector<std::string>{c.message});
    EXPECT_EQ(Lit(), (std::vector<std::pair<int, int>>{{kCentre - 10, kCentre}, {kCentre + 10, kCentre}}));
  }
}

TEST_F(SubProjectImageTest, AFileRenamedAwayAndBackIsReadAfreshEachTime) {
  const std::string file = Write("sub.txt", ProjectFileBytes({"0| X=0| Y=0| Z=0| COL=clred"}, {}));
  const std::string other = Write("other.txt", ProjectFileBytes({"0| X=0| Y=0| Z=0| COL=clblue"}, {}));
  // The file that goes away stands between two entries of another one, so its loss must not stop
  // or shift its neighbours. Red is the file that moves, blue the one that stays.
  groups.Assign({Entry(other, 0, -10, 0, 0, 0, 0), Entry(file, 0, 0, 0, 0, 0, 0), Entry(other, 0, 10, 0, 0, 0, 0)});
  Rebuild();
  EXPECT_EQ(Lit().size(), 3u);
  EXPECT_TRUE(statusLog.empty());

  std::filesystem::rename(file, file + ".away");
  Rebuild();
  EXPECT_EQ(statusLog, std::vector<std::string>{kMessage19});
  EXPECT_EQ(Lit(), (std::vector<std::pair<int, int>>{{kCentre - 10, kCentre}, {kCentre + 10, kCentre}}));

  // Renaming brings back the same file with its old modification time, so the failure of the last
  // rebuild must not stick to the path. The other file changes in the same step and must be seen
  // as well.
  std::filesystem::rename(file + ".away", file);
  WriteBytes(other, ProjectFileBytes({"0| X=0| Y=0| Z=5| COL=clblue"}, {}));
  statusLog.clear();
  Rebuild();
  EXPECT_TRUE(statusLog.empty());
  EXPECT_EQ(Lit(), (std::vector<std::pair<int, int>>{
                       {kCentre - 10, kCentre - 5}, {kCentre + 10, kCentre - 5}, {kCentre, kCentre}}));
  EXPECT_EQ(At(kCentre, kCentre), kRed);
}

// Such a file once ended the program at every rebuild: it was read whole first.
TEST_F(SubProjectImageTest, AFileLargerThanMemoryIsRefusedAsADamagedOne) {
  const std::string huge = HugeSparseProject(dir);
  SKIP_WITHOUT_HUGE_FILES(huge);
  const std::string good = Write("good.txt", ProjectFileBytes({"0| X=0| Y=0| Z=0| COL=clred"}, {}));
  groups.Assign({Entry(huge, 0, 0, 0, 0, 0, 0), Entry(good, 0, 10, 0, 0, 0, 0)});
  Rebuild();
  // The refusal is reported at each rebuild, not only when the file is first met, so the log holds
  // message 20 twice.
  Rebuild();
  EXPECT_EQ(statusLog, (std::vector<std::string>{kMessage20, kMessage20}));
  EXPECT_EQ(Lit(), (std::vector<std::pair<int, int>>{{kCentre + 10, kCentre}}));
}

// A kept reading is drawn only while the file stays as it was read.
TEST_F(SubProjectImageTest, AFileChangedBetweenTwoRebuildsIsSeenAtTheSecond) {
  const std::string file = Write("sub.txt", ProjectFileBytes({"0| X=0| Y=0| Z=1| COL=clred"}, {}));
  groups.Assign({Entry(file, 0, 0, 0, 0, 0, 0)});
  Rebuild();
  EXPECT_EQ(Lit(), (std::vector<std::pair<int, int>>{{kCentre, kCentre - 1}}));
  // In place and of the same size, right after the reading.
  std::fstream(file, std::ios::in | std::ios::out | std::ios::binary)
      .seekp(static_cast<std::streamoff>(ReadBytes(file).find("Z=1") + 2)) << '2';
  // The temporary stream is closed at the end of its statement, so the new digit is in the file by
  // now. It was written two characters behind the start of "Z=1", and the point must rise from one
  // pixel above the centre to two.
  Rebuild();
  EXPECT_EQ(Lit(), (std::vector<std::pair<int, int>>{{kCentre, kCentre - 2}}));
  WriteBytes(file, ProjectFileBytes({"0| X=0| Y=0| Z=30| COL=clred"}, {}));
  Rebuild();
  EXPECT_EQ(Lit(), (std::vector<std::pair<int, int>>{{kCentre, kCentre - 30}}));
  EXPECT_TRUE(statusLog.empty());
}

// The picture of a builder that keeps the sub-projects' layer from one rebuild to
// the next is the one a new builder draws, whatever changed in between; and the
// layer is drawn afresh only when something that decides it changed. The files are
// taken as settled at once, so that their readings are kept as well.
TEST_F(SubProjectImageTest, RebuildsOverTheKeptLayerDrawWhatARebuildFromNothingDraws) {
  // With no settling time the file's stamp alone decides whether a reading is kept.
  ObjectImageBuilder kept(std::chrono::nanoseconds(0));
  const std::string first = Write("first.txt", ProjectFileBytes({"0| X=0| Y=0| Z=0| COL=clred",
                                                                 "1| X=0| Y=60| Z=30| COL=clblue"},
                                                                {"0| P1=0| P2=1| COL=cllime"}));
  const std::string second = Write("second.txt", ProjectFileBytes({"0| X=20| Y=-40| Z=-70| COL=clyellow"}, {}));
  points.Assign({"0| X=0| Y=0| Z=0| COL=clwhite", "1| X=10| Y=80| Z=-20| COL=clfuchsia"});
  lines.Assign({"0| P1=0| P2=1| COL=claqua"});
  groups.Assign({Entry(first, 0, -50, 0, 0, 0, 0), Entry(first, 0, 30, 20, 0, 45, 10)});

  // The steps build on one another, so their order is part of the test; moving one changes what
  // the later ones start from. Base points, the selection and the axes leave the layer alone. With
  // the depth cue on, however, a new nearest base point makes it be drawn afresh.
  const struct {
    const char* name;
    std::function<void()> change;
    // Whether the layer's drawing count must stand still in this step. It is false for the first
    // rebuild, where there is no layer yet.
    bool layerKept;
  } steps[] = {
      {"first rebuild", [] {}, false},
      {"nothing changed", [] {}, true},
      {"a base point added", [&] { points.Append("2| X=0| Y=-20| Z=50| COL=clred"); }, true},
      {"another point selected", [&] { input.selectedPoint = 2; }, true},
      {"the axes", [&] { input.axisLines = true; }, true},
      {"an angle", [&] { angleY = "25"; }, false},
      {"perspective", [&] { input.perspective = true; }, false},
      {"the distance", [&] { distance = "300"; }, false},
      {"lines off", [&] { input.showLines = false; }, false},
      {"points off", [&] { input.showPoints = false; }, false},
      {"both on", [&] { input.showLines = input.showPoints = true; }, false},
      {"an entry moved", [&] { groups.Set(1, Entry(first, 0, 30, 20, 0, 45, 40)); }, false},
      {"an entry added", [&] { groups.Append(Entry(second, 0, 0, 0, 0, 0, 0)); }, false},
      {"its file rewritten",
       [&] { WriteBytes(second, ProjectFileBytes({"0| X=20| Y=-40| Z=-71| COL=clyellow"}, {})); }, false},
      {"its file gone", [&] { std::filesystem::rename(second, second + ".away"); }, false},
      {"still gone", [] {}, true},
      {"its file back", [&] { std::filesystem::rename(second + ".away", second); }, false},
      {"a point far off the image",
       [&] { WriteBytes(second, ProjectFileBytes({"0| X=20| Y=-40000| Z=-70| COL=clyellow"},
                                                 {})); }, false},
      {"the same", [] {}, true},
      {"a smaller image", [&] { image.SetSize(300, 200); }, false},
      {"enlarged", [&] { input.view.scale = 1.5; }, false},
      {"moved", [&] { input.view.panX = 17; }, false},
      {"the depth cue", [&] { input.view.depthCue = true; }, false},
      {"the same with the cue", [] {}, true},
      {"a base point nearer than all", [&] { points.Append("3| X=300| Y=0| Z=0| COL=clred"); }, false},
      {"stereo", [&] { input.view.stereo = true; }, false},
      {"the same in stereo", [] {}, true},
      {"one eye", [&] {
         input.view.stereo = false;
         input.view.eye = ImageView::Eye::Right;
       }, false},
      {"entries removed", [&] { groups.RemoveFrom(1); }, false},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    step.change();
    // This loop does not use the fixture's Rebuild, so the view texts changed by a step must be
    // handed over here.
    input.distance = distance;
    input.angleX = angleX;
    input.angleY = angleY;
    input.angleZ = angleZ;
    std::vector<std::string> keptLog, freshLog;
    const std::uint64_t layers = kept.SubProjectLayerDrawings();
    ASSERT_TRUE(kept.RebuildObject(input, image, [&](const std::string& text) { keptLog.push_back(text); }));
    EXPECT_EQ(kept.SubProjectLayerDrawings() == layers, step.layerKept);
    // Takes the size of the image as it is now, since one step shrinks it to 300 by 200.
    tk::Bitmap fresh(image.Width(), image.Height());
    PrepareObjectImage(fresh);
    // A temporary builder has nothing kept from earlier steps, so its picture and messages are the
    // measure for the other one.
    ObjectImageBuilder().RebuildObject(input, fresh, [&](const std::string& text) { freshLog.push_back(text); });
    // Messages must be repeated even when the layer is kept: in the step "still gone" nothing is
    // drawn afresh, yet the missing file has to be reported again.
    EXPECT_EQ(keptLog, freshLog);
    ASSERT_TRUE(std::equal(image.Bits(), image.Bits() + std::size_t(image.Width()) * image.Height(), fresh.Bits()));
  }
}

// A thousand entries naming one large file once kept a placed copy of it each.
TEST(SubProjectPlacements, ThoseKeptStayWithinTheirLimitAndTheDrawingIsTheSame) {
  TempDir dir;
  // The largest point count the format accepts; 20002 is refused as damaged.
  constexpr int kPoints = 20001;
  std::vector<std::string> items;
  // X stays within -100 to 99, Y within -85 to 84 and Z within -65 to 64. No point is then further
  // than about 147 from the origin, less than the 229 pixels from the centre to the edge, so every
  // turn leaves the points on the image.
  for (int n = 0; n < kPoints; ++n)
    items.push_back(std::to_string(n) + "| X=" + std::to_string(n % 200 - 100) + "| Y=" +
                    std::to_string(n % 170 - 85) + "| Z=" + std::to_string(n % 130 - 65) + "| COL=clred");
  WriteBytes(dir.File("large.txt"), ProjectFileBytes(items, {}));
  // Each entry turns the file its own way.
  constexpr int kEntries = SubProjectBuffers::kKeptPlacedBytes / (kPoints * sizeof(TPoint3D)) + 20;
  ItemList groups;
  // Entry 5, for example, is turned by 5, 10 and 15 degrees, so it cannot use its neighbour's
  // placed points. There are 20 entries more than the limit has room for, so some must be drawn
  // without a kept copy.
  for (int e = 0; e < kEntries; ++e) groups.Append(Entry(dir.File("large.txt"), 0, 0, 0, e, 2 * e, 3 * e));

  std::vector<TPoint3D> placed(kPoints);
  std::vector<TPoint2D> screen(kPoints);
  std::vector<PixelPoint> pixels(kPoints);
  const SubProjectWork work{placed, screen, pixels};
  // Writes the projection of point i to place i, so both spans must run in step and the second
  // must be at least as long as the first.
  const ProjectPlacedPoints parallel = [](std::span<TPoint3D> points, std::span<TPoint2D> projected) {
    for (std::size_t i = 0; i < points.size(); ++i) projected[i] = ProjectParallel(kSize, kSize, points[i]);
  };
  // The measure is drawn entry by entry without any SubProjectBuffers, so no kept placement can
  // have a part in it.
  tk::Bitmap expected(kSize, kSize);
  expected.FillRect(0, 0, kSize, kSize);
  SubProject subProject;
  ASSERT_EQ(ReadSubProject(dir.File("large.txt"), subProject), SubProjectStatus::Ok);
  for (int e = 0; e < kEntries; ++e)
    DrawSubProject(subProject, *ParseGroupEntry(groups.Get(e)), work, parallel, true, false, expected);

  // Lives through both drawings: the first fills it, the second finds the placements that were
  // kept. The image is new each time, so equal pixels cannot be left over from the first round.
  SubProjectBuffers buffers;
  for (const char* drawing : {"first drawing", "second drawing"}) {
    SCOPED_TRACE(drawing);
    tk::Bitmap image(kSize, kSize);
    image.FillRect(0, 0, kSize, kSize);
    DrawGroupedProjects(groups, buffers, work, parallel, true, false, image, {});
    ASSERT_TRUE(std::equal(image.Bits(), image.Bits() + kSize * kSize, expected.Bits()));
    std::size_t keptBytes = 0;
    // Counts the capacity and not the size, because that is the memory a vector really holds.
    for (const SubProjectBuffers::Placed& entry : buffers.placed) keptBytes += entry.points.capacity() * sizeof(TPoint3D);
    EXPECT_LE(keptBytes, SubProjectBuffers::kKeptPlacedBytes);
    // Without this lower bound, a version that keeps nothing at all would pass the test.
    EXPECT_GT(keptBytes, SubProjectBuffers::kKeptPlacedBytes / 2) << "the first entries keep theirs";
  }
}

}  // namespace
