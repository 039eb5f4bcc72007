#pragma once
// A projected point rounded to the pixel that lines and pixels drawn at it take.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <span>

#include "base/Points.h"
#include "base/Rounding.h"
#include "toolkit/Bitmap.h"

// The pixel of a projected point inside an image; kOffImage in x for a point whose
// pixel lies outside (or that is not drawn at all).
struct PixelPoint {
  std::int32_t x, y;
};
inline constexpr std::int32_t kOffImage = INT32_MIN;

// The pixel of `point` as LineTo and SetPixel round it (to the nearest, halves to
// even), or kOffImage when it lies outside the image; NaN lies outside.
inline PixelPoint ImagePixel(const TPoint2D& point, const tk::Bitmap& image) {
  const double x = RoundHalfEven(point.X);
  const double y = RoundHalfEven(point.Y);
  if (x >= 0 && x < image.Width() && y >= 0 && y < image.Height())
    return {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
  return {kOffImage, 0};
}

// The smallest box that holds the pixels drawn: the points set, and the segments
// between them, which never leave the box of their ends. A point off the image may
// end a segment that crosses the image anywhere, so it makes the box the whole image.
struct PixelBox {
  // Columns left..right and rows top..bottom, both ends included; empty while
  // left > right.
  std::int32_t left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
  bool wholeImage = false;

  bool Empty() const { return !wholeImage && left > right; }
  void Add(PixelPoint pixel) {
    if (pixel.x == kOffImage) {
      wholeImage = true;
      return;
    }
    left = std::min(left, pixel.x);
    right = std::max(right, pixel.x);
    top = std::min(top, pixel.y);
    bottom = std::max(bottom, pixel.y);
  }
  // The pixels left <= x < right, top <= y < bottom.
  void AddRect(std::int32_t rectLeft, std::int32_t rectTop, std::int32_t rectRight, std::int32_t rectBottom) {
    if (rectLeft >= rectRight || rectTop >= rectBottom) return;
    left = std::min(left, rectLeft);
    right = std::max(right, rectRight - 1);
    top = std::min(top, rectTop);
    bottom = std::max(bottom, rectBottom - 1);
  }
};

// A segment between two projected points with their pixels, in the pen as it is:
// between the pixels when both lie inside, else from the points themselves.
inline void DrawSegment(tk::Bitmap& image, const TPoint2D& from, PixelPoint fromPixel, const TPoint2D& to,
                        PixelPoint toPixel) {
  if (fromPixel.x != kOffImage && toPixel.x != kOffImage) {
    image.LineBetween(fromPixel.x, fromPixel.y, toPixel.x, toPixel.y);
    return;
  }
  image.MoveTo(from.X, from.Y);
  image.LineTo(to.X, to.Y);
}

// The same segment a pixel wider (Bitmap::WiderLineBetween): between the pixels when
// both lie inside, else from the points themselves, drawn twice.
inline void DrawWiderSegment(tk::Bitmap& image, const TPoint2D& from, PixelPoint fromPixel, const TPoint2D& to,
                             PixelPoint toPixel) {
  if (fromPixel.x != kOffImage && toPixel.x != kOffImage) {
    image.WiderLineBetween(fromPixel.x, fromPixel.y, toPixel.x, toPixel.y);
    return;
  }
  const bool flat = std::fabs(to.X - from.X) >= std::fabs(to.Y - from.Y);
  const double dx = flat ? 0 : 1, dy = flat ? 1 : 0;
  image.MoveTo(from.X, from.Y);
  image.LineTo(to.X, to.Y);
  image.MoveTo(RoundHalfEven(from.X) + dx, RoundHalfEven(from.Y) + dy);
  image.LineTo(RoundHalfEven(to.X) + dx, RoundHalfEven(to.Y) + dy);
}
