// The points and segments of an OBJ file appended to a model: the same items, flags
// and kept numbers as appending each point and segment through the model's own
// operations and reading the numbers back from the texts, for every file of the
// reader's corpus and for the largest model; in the window, one step of the history.
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "bench/LargestObj.h"
#include "model/Colors.h"
#include "model/ModelOperations.h"
#include "project/FileReading.h"
#include "project/ObjImport.h"
#include "project/ObjReader.h"
#include "project/ObjText.h"
#include "tests/ProgramFixture.h"
#include "tests/ProjectFileTestSupport.h"
#include "ui/ObjScale.h"

namespace {

// The import as the constructors append: a point and a segment at a time, each text
// read back by the numbers kept beside the list.
void AppendThroughTheModel(WireModel& model, const ObjReadResult& file, const std::vector<WholePoint>& points) {
  // The count is taken before the loop lengthens the list. Segments of the file number its
  // vertices from 0, so this offset turns them into point numbers of the model: with two items
  // already there, the segment (0, 1) becomes P1=2, P2=3.
  const int first = model.PointList.Count();
  for (std::size_t i = 0; i < points.size(); ++i)
    AppendPoint(model, {double(points[i].x), double(points[i].y), double(points[i].z)},
                ColorNameAt(VertexColor(file.model.vertices[i], file.materialColors)));
  // The segments come after all the points, since their ends are the numbers those points have
  // just been given.
  for (const ObjModel::Segment& segment : file.model.segments)
    AppendSegment(model, first + segment.first, first + segment.second,
                  ColorNameAt(MaterialColor(segment.material, file.materialColors)));
}

// Entries are flattened into arrays that compare as a whole. A point has five values for four
// places, so the colour and the reading share the last: the reading is moved above the low 32
// bits, and colour 255 with reading 1 gives 4294967296 + 255. A difference in either one therefore
// shows.
std::vector<std::array<std::int64_t, 4>> Fields(const KeptPoints& kept) {
  std::vector<std::array<std::int64_t, 4>> fields;
  for (const KeptPoint& p : kept.Entries()) fields.push_back({p.x, p.y, p.z, p.color + (std::int64_t{int(p.reading)} << 32)});
  return fields;
}
// A segment has just four values, so each gets its own place and nothing is packed.
std::vector<std::array<std::int64_t, 4>> Fields(const KeptLines& kept) {
  std::vector<std::array<std::int64_t, 4>> fields;
  for (const KeptLine& l : kept.Entries()) fields.push_back({l.p1, l.p2, l.color, int(l.reading)});
  return fields;
}

// Reads the texts afresh into a second set of numbers and compares, so kept numbers that have
// drifted from their own list are caught.
template <class Entry>
void ExpectKeptAsRead(const KeptNumbers<Entry>& kept, const ItemList& list) {
  KeptNumbers<Entry> read;
  read.ReadAll(list);
  EXPECT_EQ(Fields(kept), Fields(read));
}

// The kept numbers of the two models are not compared with each other. Each kept set of the model
// is checked against its own texts, and those texts are checked against the expected ones, which
// ties them together.
void ExpectSameModel(const WireModel& model, const WireModel& expected) {
  EXPECT_EQ(model.PointList.Items(), expected.PointList.Items());
  EXPECT_EQ(model.LineList.Items(), expected.LineList.Items());
  for (int n = 0; n < kNumberCount; ++n) {
    // An assertion, not an expectation: the first wrong flag ends the comparison and names its
    // number, where a shifted range could otherwise report a failure for thousands of numbers.
    ASSERT_EQ(model.PointUsed.Get(n), expected.PointUsed.Get(n)) << n;
    ASSERT_EQ(model.LineUsed.Get(n), expected.LineUsed.Get(n)) << n;
  }
  ExpectKeptAsRead(model.keptPoints, model.PointList);
  ExpectKeptAsRead(model.keptLines, model.LineList);
}

// A model with a point, a deleted number and a segment already, as a project has.
void FillProject(WireModel& model) {
  // The empty text is the deleted point 1. It still occupies its place in the list, so the next
  // point appended is number 2, while its flag stays unset.
  model.PointList.Assign({"0| X=1| Y=2| Z=3| COL=clred", ""});
  model.PointUsed.Set(0, true);
  model.LineList.Assign({"0| P1=0| P2=0| COL=clblue"});
  model.LineUsed.Set(0, true);
}

// The directory gives its files in no fixed order. The tests don't depend on it, as each file is
// imported into models of its own. A missing directory throws and so fails the test.
std::vector<std::filesystem::path> ObjFiles() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(ORVANTA_SOURCE_DIR) + "/fuzz/corpus/obj_reader"))
    files.push_back(entry.path());
  return files;
}

