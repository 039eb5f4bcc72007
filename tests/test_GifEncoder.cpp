// The GIF encoder of the recordings: frames of the demonstration written and read
// back with giflib's decoder equal the frames drawn, pixel for pixel; each later
// frame is stored as the rectangle that changed; delays, looping and the palette.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "base/ItemList.h"
#include "demo/DemoFrame.h"
#include "demo/GifEncoder.h"
#include "geometry/M3D.h"
#include "project/GroupEntry.h"
#include "tests/GifReading.h"
#include "tests/ProjectFileTestSupport.h"

namespace {

// A small model: a cube's corners joined by its edges in several colours.
struct Cube {
  ItemList points, lines;
  Cube() {
    const char* colors[] = {"clred", "cllime", "clblue", "clyellow", "claqua", "clfuchsia", "clwhite", "clsilver"};
    // Each bit of the number picks the sign of one axis: 5 is 101 in binary, which gives X=80,
    // Y=-80, Z=80.
    for (int i = 0; i < 8; ++i)
      points.Append(std::to_string(i) + "| X=" + std::to_string(i & 1 ? 80 : -80) +
                    "| Y=" + std::to_string(i & 2 ? 80 : -80) + "| Z=" + std::to_string(i & 4 ? 80 : -80) +
                    "| COL=" + colors[i]);
    int n = 0;
    // An edge joins two corners that differ in one bit. Taking just the bits that are clear in a
    // gives each of the 12 edges once: corner 1 is joined to 3 and 5, while its edge to 0 was made
    // from 0.
    for (int a = 0; a < 8; ++a)
      for (int bit : {1, 2, 4})
        if (!(a & bit))
          lines.Append(std::to_string(n++) + "| P1=" + std::to_string(a) + "| P2=" + std::to_string(a | bit) +
                       "| COL=" + colors[(a + bit) % 8]);
  }
};

// One recording to encode. The defaults are a small screen with points and lines shown, so a case
// names just what it changes.
struct EncodedCase {
  std::string name;
  int width = 320, height = 240;
  DemoSettings settings;
  bool showPoints = true, showLines = true, legend = false, subProject = false;
};

// Two ways of turning, and variations of them.
std::vector<EncodedCase> Cases() {
  EncodedCase turning;
  turning.name = "turning about the origin";
  turning.settings = {.perspective = true, .distance = 600, .centreX = 160, .centreY = 120,
                      .steps = {3, 5, 7, 0, 0, 0}};
  EncodedCase pivot;
  pivot.name = "circling a pivot, parallel";
  pivot.settings = {.perspective = false, .centreX = 160, .centreY = 120, .pivotX = 0, .pivotY = 60,
                    .steps = {0, 0, 0, 0, 0, 10}};
  std::vector<EncodedCase> cases = {turning, pivot};
  // Takes the case by value, so a variation leaves the base it starts from as it was.
  const auto vary = [&cases](EncodedCase c, const char* name, const std::function<void(EncodedCase&)>& change) {
    c.name = name;
    change(c);
    cases.push_back(c);
  };
  vary(turning, "with the legend", [](EncodedCase& c) { c.legend = true; });
  vary(turning, "points off", [](EncodedCase& c) { c.showPoints = false; });
  vary(turning, "lines off", [](EncodedCase& c) { c.showLines = false; });
  vary(pivot, "with a sub-project", [](EncodedCase& c) { c.subProject = true; });
  vary(turning, "standing still", [](EncodedCase& c) { c.settings.steps = {}; });
  vary(turning, "a 1024 x 768 screen", [](EncodedCase& c) {
    c.width = 1024;
    c.height = 768;
    c.settings.centreX = 512;
    c.settings.centreY = 384;
  });
  return cases;
}

// A legend picture in colours of its own besides the named ones.
tk::Bitmap LegendOfItsOwnColors() {
  // Four blocks, each in one colour, on a named black background, so the palette gains exactly
  // four entries from it.
  tk::Bitmap legend(60, 200);
  legend.SetBrushColor(tk::clBlack);
  legend.FillRect(0, 0, 60, 200);
  const tk::Color colors[] = {0x102030, 0x405060, 0x708090, 0x00A5FF};
  for (int i = 0; i < 4; ++i) {
    legend.SetBrushColor(colors[i]);
    legend.FillRect(5, 10 + 40 * i, 55, 40 + 40 * i);
  }
  return legend;
}

// The box around every pixel that differs between two frames.
GifImageBox ChangedBox(const GifFrame& before, const GifFrame& now, int width, int height) {
  // The bounds start inside out, so the first differing pixel sets all four; right stays at -1 if
  // there is none.
  int left = width, top = height, right = -1, bottom = -1;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * width + x;
      if (before[i] == now[i]) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  // An image in a GIF can't be empty, so two equal frames are expected as a single pixel in the
  // corner.
  if (right < 0) return {0, 0, 1, 1};
  // Both edges belong to the box, hence the + 1: changes at (3, 4) and (10, 6) give {3, 4, 8, 3}.
  return {left, top, right - left + 1, bottom - top + 1};
}

// The colours that frames hold.
std::size_t DistinctColors(const std::vector<GifFrame>& frames) {
  std::set<std::uint32_t> colors;
  for (const GifFrame& frame : frames) colors.insert(frame.begin(), frame.end());
  return colors.size();
}

// The size of the smallest colour table that holds `colors`.
int SmallestTable(std::size_t colors) {
  int size = 2;
  while (static_cast<std::size_t>(size) < colors) size *= 2;
  return size;
}

// Encodes the frames, each shown for 4 hundredths, and reads the file back.
std::optional<ReadGif> EncodedAndRead(const std::vector<GifFrame>& frames, int width, int height,
                                      const GifPalette& palette, const TempDir& folder) {
  std::string bytes;
  GifEncoder encoder(width, height, palette, [&bytes](const std::uint8_t* data, std::size_t n) {
    bytes.append(reinterpret_cast<const char*>(data), n);
    return true;
  });
  for (GifFrame frame : frames)
    if (!encoder.AddFrame(frame, 4)) return std::nullopt;
  if (!encoder.Finish()) return std::nullopt;
  WriteBytes(folder.File("out.gif"), bytes);
  return ReadGifFile(folder.File("out.gif"));
}

TEST(GifEncoderTest, FramesReadBackEqualTheFramesDrawnAndLaterFramesAreTheChangedRectangle) {
  constexpr int kFrames = 6;
  const Cube cube;
  TempDir folder;
  const std::string subFile = folder.File("sub.txt");
  WriteBytes(subFile, ProjectFileBytes({"0| X=0| Y=0| Z=0| COL=clmaroon", "1| X=40| Y=40| Z=40| COL=clolive"},
                                       {"0| P1=0| P2=1| COL=clteal"}));
  ItemList groups;
  groups.Append(GroupEntryText(TFLType{subFile, 0, -60, 0, 0, 0, 30}));
  const tk::Bitmap legend = LegendOfItsOwnColors();

  for (const EncodedCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    ResetRotationCache();
    DemoFrameInput input;
    input.screenWidth = c.width;
    input.points = &cube.points;
    input.lines = &cube.lines;
    input.groups = c.subProject ? &groups : nullptr;
    input.settings = c.settings;
    input.showPoints = c.showPoints;
    input.showLines = c.showLines;
    input.keyboardControl = c.legend;
    input.legend = c.legend ? &legend : nullptr;
    input.title = "Куб";
    input.interval = 55;
    input.stepTexts = {"3", "5", "7", "0", "0", "0"};

    DemoFrameBuilder builder;
    builder.Start(c.settings.steps);
    tk::Bitmap picture = DemoFrameBuilder::MakeFrameImage(c.width, c.height);
    std::string bytes;
    GifEncoder encoder(c.width, c.height, GifPalette(input.legend), [&bytes](const std::uint8_t* data, std::size_t n) {
      bytes.append(reinterpret_cast<const char*>(data), n);
      return true;
    });
    std::vector<GifFrame> drawn;
    for (int k = 0; k < kFrames; ++k) {
      builder.Draw(input, picture, {});
      GifFrame frame;
      CopyFrame(picture, c.width, frame);
      drawn.push_back(frame);
      ASSERT_TRUE(encoder.AddFrame(frame, GifDelay(input.interval + 10 * k))) << encoder.Error();
    }
    ASSERT_TRUE(encoder.Finish()) << encoder.Error();
    const std::string path = folder.File("out.gif");
    WriteBytes(path, bytes);

    const std::optional<ReadGif> read = ReadGifFile(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width, c.width);
    EXPECT_EQ(read->height, c.height);
    EXPECT_EQ(read->tableSize, SmallestTable(DistinctColors(drawn)));
    EXPECT_TRUE(read->loopsForEver);
    ASSERT_EQ(read->frames.size(), static_cast<std::size_t>(kFrames));
    for (int k = 0; k < kFrames; ++k) {
      SCOPED_TRACE("frame " + std::to_string(k));
      EXPECT_TRUE(read->frames[k] == drawn[k]);
      EXPECT_EQ(read->delays[k], GifDelay(input.interval + 10 * k));
      EXPECT_EQ(read->disposals[k], DISPOSE_DO_NOT);
      const GifImageBox whole{0, 0, c.width, c.height};
      EXPECT_EQ(read->boxes[k], k == 0 ? whole : ChangedBox(drawn[k - 1], drawn[k], c.width, c.height));
    }
    if (c.settings.steps.originX == 0 && c.settings.steps.pivotZ == 0) {
      EXPECT_EQ(read->boxes[1], (GifImageBox{0, 0, 1, 1}));
    } else {
      EXPECT_GT(read->boxes[1].width, 1);
    }
  }
}

// The global table holds the colours of the first frame; a later frame that brings
// another colour shows it through a table of its own, and so do the frames after it
// that use it.
TEST(GifEncoderTest, AColourFirstSeenInALaterFrameIsShownThroughThatFramesOwnTable) {
  constexpr int kWidth = 40, kHeight = 30;
  const std::uint32_t black = tk::ToPixel(tk::clBlack), red = tk::ToPixel(0x0000FF), blue = tk::ToPixel(0xFF0000);
  std::vector<GifFrame> frames(4, GifFrame(kWidth * kHeight, black));
  for (int k = 0; k < 4; ++k)
    for (int x = 0; x < 20; ++x) frames[k][static_cast<std::size_t>(10 * kWidth + x + k)] = red;
  frames[1][5 * kWidth + 30] = blue;
  frames[3][25 * kWidth + 2] = blue;
  TempDir folder;
  const std::optional<ReadGif> read = EncodedAndRead(frames, kWidth, kHeight, GifPalette(), folder);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->tableSize, 2);
  ASSERT_EQ(read->frames.size(), frames.size());
  for (std::size_t k = 0; k < frames.size(); ++k) EXPECT_TRUE(read->frames[k] == frames[k]) << "frame " << k;
}

