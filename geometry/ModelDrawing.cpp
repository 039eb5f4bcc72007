/*
 * Carries the model's points and segments from their item numbers to the pixels of a bitmap.
 * PointNumbers and LineNumbers choose the source of the numbers, and ReadPoints fills the working
 * arrays and the point count that bounds later loops over them. The caller then turns ModelPoints
 * and fills ScreenPoints; PlacePixels must run after that and before AddDrawnPixels, DrawSegments
 * and DrawPoints, which use the rounded pixels. DrawRings rounds ScreenPoints itself and does not
 * depend on PlacePixels.
 */
#include "geometry/ModelDrawing.h"

#include <algorithm>
#include <vector>

#include "model/ItemReader.h"
#include "model/IntConv.h"

namespace {

constexpr int kSelectedLineWidth = 5;
constexpr int kRingRadius = 5;
constexpr int kSelectionRingRadius = 7;

struct Offset {
  int dx, dy;
};

// The pixels of a circle of the selection ring's radius around a pixel: those whose
// distance from it rounds to the radius.
const std::vector<Offset>& SelectionRing() {
  // Built on the first call and shared by all later ones.
  static const std::vector<Offset> ring = [] {
    std::vector<Offset> offsets;
    const int r = kSelectionRingRadius;
    // One pixel more than the radius on each side; for r = 7 the test accepts squared distances
    // from 43 to 56, so (5, 5) with 50 is in, (7, 3) with 58 is out, and no offset exceeds 7
    // either way.
    for (int dy = -r - 1; dy <= r + 1; ++dy)
      for (int dx = -r - 1; dx <= r + 1; ++dx) {
        const int square = dx * dx + dy * dy;
        // (r - 1/2)^2 <= d^2 < (r + 1/2)^2, in quarters
        if (4 * square >= (2 * r - 1) * (2 * r - 1) && 4 * square < (2 * r + 1) * (2 * r + 1))
          offsets.push_back({dx, dy});
      }
    return offsets;
  }();
  return ring;
}

}  // namespace

const KeptPoints& ModelDrawing::PointNumbers(const ItemList& points, const KeptPoints* kept) {
  if (kept && kept->Follows(points)) return *kept;
  // The result refers to this member, so the next fresh reading changes what an earlier returned
  // reference shows.
  pointsRead.ReadAll(points);
  return pointsRead;
}

const KeptLines& ModelDrawing::LineNumbers(const ItemList& lines, const KeptLines* kept) {
  if (kept && kept->Follows(lines)) return *kept;
  linesRead.ReadAll(lines);
  return linesRead;
}

void ModelDrawing::ReadPoints(const KeptPoints& numbers, const ItemList& texts) {
  const std::span<const KeptPoint> points = numbers.Entries();
  // Items from kCapacity on are cut off here, which keeps every index below the count inside the
  // fixed arrays. Entries at or above the count keep values of earlier drawings and must not be
  // read.
  pointCount = static_cast<int>(std::min<std::size_t>(points.size(), kCapacity));
  const int unreadable = numbers.FirstNoNumber(static_cast<std::size_t>(pointCount));
  // The entries before an unreadable item are set as its reading would leave them.
  const std::size_t end = unreadable < 0 ? static_cast<std::size_t>(pointCount) : static_cast<std::size_t>(unreadable);
  for (std::size_t i = 0; i < end; ++i) {
    const KeptPoint& point = points[i];
    ModelPoints[i] = {static_cast<double>(point.x), static_cast<double>(point.y), static_cast<double>(point.z)};
    PointColors[i] = point.color;
    PointExists[i] = point.reading == ItemReading::Numbers;
  }
  if (unreadable >= 0) ReadPointNumbers(texts.Get(unreadable));  // raises its ConvertError
}

void ModelDrawing::PlacePixels(const tk::Bitmap& image) {
  for (std::size_t i = 0; i < static_cast<std::size_t>(pointCount); ++i)
    PixelPoints[i] = PointExists[i] ? ImagePixel(ScreenPoints[i], image) : PixelPoint{kOffImage, 0};
}

// Without a branch per point, which the compiler turns into a few vector steps.
void ModelDrawing::AddDrawnPixels(PixelBox& drawn) const {
  // Starts from the box passed in, so that it only grows and may already hold other things drawn.
  std::int32_t left = drawn.left, right = drawn.right, top = drawn.top, bottom = drawn.bottom;
  bool offImage = false;
  for (std::size_t i = 0; i < static_cast<std::size_t>(pointCount); ++i) {
    const PixelPoint pixel = PixelPoints[i];
    const bool exists = PointExists[i];
    const bool inside = pixel.x != kOffImage;
    // A point off the image can still have a segment that crosses it, and the placed pixels do not
    // bound that segment; the whole image then counts as drawn.
    offImage |= exists && !inside;
    const bool counts = exists && inside;
    // A point that does not count offers the largest value to min and the smallest to max, which
    // leaves the bounds unchanged.
    left = std::min(left, counts ? pixel.x : INT32_MAX);
    right = std::max(right, counts ? pixel.x : INT32_MIN);
    top = std::min(top, counts ? pixel.y : INT32_MAX);
    bottom = std::max(bottom, counts ? pixel.y : INT32_MIN);
  }
  drawn.left = left;
  drawn.right = right;
  drawn.top = top;
  drawn.bottom = bottom;
  drawn.wholeImage = drawn.wholeImage || offImage;
}

