// The SVG vectors keep their bytes through every view the picture has: scale, pan,
// depth cue, stereo and either eye alone, perspective and parallel, models far
// beyond the picture and items that name no drawable point. Each case's fingerprint
// was taken from the documents the writer wrote when it still read every line item's
// text and wrote its numbers with the standard library's shortest form; the numbers
// kept beside the lists change nothing of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/ConvertError.h"
#include "base/ItemList.h"
#include "bench/LargestModel.h"
#include "geometry/ObjectImage.h"
#include "model/KeptNumbers.h"
#include "tests/PictureCases.h"
#include "tests/ProjectFileTestSupport.h"
#include "toolkit/HeadlessHost.h"

namespace {

enum class Kind {
  Random,   // 300 points reaching beyond the picture, one deleted
  Far,      // coordinates up to the ends of the whole numbers, points at and behind the eye
  Odd,      // segments to missing and deleted points, unknown and empty colour names
  Corner,   // points projected a hair's breadth from the picture's corner, for the largest distance
  Largest,  // the benchmarks' 20001 points and 20001 segments
};

// Points far out, at the eye (X = -distance) and behind it, for a distance of 10.
const std::vector<std::string> kFarPoints = {
    "0| X=0| Y=0| Z=0| COL=clred",
    "1| X=2000000000| Y=1500000000| Z=-2000000000| COL=clyellow",
    "2| X=-999| Y=123456789| Z=987654321| COL=clblue",
    "3| X=-10| Y=-7| Z=3| COL=cllime",
    "4| X=-2147483648| Y=2147483647| Z=1| COL=claqua",
    "5| X=9| Y=-2147483647| Z=-2147483648| COL=clfuchsia",
    "6| X=-11| Y=5| Z=-5| COL=clwhite",
    "7| X=1| Y=229| Z=-229| COL=clsilver",
};

const std::vector<std::string> kOddPoints = {
    "0| X=0| Y=0| Z=0| COL=clred", "", "2| X=50| Y=-60| Z=70| COL=nocolour", "3| X=-5| Y=100| Z=-100| COL=",
    "4| X=0| Y=-228| Z=228| COL=clYellow",
};
const std::vector<std::string> kOddLines = {
    "",
    "1| P1=0| P2=99999| COL=clred",
    "2| P1=-1| P2=0| COL=clred",
    "3| P1=0| P2=1| COL=clred",
    "4| P1=2| P2=3| COL=nocolour",
    "5| P1=3| P2=3| COL=clLime",
    "6| P1=4| P2=0| COL=",
    "7| P1=0| P2=4| COL=clGreen",
};

// Points whose projections fall within a hair's breadth of the picture's top-left
// corner for the largest distance, each joined to the next.
std::vector<std::string> CornerPoints() {
  std::vector<std::string> points;
  for (int k = 0; k < 40; ++k)
    points.push_back(std::to_string(k) + "| X=" + std::to_string((k % 2 ? -1 : 1) * (1 << (k % 24))) +
                     "| Y=-229| Z=229| COL=clred");
  return points;
}
std::vector<std::string> CornerLines() {
  std::vector<std::string> lines;
  for (int k = 1; k < 40; ++k)
    lines.push_back(std::to_string(k - 1) + "| P1=" + std::to_string(k - 1) + "| P2=" + std::to_string(k) +
                    "| COL=clwhite");
  return lines;
}

struct SvgScene {
  const char* name;
  Kind kind;
  bool perspective;
  const char* distance;
  const char* angles[3];
  bool axes, showPoints, showLines, subProjects;
  ImageView view;
  int width, height;
  std::uint64_t svg;  // the document's fingerprint
};

constexpr ImageView kStart{};
constexpr ImageView Zoom(double scale, std::int32_t panX, std::int32_t panY) {
  ImageView view;
  view.scale = scale;
  view.panX = panX;
  view.panY = panY;
  return view;
}
constexpr ImageView Cued(ImageView view) {
  view.depthCue = true;
  return view;
}
constexpr ImageView Stereo(ImageView view) {
  view.stereo = true;
  return view;
}
constexpr ImageView SeenBy(ImageView::Eye eye, ImageView view) {
  view.eye = eye;
  return view;
}
// A step of the scale, as the menu and the wheel make it.
const double kQuarterOctave = std::pow(2.0, 0.25);
using Eye = ImageView::Eye;

const SvgScene kSvgScenes[] = {
    {"zoomed in with a pan", Kind::Random, true, "1000", {"10", "20", "30"}, true, true, true, false,
     Zoom(2, -37, 55), 458, 458, 0x8e0a3f6f62c3e0c7ull},
    {"a quarter octave, parallel", Kind::Random, false, "1000", {"45", "-30", "200"}, true, true, true, false,
     Zoom(kQuarterOctave, 0, 0), 458, 458, 0x4e8f4cd4ea798df1ull},
    {"scale 64 at a corner", Kind::Random, true, "1000", {"10", "20", "30"}, true, true, true, true,
     Zoom(64, 9000, -9000), 458, 458, 0xfd52e342c9db6e21ull},
    {"scale 1/16 with a pan", Kind::Random, false, "0", {"0", "0", "0"}, true, true, true, true,
     Zoom(1.0 / 16, 3, -4), 458, 458, 0xb58dcafde686ebbfull},
    {"depth cue, perspective near the eye", Kind::Random, true, "250", {"-35", "140", "75"}, true, true, true, false,
     Cued(kStart), 458, 458, 0x4050734898d03c23ull},
    {"depth cue, parallel, lines hidden", Kind::Random, false, "1000", {"10", "20", "30"}, true, true, false, true,
     Cued(kStart), 458, 458, 0x4cfebfb911eeffb5ull},
    {"depth cue, points hidden, zoomed", Kind::Random, true, "1000", {"10", "20", "30"}, false, false, true, true,
     Cued(Zoom(kQuarterOctave * kQuarterOctave * kQuarterOctave, 12, 0)), 458, 458, 0x934da3c7b16b5750ull},
    {"stereo, perspective", Kind::Random, true, "1000", {"10", "20", "30"}, true, true, true, false, Stereo(kStart),
     458, 458, 0xf2704f40f424810bull},
    {"stereo, parallel, zoomed out with a pan", Kind::Random, false, "1000", {"0", "15", "0"}, true, true, true, false,
     Stereo(Zoom(0.5, -100, 7)), 458, 458, 0x4f5057165397f2e3ull},
    {"stereo with depth cue and sub-projects", Kind::Random, true, "700", {"10", "20", "30"}, true, true, true, true,
     Stereo(Cued(kStart)), 458, 458, 0xf5dfd3ab18878693ull},
    {"the left eye alone", Kind::Random, true, "1000", {"10", "20", "30"}, true, true, true, true,
     SeenBy(Eye::Left, kStart), 458, 458, 0xddedf8aaeea4db1dull},
    {"the right eye alone, parallel, cued", Kind::Random, false, "1000", {"10", "20", "30"}, true, true, true, false,
     SeenBy(Eye::Right, Cued(kStart)), 458, 458, 0xd370fd6411c14057ull},
    {"far points near the eye", Kind::Far, true, "10", {"0", "0", "0"}, true, true, true, false, kStart, 458, 458, 0xb4e9485b9c045bd7ull},
    {"far points turned, in stereo", Kind::Far, true, "10", {"33", "-61", "17"}, true, true, true, false,
     Stereo(Cued(kStart)), 458, 458, 0xf6a00b69ff903cacull},
    {"far points in parallel at scale 64", Kind::Far, false, "10", {"0", "0", "90"}, true, true, true, false,
     Zoom(64, 100, -100), 458, 458, 0x71e5e0a14831b4a4ull},
    {"labels far out", Kind::Far, false, "10", {"0", "0", "0"}, true, true, true, false, Zoom(64, 86971, 0), 458,
     458, 0x358c8d9998e9359cull},
    {"a hair's breadth from the corner", Kind::Corner, true, "2147483647", {"0", "0", "0"}, true, true, true, false,
     kStart, 458, 458, 0x9dc7248a44cecbf4ull},
    {"a hair's breadth from the corner, in stereo", Kind::Corner, true, "2147483647", {"0", "0", "0"}, false, true,
     true, false, Stereo(kStart), 458, 458, 0x3367f9a87230f494ull},
    {"items naming no drawable point", Kind::Odd, true, "1000", {"10", "20", "30"}, true, true, true, false, kStart,
     458, 458, 0x153b07909e3ce411ull},
    {"items naming no drawable point, cued", Kind::Odd, false, "1000", {"0", "0", "0"}, true, true, true, false,
     Cued(kStart), 458, 458, 0xc89bba7dec51dfb0ull},
    {"a wide picture", Kind::Random, true, "1000", {"10", "20", "30"}, true, true, true, true, Zoom(1.5, 20, -20),
     1032, 768, 0x582c7b561a7e291dull},
    {"a picture of one pixel", Kind::Random, true, "1000", {"10", "20", "30"}, true, true, true, false, kStart, 1, 1, 0xe6061f02f1221b4bull},
    {"the largest model", Kind::Largest, true, "1000", {"10", "20", "30"}, true, true, true, false, kStart, 458, 458, 0x2b6119fd77d4be1dull},
    {"the largest model zoomed, in stereo, cued", Kind::Largest, false, "1000", {"-35", "0", "-45"}, true, true, true,
     false, Stereo(Cued(Zoom(8, 1500, 1500))), 458, 458, 0xb8e6e114e30c118dull},
};

class SvgBytesTest : public ::testing::Test {
 protected:
  SvgBytesTest() {
    const RandomModel random(2027);
    randomPoints.Assign(random.points);
    randomLines.Assign(random.lines);
    farPoints.Assign(kFarPoints);
    // Every pair of the far points joined.
    std::vector<std::string> joined;
    for (std::size_t a = 0; a < kFarPoints.size(); ++a)
      for (std::size_t b = a + 1; b < kFarPoints.size(); ++b)
        joined.push_back(std::to_string(joined.size()) + "| P1=" + std::to_string(a) + "| P2=" + std::to_string(b) +
                         "| COL=clwhite");
    farLines.Assign(std::move(joined));
    oddPoints.Assign(kOddPoints);
    oddLines.Assign(kOddLines);
    cornerPoints.Assign(CornerPoints());
    cornerLines.Assign(CornerLines());
    PlaceTwoSubProjects(dir, groups);
  }