// Noise in tables of every size fills the code table again and again, with either
// way of going on once it is full.
TEST(GifEncoderTest, NoiseOfFewOrManyColoursReadsBackAsItWasDrawn) {
  constexpr int kWidth = 300, kHeight = 200;
  std::mt19937 random(9);
  // The palette holds 236 colours of a picture besides the twenty named ones.
  for (const int colorCount : {2, 3, 9, 33, 130, 236}) {
    SCOPED_TRACE(std::to_string(colorCount) + " colours");
    // The colours, held by the palette as a legend picture's own.
    tk::Bitmap legend(colorCount, 1);
    for (int c = 0; c < colorCount; ++c) legend.SetPixel(c, 0, static_cast<tk::Color>(0x010203u * (c + 1)));
    std::uniform_int_distribution<int> color(0, colorCount - 1);
    std::vector<GifFrame> frames(3, GifFrame(kWidth * kHeight));
    for (GifFrame& frame : frames)
      for (std::uint32_t& pixel : frame) pixel = legend.Bits()[color(random)];
    // A frame mostly like the one before, as the frames of a demonstration are.
    frames.push_back(frames.back());
    for (int i = 0; i < 500; ++i) frames.back()[std::size_t(color(random)) * 37 % frames.back().size()] = legend.Bits()[0];
    TempDir folder;
    const std::optional<ReadGif> read = EncodedAndRead(frames, kWidth, kHeight, GifPalette(&legend), folder);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->frames.size(), frames.size());
    for (std::size_t k = 0; k < frames.size(); ++k) EXPECT_TRUE(read->frames[k] == frames[k]) << "frame " << k;
  }
}

