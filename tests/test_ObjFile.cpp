// The OBJ reader and writer: what a file gives to a project, what is refused and
// where, the materials beside it, and the text written for a model.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/Colors.h"
#include "model/Model.h"
#include "project/ObjReader.h"
#include "project/ObjWriter.h"
#include "tests/ProjectFileTestSupport.h"
#include "ui/FileMessages.h"

namespace {

// Colours are compared as indices, the form in which the reader stores them and the writer takes
// them.
int Color(const char* name) { return ColorIndexByValue(ColorByName(name)); }

// The segments as unordered pairs of vertex indices.
std::set<std::pair<int, int>> Edges(const ObjModel& model) {
  // The smaller index goes first and the set drops repeats, so neither the direction nor a double
  // shows here. A test that cares about either must look at `segments` itself.
  std::set<std::pair<int, int>> edges;
  for (const ObjModel::Segment& s : model.segments) edges.insert({std::min(s.first, s.second), std::max(s.first, s.second)});
  return edges;
}

ObjModel Parsed(std::string_view text) {
  ObjModel model;
  const ObjProblem problem = ParseObj(text, kNumberCount, kNumberCount, model);
  // An expectation and not an assertion, since an assertion would return without a value. On
  // failure the message is printed and the test goes on with what was read.
  EXPECT_EQ(problem.error, ObjError::None) << ObjProblemMessage(problem);
  return model;
}

constexpr std::string_view kCube =
    "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nv 0 0 1\nv 1 0 1\nv 1 1 1\nv 0 1 1\n"
    "f 1 2 3 4\nf 8 7 6 5\nf 1 2 6 5\nf 2 3 7 6\nf 3 4 8 7\nf 4 1 5 8\n";

TEST(ObjReader, TheFacesOfACubeGiveItsTwelveEdgesOnce) {
  const ObjModel cube = Parsed(kCube);
  ASSERT_EQ(cube.vertices.size(), 8u);
  // The number is checked apart from the set, because Edges would hide an edge stored twice.
  EXPECT_EQ(cube.segments.size(), 12u);
  EXPECT_EQ(Edges(cube), (std::set<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 3}, {0, 3}, {4, 5}, {5, 6}, {6, 7},
                                                         {4, 7}, {1, 5}, {0, 4}, {2, 6}, {3, 7}}));
}