  // The scene's input, with the numbers kept beside the lists or without them.
  ObjectImageInput Input(const SvgScene& scene, bool kept) {
    ObjectImageInput input =
        ViewInput(scene.perspective, scene.distance, scene.angles, scene.axes, scene.showPoints, scene.showLines);
    input.view = scene.view;
    if (scene.subProjects) input.groups = &groups;
    switch (scene.kind) {
      case Kind::Random:
        Use(input, randomPoints, randomLines, keptRandomPoints, keptRandomLines, kept);
        break;
      case Kind::Far:
        Use(input, farPoints, farLines, keptFarPoints, keptFarLines, kept);
        break;
      case Kind::Odd:
        Use(input, oddPoints, oddLines, keptOddPoints, keptOddLines, kept);
        break;
      case Kind::Corner:
        Use(input, cornerPoints, cornerLines, keptCornerPoints, keptCornerLines, kept);
        break;
      case Kind::Largest: {
        const LargestModel& model = Model();
        input.points = &model.points;
        input.lines = &model.lines;
        if (kept) {
          input.keptPoints = &model.keptPoints;
          input.keptLines = &model.keptLines;
        }
        break;
      }
    }
    return input;
  }

  static void Use(ObjectImageInput& input, const ItemList& points, const ItemList& lines, const KeptPoints& keptPoints,
                  const KeptLines& keptLines, bool kept) {
    input.points = &points;
    input.lines = &lines;
    if (!kept) return;
    input.keptPoints = &keptPoints;
    input.keptLines = &keptLines;
  }

