#pragma once
// Finding what the object image shows under the pointer: the base object's points
// and segments, where the last picture drew them.
#include <cstdint>
#include <span>
#include <vector>

#include "base/ItemList.h"
#include "base/Points.h"

// Where the last complete picture drew the base object, as the image builder keeps
// it: the projected place of each point read, by number, the points that exist, and
// whether points and segments were drawn at all. Empty while the image shows no
// picture of the object.
struct DrawnObject {
  std::int32_t width = 0;
  std::int32_t height = 0;
  bool pointsShown = false;
  bool linesShown = false;
  std::span<const TPoint2D> screen;
  std::span<const bool> exists;

  // Whether the point was read and exists: a point the picture shows when points
  // are shown, and a possible end of a segment.
  bool Exists(std::int32_t number) const {
    return number >= 0 && static_cast<std::size_t>(number) < exists.size() &&
           exists[static_cast<std::size_t>(number)];
  }
};

// The number of the point drawn nearest to pixel (x, y), within `radius` pixels of
// it; of two at the same distance the later one, which is drawn over the other.
// -1 when none is that near.
int NearestPoint(const DrawnObject& drawn, int x, int y, double radius);

// The segment drawn nearest to pixel (x, y) within `radius` pixels, chosen as the
// point is. Its ends are read from the line items and placed where the picture drew
// those points; an item that does not read, or names a point the picture did not
// draw, is no segment of the picture.
struct SegmentUnderPointer {
  int number = -1;
  std::int32_t first = 0;
  std::int32_t second = 0;
};
SegmentUnderPointer NearestSegment(const DrawnObject& drawn, const ItemList& lines, int x, int y, double radius);

// The points whose pixels the picture placed inside the image and inside the
// rectangle between the corners (x0, y0) and (x1, y1), its edges included, in
// ascending order: a point's place counts also while points are not shown, since
// its segments' ends are drawn there.
std::vector<int> PointsInRectangle(const DrawnObject& drawn, int x0, int y0, int x1, int y1);
