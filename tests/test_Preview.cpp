// The preview of the point and the line dialogs, drawn by the image builder from the
// dialogs' field texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/ObjectImage.h"
#include "model/Model.h"
#include "toolkit/HeadlessHost.h"

namespace {

// Red is in the lowest byte and green in the next: 65280 is 255 * 256. White has all three bytes
// at 255.
constexpr tk::Color kRed = 255;
constexpr tk::Color kLime = 65280;
constexpr tk::Color kWhite = 16777215;
constexpr int kSize = 458;
// 229, the pixel in both directions where the object's origin lands.
constexpr int kCentre = kSize / 2;

// Stands in for the dialogs: a test fills the edit texts, Rebuild hands them to the builder, and
// the checks read pixels from the image. The same image and builder serve all rebuilds of a test.
class PreviewTest : public ::testing::Test {
 protected:
  PreviewTest() : image(kSize, kSize) {
    PrepareObjectImage(image);
    input.projectOpen = true;
    input.distance = "1000";
    input.angleX = "0";
    input.angleY = "0";
    input.angleZ = "0";
    input.axisLines = false;
    // The input holds pointers to the fixture's lists and flags, so a change made to them in a
    // test counts at the next Rebuild without being handed over again.
    input.points = &points;
    input.lines = &lines;
    input.previewActive = true;
    input.preview.pointUsed = &used;
  }

  void Rebuild() {
    // Unlike the lists, the edit texts are copied, so they reach the builder only through this
    // call.
    for (int i = 0; i < PreviewInput::kEditCount; ++i) input.preview.edits[i] = edits[i];
    // Collects status messages so that tests can show that none was sent.
    builder.RebuildObject(input, image, [this](const std::string& text) { statusLog.push_back(text); });
  }
  void PointDialog(const std::string& x, const std::string& y, const std::string& z, const std::string& color) {
    input.previewSource = kPointDialogPreview;
    edits[1] = x;
    edits[2] = y;
    edits[3] = z;
    edits[4] = color;
    Rebuild();
  }
  // The two dialogs share the edits: 2 and 3 are Y and Z for a point but the end numbers for a
  // line. Edit 1 is not set here and keeps its earlier text.
  void LineDialog(const std::string& first, const std::string& second, const std::string& color) {
    input.previewSource = kLineDialogPreview;
    edits[2] = first;
    edits[3] = second;
    edits[4] = color;
    Rebuild();
  }
  // Fills the list up with empty items until the number is a valid position. X stays 0 because,
  // unturned, it points at the viewer; Y runs across the image.
  void AddPoint(int number, int y, int z) {
    while (points.Count() <= number) points.Append("");
    points.Set(number, std::to_string(number) + "| X=0| Y=" + std::to_string(y) + "| Z=" + std::to_string(z) +
                           "| COL=clwhite");
    used.Set(number, true);
  }

  // Axis lines are switched off in the fixture, so 0 means that neither object nor preview was
  // drawn.
  int LitCount() const {
    int lit = 0;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) lit += image.Pixel(x, y) != tk::clBlack;
    return lit;
  }
  // A ring of radius 5 in the colour around (x, y), black inside, nothing else lit.
  void ExpectRingAround(int x, int y, tk::Color color) {
    // The ring reaches from -5 to +4, ten pixels each way, so its edges are not symmetrical about
    // the point. The scan below starts six pixels out and leaves the pixels at +5 unchecked.
    EXPECT_EQ(image.Pixel(x - 5, y), color);
    EXPECT_EQ(image.Pixel(x, y - 5), color);
    EXPECT_EQ(image.Pixel(x + 4, y), color);
    EXPECT_EQ(image.Pixel(x, y + 4), color);
    EXPECT_EQ(image.Pixel(x, y), tk::clBlack) << "the inside covers the centre pixel";
    EXPECT_EQ(image.Pixel(x - 2, y + 1), tk::clBlack);
    for (int row = 0; row < kSize; ++row)
      for (int column = 0; column < kSize; ++column)
        if (std::abs(row - y) > 5 || std::abs(column - x) > 5) {
          // ASSERT stops at the first stray pixel; EXPECT could report over 200,000 of them. It
          // leaves only this helper, and the calling test goes on.
          ASSERT_EQ(image.Pixel(column, row), tk::clBlack) << column << "," << row;
        }
  }

  // Declared before the image, so it is constructed first and destroyed last.
  tk::HeadlessHost host;
  tk::Bitmap image;
  ItemList points;
  ItemList lines;
  FlagTable used;
  std::string edits[PreviewInput::kEditCount];
  ObjectImageInput input;
  ObjectImageBuilder builder;
  std::vector<std::string> statusLog;
};