void ModelDrawing::RaiseAt(const ItemList& texts, std::size_t index) {
  ReadLineNumbers(texts.Get(static_cast<int>(index)));
}

void ModelDrawing::DrawSegments(const KeptLines& numbers, const ItemList& texts, int selectedLine,
                                tk::Bitmap& image, const ColorLook* look, std::span<const std::uint8_t> wider) const {
  EachSegment(numbers, texts, [&](std::size_t i, std::size_t from, std::size_t to, std::uint32_t color) {
    // The depth is the mean X of the turned ends: ends at 10 and 30 are coloured as at 20.
    image.SetPenColor(look ? look->Of(color, (ModelPoints[from].X + ModelPoints[to].X) / 2) : color);
    if (static_cast<int>(i) != selectedLine) {
      // `wider` may be empty or shorter than the list; segments beyond its end are drawn at normal
      // width.
      if (i < wider.size() && wider[i])
        DrawWiderSegment(image, ScreenPoints[from], PixelPoints[from], ScreenPoints[to], PixelPoints[to]);
      else
        DrawSegment(image, ScreenPoints[from], PixelPoints[from], ScreenPoints[to], PixelPoints[to]);
      // Leaves only this call of the lambda; EachSegment goes on with the next item.
      return;
    }
    image.SetPenWidth(kSelectedLineWidth);
    image.MoveTo(ScreenPoints[from].X, ScreenPoints[from].Y);
    image.LineTo(ScreenPoints[to].X, ScreenPoints[to].Y);
    // The following segments and later drawing expect a pen of width 1.
    image.SetPenWidth(1);
  });
}

void ModelDrawing::DrawPoints(int selectedPoint, tk::Bitmap& image, const ColorLook* look) const {
  for (int i = 0; i < pointCount; ++i) {
    const std::size_t at = static_cast<std::size_t>(i);
    if (!PointExists[at]) continue;
    const std::uint32_t color = look ? look->Of(PointColors[at], ModelPoints[at].X) : PointColors[at];
    if (i == selectedPoint) {
      // A ring of the point's colour, filled with the brush; the pixel goes on top.
      const int x = tk::RoundToPixel(ScreenPoints[at].X);
      // The ring is placed from ScreenPoints, so it is drawn even when the point itself has no
      // pixel on the image.
      const int y = tk::RoundToPixel(ScreenPoints[at].Y);
      image.SetPenColor(color);
      image.Ellipse(x - kRingRadius, y - kRingRadius, x + kRingRadius, y + kRingRadius);
    }
    // A point off the image sets no pixel.
    if (PixelPoints[at].x != kOffImage) image.SetPixel(PixelPoints[at].x, PixelPoints[at].y, color);
  }
}

void ModelDrawing::DrawRings(std::span<const std::uint8_t> flagged, tk::Color color, tk::Bitmap& image) const {
  const std::vector<Offset>& ring = SelectionRing();
  // A ring wholly inside the image is written straight into its pixels.
  std::vector<std::ptrdiff_t> offsets;
  offsets.reserve(ring.size());
  // The distance in the pixel array depends on this image's width, so it is worked out per call:
  // in an image 100 wide, the offset (2, -7) becomes -698.
  for (const Offset& o : ring) offsets.push_back(static_cast<std::ptrdiff_t>(o.dy) * image.Width() + o.dx);
  const std::uint32_t pixel = tk::ToPixel(color);
  // One more than the farthest ring offset, so a centre that passes the test below keeps all
  // direct writes within the rows and columns of the image.
  const int reach = kSelectionRingRadius + 1;
  // The flags may be fewer or more than the points read; only numbers that both cover are looked
  // at.
  const std::size_t end = std::min(static_cast<std::size_t>(pointCount), flagged.size());
  for (std::size_t i = 0; i < end; ++i) {
    if (!flagged[i] || !PointExists[i]) continue;
    const PixelPoint at = ImagePixel(ScreenPoints[i], image);
    if (at.x != kOffImage && at.x >= reach && at.y >= reach && at.x < image.Width() - reach && at.y < image.Height() - reach) {
      std::uint32_t* const centre = image.Bits() + static_cast<std::ptrdiff_t>(at.y) * image.Width() + at.x;
      for (const std::ptrdiff_t offset : offsets) centre[offset] = pixel;
      continue;
    }
    // Near the edges and beyond them, pixel by pixel.
    const int x = tk::RoundToPixel(ScreenPoints[i].X);
    const int y = tk::RoundToPixel(ScreenPoints[i].Y);
    for (const Offset& o : ring) image.SetPixel(x + o.dx, y + o.dy, color);
  }
}
