#include "geometry/ModelDrawing.h"

#include <algorithm>
#include <climits>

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
  const double width = image.Width();
  const double height = image.Height();
  for (std::size_t i = 0; i < static_cast<std::size_t>(pointCount); ++i) {
    const double x = RoundHalfEven(ScreenPoints[i].X);
    const double y = RoundHalfEven(ScreenPoints[i].Y);
    // The test of LineTo and SetPixel; false for NaN.
    const bool inside = PointExists[i] && x >= 0 && x < width && y >= 0 && y < height;
    PixelPoints[i] = inside ? Pixel{static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)} : Pixel{kOffImage, 0};
  }
}

void ModelDrawing::DrawSegments(const KeptLines& numbers, const ItemList& texts, int selectedLine,
                                tk::Bitmap& image) const {
  const std::span<const KeptLine> lines = numbers.Entries();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const KeptLine& line = lines[i];
    if (line.reading != ItemReading::Numbers) {
      if (line.reading == ItemReading::NoNumber) ReadLineNumbers(texts.Get(static_cast<int>(i)));  // raises
      continue;
    }
    if (!Drawable(line.p1) || !Drawable(line.p2)) continue;
    image.SetPenColor(line.color);
    const Pixel& from = PixelPoints[static_cast<std::size_t>(line.p1)];
    const Pixel& to = PixelPoints[static_cast<std::size_t>(line.p2)];
    const bool selected = static_cast<int>(i) == selectedLine;
    if (!selected && from.x != kOffImage && to.x != kOffImage) {
      image.LineBetween(from.x, from.y, to.x, to.y);
      continue;
    }
    if (selected) image.SetPenWidth(kSelectedLineWidth);
    const TPoint2D& start = ScreenPoints[static_cast<std::size_t>(line.p1)];
    const TPoint2D& end = ScreenPoints[static_cast<std::size_t>(line.p2)];
    image.MoveTo(start.X, start.Y);
    image.LineTo(end.X, end.Y);
    if (selected) image.SetPenWidth(1);
  }
}

void ModelDrawing::DrawPoints(int selectedPoint, tk::Bitmap& image) const {
  for (int i = 0; i < pointCount; ++i) {
    const std::size_t at = static_cast<std::size_t>(i);
    if (!PointExists[at]) continue;
    const std::uint32_t color = PointColors[at];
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