  tk::HeadlessHost host;  // its fonts measure the labels
  TempDir dir;
  ItemList randomPoints, randomLines, farPoints, farLines, oddPoints, oddLines, cornerPoints, cornerLines, groups;
  KeptPoints keptRandomPoints{randomPoints}, keptFarPoints{farPoints}, keptOddPoints{oddPoints},
      keptCornerPoints{cornerPoints};
  KeptLines keptRandomLines{randomLines}, keptFarLines{farLines}, keptOddLines{oddLines}, keptCornerLines{cornerLines};
};

TEST_F(SvgBytesTest, DocumentsStayAsTheyWere) {
  for (const SvgScene& scene : kSvgScenes) {
    for (const bool kept : {true, false}) {
      SCOPED_TRACE(std::string(scene.name) + (kept ? ", kept numbers" : ", item texts"));
      ObjectImageBuilder builder;
      std::string svg;
      ASSERT_TRUE(builder.WriteSvg(Input(scene, kept), scene.width, scene.height, svg, {}));
      EXPECT_EQ(Fingerprint(svg.data(), svg.size()), scene.svg) << std::hex << Fingerprint(svg.data(), svg.size());
    }
  }
}

// A document handed on in pieces is the same document, and none of its pieces is
// much longer than a megabyte: a picture of many sub-projects is never held whole.
TEST_F(SvgBytesTest, PiecesMakeTheSameDocumentAndNoneIsLong) {
  constexpr std::size_t kLongestPiece = (std::size_t{1} << 20) + 256;
  for (const SvgScene& scene : kSvgScenes) {
    SCOPED_TRACE(scene.name);
    ObjectImageBuilder builder;
    std::string whole;
    ASSERT_TRUE(builder.WriteSvg(Input(scene, true), scene.width, scene.height, whole, {}));
    std::string joined;
    std::size_t longest = 0;
    ASSERT_TRUE(builder.WriteSvg(
        Input(scene, true), scene.width, scene.height,
        [&](std::string_view piece) {
          joined += piece;
          longest = std::max(longest, piece.size());
        },
        {}));
    EXPECT_EQ(joined, whole);
    EXPECT_LE(longest, kLongestPiece);
  }
}

// A segment item that holds no whole number fails the document as it fails the
// picture, with the same message, whether its numbers are kept or read.
TEST_F(SvgBytesTest, AnUnreadableSegmentFailsWithItsText) {
  randomLines.Append("300| P1=12x| P2=1| COL=clred");
  for (const bool kept : {true, false}) {
    SCOPED_TRACE(kept ? "kept numbers" : "item texts");
    ObjectImageBuilder builder;
    std::string svg;
    try {
      builder.WriteSvg(Input(kSvgScenes[0], kept), 458, 458, svg, {});
      FAIL() << "no ConvertError";
    } catch (const ConvertError& error) {
      EXPECT_EQ(error.Text(), "12x");
    }
  }
}

}  // namespace