TEST(ObjImport, GivesTheItemsAndNumbersOfAppendingPointAndSegmentAtATime) {
  TempDir dir;
  WriteBytes(dir.File("largest.obj"), LargestObjText());
  std::vector<std::filesystem::path> files = ObjFiles();
  files.push_back(dir.File("largest.obj"));
  int imported = 0;
  for (const std::filesystem::path& path : files) {
    SCOPED_TRACE(path.filename().string());
    // The limits are the room left by FillProject, which takes two point numbers and one segment
    // number.
    const ObjReadResult file = ReadObjFile(path.string(), kNumberCount - 2, kNumberCount - 1);
    // The corpus also has files the reader refuses. They are passed over here, and the count at
    // the end makes sure that not everything was.
    if (file.status != ObjReadResult::Status::Ok) continue;
    for (const ObjPlacement placement : {ObjPlacement::AsInFile, ObjPlacement::AtOrigin}) {
      const double scale = SuggestedScale(file.model);
      std::vector<WholePoint> points;
      // Vertices that can't be placed at this scale leave nothing to compare, but the other
      // placement of the same file is still tried.
      if (ScaleVertices(file.model, scale, placement, points).error != ObjError::None) continue;
      // Both models start from the same contents, so a difference can come only from the way the
      // file was added.
      WireModel model, expected;
      FillProject(model);
      FillProject(expected);
      ASSERT_EQ(ImportObjModel(model, file, scale, placement).error, ObjError::None);
      AppendThroughTheModel(expected, file, points);
      ExpectSameModel(model, expected);
      ++imported;
    }
  }
  // A file counts once for each placement, so three files imported both ways are enough for 6.
  EXPECT_GE(imported, 6) << "the corpus and the largest model give files to import";
}

TEST(ObjImport, RefusesWholeWhatLeavesTheWholeNumbersOrHasNoRoom) {
  ObjReadResult file;
  // At scale 1 the x of 3e9 is above 2147483647, the largest 32-bit whole number; at 1e-9 it
  // becomes 3 and fits.
  ASSERT_EQ(ParseObj("v 0 0 0\nv 3e9 0 0\nl 1 2\n", kNumberCount, kNumberCount, file.model).error, ObjError::None);
  const struct {
    double scale;
    int pointsBefore;  // the points the project has already
    ObjError error;
  } cases[] = {
      {1, 2, ObjError::OutOfRange},
      {1e-9, kNumberCount - 1, ObjError::TooManyPoints},
      {1e-9, kNumberCount - 2, ObjError::None},
  };
  // The file brings two points. With kNumberCount - 1 taken there is room for one and the import
  // is refused; with kNumberCount - 2 taken they fit exactly.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pointsBefore);
    WireModel model;
    // This gives two points already, so the first case appends none and the others fill up to the
    // number they name.
    FillProject(model);
    while (model.PointList.Count() < c.pointsBefore) AppendPoint(model, {0, 0, 0}, "clred");
    // Copies, not references: they must hold the lists as they were before the import.
    const std::vector<std::string> points = model.PointList.Items(), lines = model.LineList.Items();
    EXPECT_EQ(ImportObjModel(model, file, c.scale, ObjPlacement::AsInFile).error, c.error);
    if (c.error == ObjError::None) continue;
    EXPECT_EQ(model.PointList.Items(), points);
    EXPECT_EQ(model.LineList.Items(), lines);
  }
}

// Every edge once, in the order of its first appearance, whatever its direction.
TEST(ObjImport, EachEdgeOfRandomPolylinesIsOneSegmentInTheOrderItIsFirstMet) {
  std::mt19937 random(31);
  // OBJ files number vertices from 1. A polyline of length 1 has no edge and must add none.
  std::uniform_int_distribution<int> vertex(1, 300), length(1, 9);
  std::string text;
  for (int i = 0; i < 300; ++i) text += "v " + std::to_string(i) + " 0 0\n";
  std::set<std::pair<int, int>> met;
  std::vector<std::pair<int, int>> expected;
  for (int i = 0; i < 3000; ++i) {
    text += "l";
    // No vertex has the number 0, so it marks the start of a polyline, where there is nothing to
    // join to yet.
    int previous = 0;
    for (int k = length(random); k > 0; --k) {
      const int next = vertex(random);
      text += " " + std::to_string(next);
      // The set holds each edge with its smaller end first, so 5-3 and 3-5 are one key, while the
      // expected list keeps the direction first met, counted from 0. The line "l 5 3 5 5" adds
      // just (4, 2): the way back is a repeat, and 5-5 joins a vertex to itself.
      if (previous != 0 && previous != next && met.insert(std::minmax(previous, next)).second)
        expected.emplace_back(previous - 1, next - 1);
      previous = next;
    }
    text += "\n";
  }
  ObjModel model;
  ASSERT_EQ(ParseObj(text, kNumberCount, kNumberCount, model).error, ObjError::None);
  std::vector<std::pair<int, int>> segments;
  for (const ObjModel::Segment& segment : model.segments) segments.emplace_back(segment.first, segment.second);
  EXPECT_EQ(segments, expected);
}