TEST(ObjReader, ReadsTheStatementsOfAWireframe) {
  const struct {
    const char* name;
    const char* text;
    // The expected pairs count from 0 while the text counts from 1. A negative index is resolved
    // where it stands: with three vertices read, `l -3 -1` is {0, 2}; after the fourth, `l -1 1`
    // is {0, 3}.
    std::set<std::pair<int, int>> edges;
  } cases[] = {
      {"a polyline joins each consecutive pair", "v 0 0 0\nv 1 0 0\nv 2 0 0\nv 3 0 0\nl 1 2 3 4\n",
       {{0, 1}, {1, 2}, {2, 3}}},
      {"negative indices count back from the last vertex read", "v 0 0 0\nv 1 0 0\nv 2 0 0\nl -3 -1\nv 3 0 0\nl -1 1\n",
       {{0, 2}, {0, 3}}},
      {"the four forms of a face vertex", "v 0 0 0\nv 1 0 0\nv 2 0 0\nv 3 0 0\nvt 0 0\nvn 0 0 1\nf 1 2/1 3//1 4/1/1\n",
       {{0, 1}, {1, 2}, {2, 3}, {0, 3}}},
      {"a polyline may use the texture form", "v 0 0 0\nv 1 0 0\nl 1/1 2/1\n", {{0, 1}}},
      {"an edge met twice, either way round, is one segment", "v 0 0 0\nv 1 0 0\nl 1 2\nl 2 1\nf 1 2 1\n", {{0, 1}}},
      {"an edge from a vertex to itself is none", "v 0 0 0\nv 1 0 0\nl 1 1 2\nf 2\n", {{0, 1}}},
      {"points and other statements add no segments",
       "mtllib a.mtl\no thing\ng part\ns off\nv 0 0 0\nv 1 0 0\nvp 0.5\np 1 2\ncurv 0 1 1 2\n", {}},
      {"comments, blank lines and CR LF line ends", "# a comment\r\n\r\nv 0 0 0 # here\r\nv 1 0 0\r\n  l 1 2 # too\r\n",
       {{0, 1}}},
      {"a backslash continues a line", "v 0 0 0\nv 1 \\\n 0 0\nl 1 \\  \r\n 2\n", {{0, 1}}},
      {"a byte order mark before the first statement", "\xEF\xBB\xBFv 0 0 0\nv 1 0 0\nl 1 2\n", {{0, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Edges(Parsed(c.text)), c.edges);
  }
}

TEST(ObjReader, ReadsCoordinatesWithAWeightOrAColourAfterThem) {
  // The count of numbers decides: a fourth alone is the weight, and three after the coordinates
  // are a colour. The fourth vertex has no exact colour of ours and gets the nearest one. In the
  // fifth, 2, -1 and 9 are held at 1, 0 and 1, which is fuchsia.
  const ObjModel model = Parsed("v 1.5 -2e2 +.25\nv 1 2 3 0.5\nv 0 0 0 1 0 0\nv 0 0 0 0.6 0.63 0.63\nv 0 0 0 2 -1 9\n");
  ASSERT_EQ(model.vertices.size(), 5u);
  EXPECT_DOUBLE_EQ(model.vertices[0].position.X, 1.5);
  EXPECT_DOUBLE_EQ(model.vertices[0].position.Y, -200);
  EXPECT_DOUBLE_EQ(model.vertices[0].position.Z, 0.25);
  // The weight is left out of a wireframe's coordinates.
  EXPECT_DOUBLE_EQ(model.vertices[1].position.Z, 3);
  // A weight must not be taken for the beginning of a colour.
  EXPECT_EQ(model.vertices[1].ownColor, ObjModel::kNoColor);
  EXPECT_EQ(model.vertices[2].ownColor, Color("clred"));
  EXPECT_EQ(model.vertices[3].ownColor, Color("clmedgray"));
  // Channels beyond 0 .. 1 are held at its ends.
  EXPECT_EQ(model.vertices[4].ownColor, Color("clfuchsia"));
  // Lines are counted from 1, so the third vertex carries 3, the number that a later error message
  // names.
  EXPECT_EQ(model.vertices[2].line, 3);
}

TEST(ObjReader, GivesEachStatementTheColourOfItsMaterial) {
  TempDir dir;
  // The name with a space must be taken whole. `Kd 0.5` stands for all three channels, and the
  // spectral form gives no colour that can be used. The second "dark blue", a white one, must not
  // replace the first.
  WriteBytes(dir.File("m.mtl"),
             "newmtl dark blue\nKd 0.1 0.1 0.45\nnewmtl grey\nKd 0.5\nnewmtl spectral\nKd spectral x.rfl\n"
             "newmtl dark blue\nKd 1 1 1\n");
  // The last vertex has a colour of its own, 0 1 0. The material "nowhere" is defined in no
  // library and is used for a point alone, so it has no segment in the list below.
  WriteBytes(dir.File("m.obj"),
             "mtllib m.mtl\nv 0 0 0\nv 1 0 0\nv 2 0 0\nv 3 0 0\nv 4 0 0 0 1 0\nl 1 2\nusemtl ClRed\nl 2 3\n"
             "usemtl dark blue\nl 3 4\nusemtl grey\nl 4 5\nusemtl spectral\nl 5 1\nusemtl nowhere\np 1\n"
             "usemtl\nl 1 3\n");
  const ObjReadResult file = ReadObjFile(dir.File("m.obj"), kNumberCount, kNumberCount);
  ASSERT_EQ(file.status, ObjReadResult::Status::Ok);
  std::vector<int> segmentColors;
  // A segment holds just its material; the colour is looked up afterwards in the table made from
  // the libraries.
  for (const ObjModel::Segment& s : file.model.segments) segmentColors.push_back(MaterialColor(s.material, file.materialColors));
  // Before any usemtl and after an empty one: white; a colour name of ours in any letter case;
  // the first definition of a material, its Kd's nearest colour; a material without Kd: white.
  EXPECT_EQ(segmentColors, (std::vector{Color("clwhite"), Color("clred"), Color("clnavy"), Color("clgray"),
                                        Color("clwhite"), Color("clwhite")}));
  // A vertex takes the material of the first statement that names it, unless it has its own colour.
  std::vector<int> vertexColors;
  // Vertex 1 is white from `l 1 2`, before any material, and the later `p 1` does not change that.
  // Vertex 3 is first named under ClRed and vertex 4 under "dark blue", and the fifth keeps its
  // own lime.
  for (const ObjModel::Vertex& v : file.model.vertices) vertexColors.push_back(VertexColor(v, file.materialColors));
  EXPECT_EQ(vertexColors,
            (std::vector{Color("clwhite"), Color("clwhite"), Color("clred"), Color("clnavy"), Color("cllime")}));
  EXPECT_EQ(file.libraryPaths, std::vector{dir.File("m.mtl")});
}

TEST(ObjReader, ReadsMaterialsOnlyBesideTheFile) {
  TempDir dir;
  std::filesystem::create_directory(dir.Path() / "sub");
  // The three libraries define the same material in different colours, so the resulting colour
  // tells which of them was read. Red lies one folder above the OBJ file and must never appear.
  WriteBytes(dir.File("red.mtl"), "newmtl a\nKd 1 0 0\n");
  WriteBytes(dir.File("sub/blue.mtl"), "newmtl a\nKd 0 0 1\n");
  WriteBytes(dir.File("sub/model.mtl"), "newmtl a\nKd 0 1 0\n");
  const std::string objText = "v 0 0 0\nv 1 0 0\nusemtl a\nl 1 2\n";
  // Writes the OBJ file anew with the given first line, so the calls differ in their mtllib
  // statement alone.
  auto colorOf = [&](const std::string& header) {
    WriteBytes(dir.File("sub/model.obj"), header + objText);
    const ObjReadResult file = ReadObjFile(dir.File("sub/model.obj"), kNumberCount, kNumberCount);
    EXPECT_EQ(file.status, ObjReadResult::Status::Ok);
    return MaterialColor(file.model.segments.at(0).material, file.materialColors);
  };
  EXPECT_EQ(colorOf("mtllib blue.mtl\n"), Color("clblue"));
  // A folder in the name is not followed: only the file's name counts, beside the OBJ file.
  EXPECT_EQ(colorOf("mtllib ../red.mtl\n"), Color("clwhite"));
  // The folder part is dropped and blue.mtl is found beside the OBJ file. For ../red.mtl the same
  // rule looks for sub/red.mtl, which does not exist, hence white.
  EXPECT_EQ(colorOf("mtllib /elsewhere/blue.mtl\n"), Color("clblue"));
  // Without mtllib, the .mtl of the OBJ file's own name.
  EXPECT_EQ(colorOf(""), Color("cllime"));
  // A library that is named but missing does not bring in model.mtl in its place, or the colour
  // would be lime.
  EXPECT_EQ(colorOf("mtllib missing.mtl\n"), Color("clwhite"));
}

TEST(ObjReader, RefusesAFileAtTheLineAtFault) {
  const struct {
    const char* text;
    ObjError error;
    int line;
    const char* token;
  } cases[] = {
      {"v 0 0 0\nv 1 x 0\n", ObjError::BadNumber, 2, "x"},
      {"v 0 0 0\nv 1 nan 0\n", ObjError::BadNumber, 2, "nan"},
      {"v 1e999 0 0\n", ObjError::BadNumber, 1, "1e999"},
      {"v 0 0\n", ObjError::BadVertex, 1, "0"},
      {"v 0 0 0 1 1\n", ObjError::BadVertex, 1, "1"},
      {"v 0 0 0\nv 1 0 0\nl 1 0\n", ObjError::BadIndex, 3, "0"},
      {"v 0 0 0\nv 1 0 0\nl 1 3\n", ObjError::BadIndex, 3, "3"},
      // Beyond 64 bits an index is still a number, one that names no vertex.
      {"v 0 0 0\nv 1 0 0\nl 1 99999999999999999999\n", ObjError::BadIndex, 3, "99999999999999999999"},
      {"v 0 0 0\nv 1 0 0\nl 1 -99999999999999999999\n", ObjError::BadIndex, 3, "-99999999999999999999"},
      {"v 0 0 0\nv 1 0 0\n\nf 1 -3 2\n", ObjError::BadIndex, 4, "-3"},
      // A vertex is named only after it is read.
      {"v 0 0 0\nl 1 2\nv 1 0 0\n", ObjError::BadIndex, 2, "2"},
      {"v 0 0 0\nv 1 0 0\np 1.5\n", ObjError::BadNumber, 3, "1.5"},
      {"v 0 0 0\nv 1 0 0\nf 1/x 2\n", ObjError::BadNumber, 3, "1/x"},
      // A continued statement is counted at its first line.
      {"v 0 0 0\nv 1 \\\n0 0\nl 1 \\\n 2 \\\n 9\n", ObjError::BadIndex, 4, "9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ObjModel model;
    const ObjProblem problem = ParseObj(c.text, kNumberCount, kNumberCount, model);
    EXPECT_EQ(problem.error, c.error);
    EXPECT_EQ(problem.line, c.line);
    EXPECT_EQ(problem.token, c.token);
  }
}

// Only a number that cannot be read or is not finite is bad: one too small for a
// double is as close to 0 as a double comes.
TEST(ObjReader, ReadsANumberTooSmallForADoubleAsZero) {
  const ObjModel model = Parsed("v 1e-400 -1e-400 0.0001e-320\nv 1e-99999999999999999999 5e-324 -0.1e-323\n");
  ASSERT_EQ(model.vertices.size(), 2u);
  for (const ObjModel::Vertex& vertex : model.vertices)
    for (double coordinate : {vertex.position.X, vertex.position.Y, vertex.position.Z})
      EXPECT_LT(std::abs(coordinate), 1e-320);
  EXPECT_GT(model.vertices[1].position.Y, 0) << "the smallest double there is";
  ObjModel refused;
  EXPECT_EQ(ParseObj("v 1e400 0 0\n", kNumberCount, kNumberCount, refused).error, ObjError::BadNumber);
  EXPECT_EQ(ParseObj("v 0 -12e99999999999999 0\n", kNumberCount, kNumberCount, refused).error, ObjError::BadNumber);
}

// A "#" after a blank begins a comment, after a tab as well as after a space, also
// behind a name that may hold blanks.
TEST(ObjReader, ACommentEndsANameAfterATabAsAfterASpace) {
  TempDir dir;
  WriteBytes(dir.File("m.mtl"), "newmtl deep sea\t# a blue\nKd 0 0 1\nnewmtl a#b # c\nKd 0 1 0\n");
  WriteBytes(dir.File("m.obj"),
             "mtllib m.mtl\t# the materials\nv 0 0 0\nv 1 0 0\nv 2 0 0\nv 3 0 0\n"
             "usemtl clred\t# red\nl 1 2\nusemtl deep sea\t\t#\nl 2 3\nusemtl a#b\t#\tc\nl 3 4\n");
  const ObjReadResult file = ReadObjFile(dir.File("m.obj"), kNumberCount, kNumberCount);
  ASSERT_EQ(file.status, ObjReadResult::Status::Ok);
  EXPECT_EQ(file.model.libraries, std::vector<std::string>{"m.mtl"});
  EXPECT_EQ(file.model.materials, (std::vector<std::string>{"clred", "deep sea", "a#b"}));
  std::vector<int> colors;
  for (const ObjModel::Segment& s : file.model.segments) colors.push_back(MaterialColor(s.material, file.materialColors));
  EXPECT_EQ(colors, (std::vector{Color("clred"), Color("clblue"), Color("cllime")}));
}

// Each of many materials, named in the file and defined in its library, keeps its
// own colour; the first definition of a name counts.
TEST(ObjReader, ManyMaterialsEachKeepTheirColour) {
  constexpr int kNames = 20000;
  TempDir dir;
  std::string mtl, obj = "mtllib m.mtl\nv 0 0 0\nv 1 0 0\n";
  for (int i = 0; i < kNames; ++i) {
    const std::string name = "material " + std::to_string(i);
    mtl += "newmtl " + name + (i % 2 ? "\nKd 1 0 0\n" : "\nKd 0 0 1\n");
    obj += "usemtl " + name + "\np 1\n";
  }
  mtl += "newmtl material 1\nKd 0 1 0\n";
  obj += "usemtl material 1\nl 1 2\nusemtl material 2\nl 2 1\n";
  WriteBytes(dir.File("m.mtl"), mtl);
  WriteBytes(dir.File("m.obj"), obj);
  const ObjReadResult file = ReadObjFile(dir.File("m.obj"), kNumberCount, kNumberCount);
  ASSERT_EQ(file.status, ObjReadResult::Status::Ok);
  ASSERT_EQ(file.model.materials.size(), static_cast<std::size_t>(kNames));
  EXPECT_EQ(file.materialColors[0], Color("clblue"));
  EXPECT_EQ(file.materialColors[kNames - 1], Color("clred"));
  ASSERT_EQ(file.model.segments.size(), 1u);
  EXPECT_EQ(MaterialColor(file.model.segments[0].material, file.materialColors), Color("clred"));
}

// A token is quoted by its first 64 characters: a huge one in a file gives a message of a line.
TEST(ObjReader, AHugeTokenIsQuotedByItsFirstCharacters) {
  const std::string huge = "1" + std::string(100000, 'x');
  ObjModel model;
  const ObjProblem problem = ParseObj("v 0 " + huge + " 0\n", kNumberCount, kNumberCount, model);
  EXPECT_EQ(problem.error, ObjError::BadNumber);
  EXPECT_EQ(problem.token, huge.substr(0, 64) + "…");
  EXPECT_EQ(ObjProblemMessage(problem),
            "Импорт из OBJ невозможен: строка 1: неверная запись числа \"" + huge.substr(0, 64) + "…\".");
  const std::string index = "l 1 " + std::string(100, '9') + "\n";
  EXPECT_EQ(ParseObj("v 0 0 0\n" + index, kNumberCount, kNumberCount, model).token, std::string(64, '9') + "…");
}

TEST(ObjReader, RefusesMorePointsOrSegmentsThanTheProjectHasRoomFor) {
  ObjModel model;
  ObjProblem problem = ParseObj(kCube, 7, kNumberCount, model);
  EXPECT_EQ(problem.error, ObjError::TooManyPoints);
  EXPECT_EQ(problem.line, 8);
  EXPECT_EQ(ObjProblemMessage(problem),
            "Импорт из OBJ невозможен: строка 8: Ошибка37: превышено максимальное количество точек (20001).");
  // Room for exactly the cube; an edge met again needs none.
  EXPECT_EQ(ParseObj(kCube, 8, 12, model).error, ObjError::None);
  problem = ParseObj(kCube, 8, 11, model);
  EXPECT_EQ(problem.error, ObjError::TooManyLines);
  EXPECT_EQ(problem.line, 13);
}

TEST(ObjReader, RefusesAFileLargerThan256MiBBeforeReadingIt) {
  TempDir dir;
  const std::string path = dir.File("huge.obj");
  WriteBytes(path, "v 0 0 0\n");
  // A file with a hole is that large without taking the room.
  ASSERT_EQ(truncate(path.c_str(), kObjFileLimit + 1), 0);
  // The file is one byte over the limit and begins with a valid vertex, so the refusal must come
  // from its size and not from its text.
  const ObjReadResult file = ReadObjFile(path, kNumberCount, kNumberCount);
  EXPECT_EQ(file.status, ObjReadResult::Status::Refused);
  EXPECT_EQ(file.problem.error, ObjError::TooLarge);
  EXPECT_EQ(ObjProblemMessage(file.problem), "Импорт из OBJ невозможен: файл больше 256 МиБ.");
  // A missing file has a status of its own, apart from a refusal, so that the program can answer
  // it with a different message.
  EXPECT_EQ(ReadObjFile(dir.File("none.obj"), kNumberCount, kNumberCount).status, ObjReadResult::Status::Missing);
}

TEST(ObjScaling, SuggestsTheScaleOfALargestExtentOf400AndRoundsHalvesToEven) {
  EXPECT_DOUBLE_EQ(SuggestedScale(Parsed("v -1 0 0\nv 1 0.5 3\n")), 400.0 / 3);
  EXPECT_DOUBLE_EQ(SuggestedScale(Parsed("v -1 0 0\nv 1 -2 1\nv 0 0 0\n")), 200);
  EXPECT_DOUBLE_EQ(SuggestedScale(Parsed("v 5 5 5\n")), 1);
  EXPECT_DOUBLE_EQ(SuggestedScale(Parsed("")), 1);

  std::vector<WholePoint> whole;
  constexpr ObjPlacement kAsInFile = ObjPlacement::AsInFile;
  ASSERT_EQ(ScaleVertices(Parsed("v 0.5 1.5 -2.5\nv 0.26 -0.26 1e-9\n"), 1, kAsInFile, whole).error, ObjError::None);
  ASSERT_EQ(whole.size(), 2u);
  EXPECT_EQ((std::vector{whole[0].x, whole[0].y, whole[0].z}), (std::vector{0, 2, -2}));
  ASSERT_EQ(ScaleVertices(Parsed("v 0.5 1.5 -2.5\nv 0.26 -0.26 1e-9\n"), 10, kAsInFile, whole).error, ObjError::None);
  EXPECT_EQ((std::vector{whole[1].x, whole[1].y, whole[1].z}), (std::vector{3, -3, 0}));

  const ObjProblem problem = ScaleVertices(Parsed("v 0 0 0\nv 2147483647.6 0 0\n"), 1, kAsInFile, whole);
  EXPECT_EQ(problem.error, ObjError::OutOfRange);
  EXPECT_EQ(problem.line, 2);
  EXPECT_EQ(ScaleVertices(Parsed("v -2147483648 0 0\n"), 1, kAsInFile, whole).error, ObjError::None);
}

// Placed at the origin, the centre of the model's bounding box goes there before the
// scale: at the offered scale the model lies within 200 of the origin, also a small
// one far from it, which in its place the scale would push beyond the whole numbers.
TEST(ObjScaling, AtTheOriginTheCentreOfTheBoundingBoxGoesThereBeforeTheScale) {
  const struct {
    const char* name;
    const char* text;
    std::vector<std::vector<std::int32_t>> atOrigin;
    ObjError asInFile;
  } cases[] = {
      {"a box beside the origin", "v 1000 1000 1000\nv 1001 1000 1000\nv 1000 1002 1000\n",
       {{-100, -200, 0}, {100, -200, 0}, {-100, 200, 0}}, ObjError::None},
      {"a small model far away", "v 1e9 -7 3\nv 1e9 -7.001 3\n", {{0, 200, 0}, {0, -200, 0}}, ObjError::OutOfRange},
      {"one vertex", "v -5e12 8 1\n", {{0, 0, 0}}, ObjError::OutOfRange},
      // Their sum would pass the largest double.
      {"the largest doubles", "v 1.7e308 -1.7e308 0\nv 1.6e308 -1.6e308 0\n", {{200, -200, 0}, {-200, 200, 0}},
       ObjError::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ObjModel model = Parsed(c.text);
    std::vector<WholePoint> whole;
    ASSERT_EQ(ScaleVertices(model, SuggestedScale(model), ObjPlacement::AtOrigin, whole).error, ObjError::None);
    std::vector<std::vector<std::int32_t>> points;
    for (const WholePoint& point : whole) points.push_back({point.x, point.y, point.z});
    EXPECT_EQ(points, c.atOrigin);
    EXPECT_EQ(ScaleVertices(model, SuggestedScale(model), ObjPlacement::AsInFile, whole).error, c.asInFile);
  }
}

TEST(ObjScaling, ReadsAScaleAsTyped) {
  const struct {
    const char* text;
    bool read;
    double scale;
  } cases[] = {{"2", true, 2}, {" 0.5 ", true, 0.5}, {"0,25", true, 0.25}, {"1e3", true, 1000}, {"+3", true, 3},
               {"0", false, 0},  {"-1", false, 0},   {"", false, 0},       {"x", false, 0},     {"inf", false, 0},
               {"1 2", false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    double scale = 0;
    EXPECT_EQ(ReadScale(c.text, scale), c.read);
    if (c.read) { EXPECT_DOUBLE_EQ(scale, c.scale); }
  }
  EXPECT_EQ(ScaleText(400.0 / 3), "133.333");
  EXPECT_EQ(ScaleText(100), "100");
}

std::vector<ObjObject> TwoObjects() {
  ObjObject base;
  base.name = "cube.txt";
  // No segment uses the third vertex, so the writer has to give it a `p` statement of its own.
  base.vertices = {{{0, 0, 0}, Color("clred")}, {{100, -5, 2}, Color("clred")}, {{7, 7, 7}, Color("clmedgray")}};
  // The first two segments are one edge in both directions, and the third joins a point to itself.
  // The writer puts out all three as they are; the reader later keeps one.
  base.segments = {{0, 1, Color("cllime")}, {1, 0, Color("cllime")}, {1, 1, Color("clblue")}};
  ObjObject placed;
  placed.name = "house.txt";
  placed.vertices = {{{0.5, 1e-7, -3.25}, Color("clwhite")}, {{1, 2, 3}, Color("clwhite")}};
  // Indices count from 0 within their own object. With three vertices in the object before, this
  // segment is written as `l 4 5`.
  placed.segments = {{0, 1, Color("clblue")}};
  return {base, placed};
}

TEST(ObjWriter, WritesEachObjectWithItsColours) {
  EXPECT_EQ(FormatObj(TwoObjects(), "cube.mtl"),
            "# Orvanta\n"
            "mtllib cube.mtl\n"
            "o cube.txt\n"
            "v 0 0 0 1 0 0\n"
            "v 100 -5 2 1 0 0\n"
            "v 7 7 7 0.627451 0.627451 0.643137\n"
            "usemtl clmedgray\n"
            "p 3\n"
            "usemtl cllime\n"
            "l 1 2\n"
            "l 2 1\n"
            "usemtl clblue\n"
            "l 2 2\n"
            "o house.txt\n"
            "v 0.5 1e-07 -3.25 1 1 1\n"
            "v 1 2 3 1 1 1\n"
            "l 4 5\n");
}

// Every colour name, whatever the model: an OBJ file of ours never names a material
// that a .mtl file of ours lacks, whichever of the two was written last.
TEST(ObjWriter, TheMaterialsAreEveryColourNameForEveryModel) {
  EXPECT_EQ(FormatMtl(),
            "# Orvanta\n"
            "newmtl clblack\nKd 0 0 0\n"
            "newmtl clmaroon\nKd 0.501961 0 0\n"
            "newmtl clgreen\nKd 0 0.501961 0\n"
            "newmtl clolive\nKd 0.501961 0.501961 0\n"
            "newmtl clnavy\nKd 0 0 0.501961\n"
            "newmtl clpurple\nKd 0.501961 0 0.501961\n"
            "newmtl clteal\nKd 0 0.501961 0.501961\n"
            "newmtl clgray\nKd 0.501961 0.501961 0.501961\n"
            "newmtl clsilver\nKd 0.752941 0.752941 0.752941\n"
            "newmtl clred\nKd 1 0 0\n"
            "newmtl cllime\nKd 0 1 0\n"
            "newmtl clyellow\nKd 1 1 0\n"
            "newmtl clblue\nKd 0 0 1\n"
            "newmtl clfuchsia\nKd 1 0 1\n"
            "newmtl claqua\nKd 0 1 1\n"
            "newmtl clwhite\nKd 1 1 1\n"
            "newmtl clmoneygreen\nKd 0.752941 0.862745 0.752941\n"
            "newmtl clskyblue\nKd 0.65098 0.792157 0.941176\n"
            "newmtl clcream\nKd 1 0.984314 0.941176\n"
            "newmtl clmedgray\nKd 0.627451 0.627451 0.643137\n");
  // Each Kd gives its colour back, also to a reader that goes by the Kd alone.
  std::vector<MtlMaterial> materials = ParseMtl(FormatMtl());
  std::vector<std::string> names;
  std::vector<int> colors;
  for (MtlMaterial& material : materials) {
    material.name += " of another program";
    names.push_back(material.name);
    colors.push_back(static_cast<int>(colors.size()));
  }
  EXPECT_EQ(MaterialColors(names, materials), colors);
}

TEST(ObjWriter, WhatIsWrittenReadsBackAsTheSamePointsAndSegments) {
  TempDir dir;
  const std::vector<ObjObject> objects = TwoObjects();
  WriteBytes(dir.File("cube.obj"), FormatObj(objects, "cube.mtl"));
  WriteBytes(dir.File("cube.mtl"), FormatMtl());
  const ObjReadResult file = ReadObjFile(dir.File("cube.obj"), kNumberCount, kNumberCount);
  ASSERT_EQ(file.status, ObjReadResult::Status::Ok);
  std::vector<int> colors;
  for (const ObjModel::Vertex& v : file.model.vertices) colors.push_back(VertexColor(v, file.materialColors));
  EXPECT_EQ(colors, (std::vector{Color("clred"), Color("clred"), Color("clmedgray"), Color("clwhite"),
                                 Color("clwhite")}));
  EXPECT_DOUBLE_EQ(file.model.vertices[3].position.Y, 1e-7);
  std::vector<std::tuple<int, int, int>> segments;
  for (const ObjModel::Segment& s : file.model.segments)
    segments.emplace_back(s.first, s.second, MaterialColor(s.material, file.materialColors));
  // The segment written twice is read once; the one from a point to itself is none.
  EXPECT_EQ(segments, (std::vector<std::tuple<int, int, int>>{{0, 1, Color("cllime")}, {3, 4, Color("clblue")}}));
}

}  // namespace