TEST_F(PreviewTest, PointDialogRingsTheCandidateInItsColour) {
  PointDialog("0", "0", "0", "clred");
  ExpectRingAround(kCentre, kCentre, kRed);

  // Turned and projected like the object: 90 degrees about Z brings X to the right.
  input.angleZ = "90";
  PointDialog("20", "0", "0", "ClLime");
  // The check for black around the ring also proves that the first ring was cleared by the second
  // rebuild.
  ExpectRingAround(kCentre + 20, kCentre, kLime);
  EXPECT_TRUE(statusLog.empty());
}

// A colour with a blank after it is refused, though a blank before a number is accepted in the
// next test. 99999999999 consists of digits but does not fit 32 bits.
TEST_F(PreviewTest, PointDialogFieldThatFailsItsCheckHidesThePreviewSilently) {
  struct Case {
    const char* x;
    const char* y;
    const char* z;
    const char* color;
  };
  const Case cases[] = {
      {"12a", "0", "0", "clred"}, {"0", "", "0", "clred"},      {"0", "0", "1.5", "clred"},
      {"0", "0", "0", "red"},     {"0", "0", "0", "clred "},    {"0", "0", "0", ""},
      {"0", "0", "0", "Красный"}, {"99999999999", "0", "0", "clred"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.x) + "/" + c.y + "/" + c.z + "/" + c.color);
    PointDialog(c.x, c.y, c.z, c.color);
    EXPECT_EQ(LitCount(), 0);
  }
  EXPECT_TRUE(statusLog.empty());
}

TEST_F(PreviewTest, PointDialogTakesWholeNumbersInAnyForm) {
  PointDialog(" +10", "$0", "-0", "CLRED");
  // Only Y and Z decide the place here, so "$0" and "-0" must both read as zero; for " +10" it is
  // enough that it passes as a number.
  ExpectRingAround(kCentre, kCentre, kRed);  // X points at the viewer
}

TEST_F(PreviewTest, LineDialogDrawsAFivePixelSegmentBetweenPointsInUse) {
  AddPoint(3, -50, 0);
  AddPoint(8, 50, 0);
  input.showPoints = false;
  input.showLines = false;  // the preview shows whatever the display says
  LineDialog("3", "8", "cllime");
  // Y from -50 to 50 at Z=0 gives a level segment through the centre row. Sampled every ten
  // pixels, it must cover the rows from -2 to +2 and no more.
  for (int x = kCentre - 50; x < kCentre + 50; x += 10) {
    SCOPED_TRACE(x);
    for (int y = kCentre - 2; y <= kCentre + 2; ++y) EXPECT_EQ(image.Pixel(x, y), kLime);
    EXPECT_EQ(image.Pixel(x, kCentre - 3), tk::clBlack);
    EXPECT_EQ(image.Pixel(x, kCentre + 3), tk::clBlack);
  }
  // The pen belongs to the image and outlives the preview; left at 5, it would thicken what is
  // drawn next.
  EXPECT_EQ(image.PenWidth(), 1);
}

TEST_F(PreviewTest, LineDialogNamingNoPointInUseShowsNothing) {
  AddPoint(0, -50, 0);
  AddPoint(1, 50, 0);
  AddPoint(2, 0, 50);
  points.Set(2, "");  // point 2 deleted
  used.Set(2, false);
  input.showPoints = false;
  // 4294967297 is 2^32 + 1; cut to 32 bits it would become 1, a point in use, and a line would
  // appear. Each text is tried at both ends.
  const char* const badNumbers[] = {"2", "-1", "20001", "7", "1a", "", "4294967297"};
  for (const char* bad : badNumbers) {
    SCOPED_TRACE(bad);
    LineDialog("0", bad, "clred");
    EXPECT_EQ(LitCount(), 0);
    LineDialog(bad, "1", "clred");
    EXPECT_EQ(LitCount(), 0);
  }
  LineDialog("0", "1", "clredd");
  EXPECT_EQ(LitCount(), 0);
  // The same points with good texts do draw, so the empty images above are due to the bad fields
  // and not to the setup.
  LineDialog("0", "1", "clred");
  EXPECT_GT(LitCount(), 0);
  EXPECT_TRUE(statusLog.empty());
}

TEST_F(PreviewTest, PreviewGoesOverTheObjectAndNeedsItsSwitch) {
  AddPoint(0, 0, 0);
  input.selectedPoint = 1;
  input.previewActive = false;
  PointDialog("0", "0", "0", "clred");
  EXPECT_EQ(image.Pixel(kCentre, kCentre), kWhite);
  EXPECT_EQ(LitCount(), 1);

  input.previewActive = true;
  PointDialog("0", "0", "0", "clred");
  ExpectRingAround(kCentre, kCentre, kRed);  // drawn after the point, over it

  // The edits still hold a valid red point, so only the unknown source can suppress the ring. The
  // one lit pixel is point 0 itself.
  for (int source : {4, -1, 255}) {
    SCOPED_TRACE(source);
    input.previewSource = source;
    Rebuild();
    EXPECT_EQ(LitCount(), 1);
  }
}

}  // namespace