// Plain decimals are read by a shortcut: it gives the very double of the general
// reading, or leaves the text to it.
TEST(ObjImport, ReadsEveryDecimalAsTheGeneralReadingDoes) {
  // The list covers signed zeros, bare dots and signs, exponents, the ends of the double range and
  // 9007199254740993, which is 2^53 + 1 and the first whole number a double can't hold.
  std::vector<std::string> texts = {"0",     "-0",   "-0.000000", "1.",     ".5",     "-.5",  "000123.4500",
                                    "0.1",   "0.3",  "9007199254740992", "9007199254740993", "123456789012345678.9",
                                    "1.2345678901234567890123", "0.0000000000000000000001", "1e5", "1E-3", "-",
                                    ".",     "1..2", "--1",       "1-",     "0x10",   "inf",  "nan", "",
                                    "4.9e-324", "2.2250738585072014e-308", "1.7976931348623157e308", "1e309"};
  std::mt19937_64 random(1251);
  for (int i = 0; i < 100000; ++i) {
    const int digits = static_cast<int>(random() % 20) + 1;
    std::string text = random() % 2 ? "-" : "";
    for (int k = 0; k < digits; ++k) text += static_cast<char>('0' + random() % 10);
    // The offset from the end is 0 to digits - 1, so at least one digit stays before the dot:
    // "123" may become "123.", "12.3" or "1.23".
    text.insert(text.size() - static_cast<std::size_t>(random() % digits), ".");
    texts.push_back(text);
  }
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    double general = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), general);
    // The whole text has to be consumed: "1..2" stops after "1." and counts as unreadable.
    const bool readable = error == std::errc() && end == text.data() + text.size();
    double shortcut = 0;
    if (ReadPlainDecimal(text, shortcut)) {
      ASSERT_TRUE(readable);
      // Equality alone would let -0 pass for 0, so the signs are compared as well.
      ASSERT_EQ(std::signbit(shortcut), std::signbit(general));
      ASSERT_EQ(shortcut, general);
    }
    const std::optional<double> read = ReadObjNumber(text);
    // "inf" and "nan" are readable to from_chars, hence the check for a finite value.
    if (readable && std::isfinite(general)) {
      ASSERT_TRUE(read);
      ASSERT_EQ(*read, general);
    }
  }
}

class ObjImportInTheWindow : public ProgramFixture {};

// "Импорт из OBJ..." of the largest model: the items and numbers of appending point
// and segment at a time, taken back whole and done again whole.
TEST_F(ObjImportInTheWindow, TheLargestModelIsOneStepOfTheHistory) {
  TempDir dir;
  WriteBytes(dir.File("largest.obj"), LargestObjText());
  NewProject();
  // Both answers are set before the command is chosen, because the dialogs are opened and answered
  // while Choose runs.
  host.AnswerModal("TForm14", [this](tk::Form& form) { Click(static_cast<TForm14&>(form).Button1); });
  host.AnswerFileDialog = [&](tk::FileDialog&) { return std::optional<std::string>(dir.File("largest.obj")); };
  Choose("N67");

  // The project is new and empty, so the full limits apply here, and vertex 0 of the file becomes
  // point 0.
  const ObjReadResult file = ReadObjFile(dir.File("largest.obj"), kNumberCount, kNumberCount);
  std::vector<WholePoint> points;
  // The form is confirmed without changing anything in it, so the comparison also pins the
  // suggested scale and the placement at the origin as what it starts with.
  ASSERT_EQ(ScaleVertices(file.model, SuggestedScale(file.model), ObjPlacement::AtOrigin, points).error,
            ObjError::None);
  WireModel expected;
  AppendThroughTheModel(expected, file, points);
  ExpectSameModel(Main().model, expected);
  EXPECT_EQ(Main().StatusText(), "Импорт из OBJ произошёл успешно: добавлено точек 20001, отрезков " +
                                     std::to_string(file.model.segments.size()));

  ASSERT_TRUE(host.ShortCut(Main(), "Ctrl+Z"));
  // One undo has to lead back to an empty model. Had the import been recorded as several steps,
  // part of it would still be there.
  ExpectSameModel(Main().model, WireModel{});
  ASSERT_TRUE(host.ShortCut(Main(), "Ctrl+Y"));
  ExpectSameModel(Main().model, expected);
}

}  // namespace