// gifsicle's optimizer, at its strongest, makes of a recording of a turning model
// no smaller file.
TEST(GifEncoderTest, ARecordingIsNoLargerThanGifsicleMakesOfIt) {
  if (std::system("gifsicle --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "gifsicle is not installed";
  const Cube cube;
  DemoFrameInput input;
  input.screenWidth = 1024;
  input.points = &cube.points;
  input.lines = &cube.lines;
  input.settings = {.perspective = true, .distance = 600, .centreX = 512, .centreY = 384, .steps = {0, 0, 5, 0, 0, 0}};
  input.keyboardControl = false;
  input.title = "Куб";
  ResetRotationCache();
  DemoFrameBuilder builder;
  builder.Start(input.settings.steps);
  tk::Bitmap picture = DemoFrameBuilder::MakeFrameImage(1024, 768);
  std::vector<GifFrame> frames(72);
  for (GifFrame& frame : frames) {
    builder.Draw(input, picture, {});
    CopyFrame(picture, 1024, frame);
  }
  TempDir folder;
  ASSERT_TRUE(EncodedAndRead(frames, 1024, 768, GifPalette(), folder));
  const std::string ours = folder.File("out.gif"), theirs = folder.File("optimized.gif");
  ASSERT_EQ(std::system(("gifsicle -O3 '" + ours + "' -o '" + theirs + "'").c_str()), 0);
  EXPECT_LE(std::filesystem::file_size(ours), std::filesystem::file_size(theirs));
}

// Examples: 25 is 2.5 hundredths and goes to 2, 35 is 3.5 and goes to 4. An interval of 10 would
// give 1 and is raised to 2. The top is 65535, the most that the 16-bit delay field of a GIF can
// hold.
TEST(GifEncoderTest, DelayIsTheIntervalInHundredthsRoundedHalvesToEvenAtLeastTwo) {
  const struct {
    std::int32_t interval;
    int delay;
  } cases[] = {{10, 2}, {14, 2}, {25, 2}, {35, 4}, {44, 4}, {45, 4}, {55, 6}, {65, 6},
               {1000, 100}, {655350, 65535}, {2147483647, 65535}};
  for (const auto& c : cases) EXPECT_EQ(GifDelay(c.interval), c.delay) << c.interval;
}

TEST(GifEncoderTest, PaletteHoldsTheNamedColoursBlackFirstThenTheLegendsOwnAndMapsOthersToTheNearest) {
  const GifPalette named;
  ASSERT_EQ(named.Entries().size(), 20u);
  EXPECT_EQ(named.Entries().front(), 0);
  EXPECT_EQ(named.Colors()[0], tk::clBlack);

  const tk::Bitmap legend = LegendOfItsOwnColors();
  GifPalette withLegend(&legend);
  // The 20 named colours and the legend's four; its black background is already among the named
  // ones.
  EXPECT_EQ(withLegend.Entries().size(), 24u);

  // A legend picture of far more colours than the table holds: the reds
  // (R, 0, 0) of row 0, then (R, 1, 0) in row 1. After the named colours there is
  // room for R = 1 .. 237 but for 0, 128 and 255, which are named; the rest are
  // drawn in the nearest colour there is.
  tk::Bitmap many(256, 2);
  // The low byte of a colour is red and the next one green, so x + 256 * y gives (x, y, 0).
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 256; ++x) many.SetPixel(x, y, static_cast<tk::Color>(x + 256 * y));
  GifPalette full(&many);
  ASSERT_EQ(full.Entries().size(), 256u);
  // The table has room for 236 more, which is 1 to 237 without 128. Of the reds left out, 240 is
  // nearer to 237 than to 255, and 250 is nearer to 255; (100, 1, 0) falls to (100, 0, 0).
  const struct {
    tk::Color drawn, stored;
  } cases[] = {{0x0000FF, 0x0000FF}, {0x000080, 0x000080}, {237, 237},
               {240, 237}, {250, 0x0000FF}, {100 + 256, 100}, {0x00FFFF, 0x00FFFF}};
  for (const auto& c : cases) {
    const std::uint32_t pixel = tk::ToPixel(c.drawn);
    std::uint8_t index = 0;
    full.Index(&pixel, 1, &index);
    EXPECT_EQ(full.Colors()[index], c.stored) << c.drawn;
  }
}

TEST(GifEncoderTest, AFailingSinkFailsTheEncodingWithoutAFileBeingComplete) {
  int calls = 0;
  // Takes the first two pieces of output and refuses from the third on.
  GifEncoder encoder(16, 16, GifPalette(), [&calls](const std::uint8_t*, std::size_t) { return ++calls < 3; });
  GifFrame frame(16 * 16, 0xFF000000u);
  bool added = true;
  for (int k = 0; k < 3 && added; ++k) added = encoder.AddFrame(frame, 2);
  // The refusal may come up while adding a frame or not before Finish(), depending on how the
  // output is split into calls; either way one of them has to report it.
  EXPECT_FALSE(added && encoder.Finish());
  EXPECT_FALSE(encoder.Error().empty());
}

}  // namespace
