/*
 * Hit-tests a pointer position or a rectangle against the base object as it was last drawn. Each
 * search goes through the points or line items in order, rounds the projected places to pixels and
 * drops what falls outside the image. The two nearest searches share one scheme: a squared limit
 * starts at the radius and shrinks with each hit. Nothing is kept between calls.
 */
#include "geometry/Picking.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/ItemReader.h"
#include "toolkit/Bitmap.h"

namespace {

struct Pixel {
  int x, y;
};

Pixel Rounded(const TPoint2D& point) { return {tk::RoundToPixel(point.X), tk::RoundToPixel(point.Y)}; }

// Width and height are exclusive, so with the default size of 0 by 0 no pixel is inside.
bool Inside(const DrawnObject& drawn, Pixel p) { return p.x >= 0 && p.y >= 0 && p.x < drawn.width && p.y < drawn.height; }

double Square(double v) { return v * v; }

}  // namespace

int NearestPoint(const DrawnObject& drawn, int x, int y, double radius) {
  if (!drawn.pointsShown) return -1;
  int nearest = -1;
  double nearestDistance = Square(radius);
  for (std::size_t i = 0; i < drawn.exists.size(); ++i) {
    if (!drawn.exists[i]) continue;
    const Pixel p = Rounded(drawn.screen[i]);
    if (!Inside(drawn, p)) continue;
    const double distance = Square(p.x - x) + Square(p.y - y);
    // Equality passes, so a point exactly `radius` away still counts.
    if (distance > nearestDistance) continue;
    nearest = static_cast<int>(i);
    nearestDistance = distance;
  }
  return nearest;
}

SegmentUnderPointer NearestSegment(const DrawnObject& drawn, const ItemList& lines, int x, int y, double radius) {
  SegmentUnderPointer nearest;
  if (!drawn.linesShown) return nearest;
  double nearestDistance = Square(radius);
  for (int i = 0; i < lines.Count(); ++i) {
    const std::string_view item = lines.Text(i);
    // Skipped items still advance i, so the number returned is the index in `lines`.
    if (item.empty()) continue;
    const std::optional<LineNumbers> line = TryReadLineNumbers(item);
    // Exists also checks the range, so it must come before the ends index `screen`.
    if (!line || !drawn.Exists(line->p1) || !drawn.Exists(line->p2)) continue;
    const Pixel a = Rounded(drawn.screen[static_cast<std::size_t>(line->p1)]);
    const Pixel b = Rounded(drawn.screen[static_cast<std::size_t>(line->p2)]);
    // A segment between two ends on one pixel draws nothing.
    if (a.x == b.x && a.y == b.y) continue;
    // The place on the segment nearest to the pointer, which must be in the picture.
    const double dx = b.x - a.x, dy = b.y - a.y;
    // The divisor is not zero, since the ends differ here. With a (0, 0), b (10, 0) and the
    // pointer at (13, 4), t is 1.3, cut to 1: the closest place is b, at squared distance 25.
    double t = ((x - a.x) * dx + (y - a.y) * dy) / (dx * dx + dy * dy);
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    const TPoint2D closest{a.x + t * dx, a.y + t * dy};
    if (!Inside(drawn, Rounded(closest))) continue;
    const double distance = Square(closest.X - x) + Square(closest.Y - y);
    if (distance > nearestDistance) continue;
    nearest = {i, line->p1, line->p2};
    nearestDistance = distance;
  }
  return nearest;
}

std::vector<int> PointsInRectangle(const DrawnObject& drawn, int x0, int y0, int x1, int y1) {
  // The corners may come in either order: x0 = 30, x1 = 10 gives columns 10 to 30.
  const int left = std::min(x0, x1), right = std::max(x0, x1);
  const int top = std::min(y0, y1), bottom = std::max(y0, y1);
  std::vector<int> inside;
  for (std::size_t i = 0; i < drawn.exists.size(); ++i) {
    if (!drawn.exists[i]) continue;
    const Pixel p = Rounded(drawn.screen[i]);
    if (Inside(drawn, p) && p.x >= left && p.x <= right && p.y >= top && p.y <= bottom)
      inside.push_back(static_cast<int>(i));
  }
  return inside;
}
