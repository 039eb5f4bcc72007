#include "geometry/ModelDrawing.h"

#include <algorithm>

#include "model/ItemReader.h"
#include "model/IntConv.h"

namespace {

constexpr int kSelectedLineWidth = 5;
constexpr int kRingRadius = 5;

}  // namespace

const KeptPoints& ModelDrawing::PointNumbers(const ItemList& points, const KeptPoints* kept) {
  if (kept && kept->Follows(points)) return *kept;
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
  std::int32_t left = drawn.left, right = drawn.right, top = drawn.top, bottom = drawn.bottom;
  bool offImage = false;
  for (std::size_t i = 0; i < static_cast<std::size_t>(pointCount); ++i) {
    const PixelPoint pixel = PixelPoints[i];
    const bool exists = PointExists[i];
    const bool inside = pixel.x != kOffImage;
    offImage |= exists && !inside;
    const bool counts = exists && inside;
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

void ModelDrawing::DrawSegments(const KeptLines& numbers, const ItemList& texts, int selectedLine,
                                tk::Bitmap& image, const ColorLook* look) const {
  const std::span<const KeptLine> lines = numbers.Entries();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const KeptLine& line = lines[i];
    if (line.reading != ItemReading::Numbers) {
      if (line.reading == ItemReading::NoNumber) ReadLineNumbers(texts.Get(static_cast<int>(i)));  // raises
      continue;
    }
    if (!Drawable(line.p1) || !Drawable(line.p2)) continue;
    const std::size_t from = static_cast<std::size_t>(line.p1);
    const std::size_t to = static_cast<std::size_t>(line.p2);
    image.SetPenColor(look ? look->Of(line.color, (ModelPoints[from].X + ModelPoints[to].X) / 2) : line.color);
    if (static_cast<int>(i) != selectedLine) {
      DrawSegment(image, ScreenPoints[from], PixelPoints[from], ScreenPoints[to], PixelPoints[to]);
      continue;
    }
    image.SetPenWidth(kSelectedLineWidth);
    image.MoveTo(ScreenPoints[from].X, ScreenPoints[from].Y);
    image.LineTo(ScreenPoints[to].X, ScreenPoints[to].Y);
    image.SetPenWidth(1);
  }
}

void ModelDrawing::DrawPoints(int selectedPoint, tk::Bitmap& image, const ColorLook* look) const {
  for (int i = 0; i < pointCount; ++i) {
    const std::size_t at = static_cast<std::size_t>(i);
    if (!PointExists[at]) continue;
    const std::uint32_t color = look ? look->Of(PointColors[at], ModelPoints[at].X) : PointColors[at];
    if (i == selectedPoint) {
      // A ring of the point's colour, filled with the brush; the pixel goes on top.
      const int x = tk::RoundToPixel(ScreenPoints[at].X);
      const int y = tk::RoundToPixel(ScreenPoints[at].Y);
      image.SetPenColor(color);
      image.Ellipse(x - kRingRadius, y - kRingRadius, x + kRingRadius, y + kRingRadius);
    }
    // A point off the image sets no pixel.
    if (PixelPoints[at].x != kOffImage) image.SetPixel(PixelPoints[at].x, PixelPoints[at].y, color);
  }
}
