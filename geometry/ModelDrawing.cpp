#include "geometry/ModelDrawing.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/Colors.h"
#include "model/ConvertError.h"
#include "model/ItemReader.h"

namespace {

constexpr int kSelectedLineWidth = 5;
constexpr int kRingRadius = 5;

// Item texts lie scattered in memory; asking for the text a few items ahead hides
// the wait for it behind the reading of the current one.
constexpr std::size_t kReadAhead = 8;
void PrefetchItem(const std::vector<std::string>& items, std::size_t index) {
  if (index < items.size()) __builtin_prefetch(items[index].data());
}

}  // namespace

void ModelDrawing::ReadPoints(const ItemList& points) {
  pointCount = std::min(points.Count(), kCapacity);
  const std::vector<std::string>& items = points.Items();
  for (std::size_t i = 0; i < static_cast<std::size_t>(pointCount); ++i) {
    PrefetchItem(items, i + kReadAhead);
    const std::string& item = items[i];
    if (item.empty()) {
      ModelPoints[i] = {};
      PointColors[i] = 0;
      PointExists[i] = false;
      continue;
    }
    const PointNumbers point = ReadPointNumbers(item);
    ModelPoints[i] = {static_cast<double>(point.x), static_cast<double>(point.y), static_cast<double>(point.z)};
    PointColors[i] = ColorByName(point.color);
    PointExists[i] = true;
  }
}

void ModelDrawing::DrawSegments(const ItemList& lines, int selectedLine, tk::Bitmap& image) const {
  // Segments are read a batch at a time and then drawn: the projected ends that the
  // reading asks for arrive from memory while the rest of the batch is read.
  struct Segment {
    std::int32_t first, second;
    std::uint32_t color;
    bool selected;
  };
  constexpr int kBatch = 64;
  std::array<Segment, kBatch> batch;
  int pending = 0;
  auto drawBatch = [&] {
    for (int k = 0; k < pending; ++k) {
      const Segment& segment = batch[static_cast<std::size_t>(k)];
      if (segment.selected) image.SetPenWidth(kSelectedLineWidth);
      image.SetPenColor(segment.color);
      const TPoint2D& from = ScreenPoints[static_cast<std::size_t>(segment.first)];
      const TPoint2D& to = ScreenPoints[static_cast<std::size_t>(segment.second)];
      image.MoveTo(from.X, from.Y);
      image.LineTo(to.X, to.Y);
      if (segment.selected) image.SetPenWidth(1);
    }
    pending = 0;
  };

  const std::vector<std::string>& items = lines.Items();
  for (std::size_t i = 0; i < items.size(); ++i) {
    PrefetchItem(items, i + kReadAhead);
    const std::string& item = items[i];
    if (item.empty()) continue;
    LineNumbers line;
    try {
      line = ReadLineNumbers(item);
    } catch (const ConvertError&) {
      drawBatch();  // the segments before the bad item stay drawn
      throw;
    }
    if (!Drawable(line.p1) || !Drawable(line.p2)) continue;
    __builtin_prefetch(&ScreenPoints[static_cast<std::size_t>(line.p1)]);
    __builtin_prefetch(&ScreenPoints[static_cast<std::size_t>(line.p2)]);
    batch[static_cast<std::size_t>(pending++)] = {line.p1, line.p2, ColorByName(line.color),
                                                  static_cast<int>(i) == selectedLine};
    if (pending == kBatch) drawBatch();
  }
  drawBatch();
}

void ModelDrawing::DrawPoints(int selectedPoint, tk::Bitmap& image) const {
  for (int i = 0; i < pointCount; ++i) {
    const std::size_t at = static_cast<std::size_t>(i);
    if (!PointExists[at]) continue;
    const int x = tk::RoundToPixel(ScreenPoints[at].X);
    const int y = tk::RoundToPixel(ScreenPoints[at].Y);
    const std::uint32_t color = PointColors[at];
    if (i == selectedPoint) {
      // A ring of the point's colour, filled with the brush; the pixel goes on top.
      image.SetPenColor(color);
      image.Ellipse(x - kRingRadius, y - kRingRadius, x + kRingRadius, y + kRingRadius);
    }
    image.SetPixel(x, y, color);
  }
}
