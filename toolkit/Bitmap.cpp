#include "toolkit/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "base/Rounding.h"
#include "toolkit/Clipping.h"
#include "toolkit/LineStepper.h"

// Every line inside a bitmap is short enough for the fixed-point stepper.
static_assert(tk::Bitmap::kMaxSide <= tk::FixedPointLine::kMaxMajor);

namespace tk {

namespace {

constexpr std::uint32_t kNewPixel = 0xFFFFFFFFu;

// Within this range the whole line is stepped with 64-bit integers without overflow.
constexpr double kExactRange = 536870912.0;  // 2^29
// A line reaching beyond kExactRange is first cut to this square around the origin.
constexpr double kCutRange = 268435456.0;  // 2^28

// The pixels a canvas operation may write: the buffer and its size.
struct Target {
  std::uint32_t* pixels;
  std::int64_t width;
  std::int64_t height;

  bool Contains(std::int64_t x, std::int64_t y) const {
    return static_cast<std::uint64_t>(x) < static_cast<std::uint64_t>(width) &&
           static_cast<std::uint64_t>(y) < static_cast<std::uint64_t>(height);
  }
  // Sets row y from column `from` to `to` (both included), clipped to the bitmap.
  void Span(std::int64_t y, std::int64_t from, std::int64_t to, std::uint32_t pixel) const {
    if (y < 0 || y >= height) return;
    from = std::max<std::int64_t>(from, 0);
    to = std::min<std::int64_t>(to, width - 1);
    if (from > to) return;
    std::fill(pixels + y * width + from, pixels + y * width + to + 1, pixel);
  }
};

bool InExactRange(double x, double y) { return std::abs(x) <= kExactRange && std::abs(y) <= kExactRange; }

// Where the line from (x0, y0) towards (x1, y1) leaves the square of +-kCutRange,
// measured from (x0, y0) so that a near start keeps the precision of the result.
// Held within the square, for a line whose both ends are too far for any precision.
void CutEnd(double x0, double y0, double& x1, double& y1) {
  double t0 = 0;
  double t1 = 1;
  ClipToRectangle({x0, y0, x1, y1}, -kCutRange, -kCutRange, kCutRange, kCutRange, t0, t1);
  x1 = std::clamp(RoundHalfEven(x0 + t1 * (x1 - x0)), -kCutRange, kCutRange);
  y1 = std::clamp(RoundHalfEven(y0 + t1 * (y1 - y0)), -kCutRange, kCutRange);
}

// A line that reaches far out is replaced by its part within +-kCutRange. False
// when that part is empty.
bool CutToExactRange(Segment& s) {
  const bool startInRange = InExactRange(s.x0, s.y0);
  const bool endInRange = InExactRange(s.x1, s.y1);
  if (startInRange && endInRange) return true;
  double t0 = 0;
  double t1 = 1;
  if (!ClipToRectangle(s, -kCutRange, -kCutRange, kCutRange, kCutRange, t0, t1)) return false;
  const Segment whole = s;
  if (!startInRange) CutEnd(whole.x1, whole.y1, s.x0, s.y0);
  if (!endInRange) CutEnd(whole.x0, whole.y0, s.x1, s.y1);
  return s.x0 != s.x1 || s.y0 != s.y1;
}

// Row offsets of a round stamp of the pen's diameter: halfSpans[r + dy] is the
// half width of the stamp's row dy.
struct Stamp {
  int radius = 0;
  int halfSpans[Bitmap::kMaxPenWidth + 1] = {};

  explicit Stamp(int penWidth) : radius(penWidth / 2) {
    const double outer = penWidth / 2.0;
    for (int dy = -radius; dy <= radius; ++dy)
      halfSpans[radius + dy] = static_cast<int>(std::floor(std::sqrt(outer * outer - dy * dy)));
  }
  void Put(const Target& target, std::int64_t x, std::int64_t y, std::uint32_t pixel) const {
    for (int dy = -radius; dy <= radius; ++dy) {
      const int half = halfSpans[radius + dy];
      target.Span(y + dy, x - half, x + half, pixel);
    }
  }
};

void DrawSegment(const Target& target, Segment s, int penWidth, std::uint32_t pixel) {
  if (!std::isfinite(s.x1 - s.x0) || !std::isfinite(s.y1 - s.y0)) return;
  if (s.x0 == s.x1 && s.y0 == s.y1) return;
  // Steps whose pixel lies this far outside cannot reach the bitmap, even with the stamp.
  const double margin = penWidth / 2 + 2;
  const double right = static_cast<double>(target.width - 1) + margin;
  const double bottom = static_cast<double>(target.height - 1) + margin;
  if (!CutToExactRange(s)) return;
  double t0 = 0;
  double t1 = 1;
  if (!ClipToRectangle(s, -margin, -margin, right, bottom, t0, t1)) return;

  const LineStepper stepper(static_cast<std::int64_t>(s.x0), static_cast<std::int64_t>(s.y0),
                            static_cast<std::int64_t>(s.x1), static_cast<std::int64_t>(s.y1));
  const std::int64_t steps = stepper.Steps();
  // Every pixel is within half a pixel of the ideal line, so the visible steps lie
  // within [t0, t1] of it; one step more on each side absorbs rounding.
  const auto first = std::max<std::int64_t>(0, static_cast<std::int64_t>(std::floor(t0 * steps)) - 1);
  const auto last = std::min<std::int64_t>(steps - 1, static_cast<std::int64_t>(std::ceil(t1 * steps)) + 1);
  if (first > last) return;

  if (penWidth > 1) {
    const Stamp stamp(penWidth);
    stepper.Run(first, last, [&](std::int64_t x, std::int64_t y) { stamp.Put(target, x, y, pixel); });
    return;
  }
  stepper.Run(first, last, [&](std::int64_t x, std::int64_t y) {
    if (target.Contains(x, y)) target.pixels[y * target.width + x] = pixel;
  });
}

// The rows of an ellipse in a box: which columns of a row lie inside.
class EllipseRows {
 public:
  EllipseRows(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom)
      : top_(top),
        bottom_(bottom),
        centreX_((left + right - 1) / 2.0),
        centreY_((top + bottom - 1) / 2.0),
        radiusX_((right - left) / 2.0),
        radiusY_((bottom - top) / 2.0) {}

  // The columns from..to of row y that lie inside; false when none do.
  bool Row(std::int64_t y, std::int64_t& from, std::int64_t& to) const {
    if (y < top_ || y >= bottom_) return false;
    const double v = (static_cast<double>(y) - centreY_) / radiusY_;
    const double cover = 1 - v * v;
    if (cover < 0) return false;
    const double half = radiusX_ * std::sqrt(cover);
    from = static_cast<std::int64_t>(std::ceil(centreX_ - half));
    to = static_cast<std::int64_t>(std::floor(centreX_ + half));
    return from <= to;
  }
  bool Inside(std::int64_t x, std::int64_t y) const {
    std::int64_t from = 0;
    std::int64_t to = 0;
    return Row(y, from, to) && from <= x && x <= to;
  }

 private:
  std::int64_t top_, bottom_;
  double centreX_, centreY_, radiusX_, radiusY_;
};

}  // namespace

int RoundToPixel(double value) {
  constexpr double kFar = 1073741824.0;  // 2^30
  if (std::isnan(value)) return -static_cast<int>(kFar);
  return static_cast<int>(std::clamp(RoundHalfEven(value), -kFar, kFar));
}

Bitmap::Bitmap(int width, int height) { SetSize(width, height); }

void Bitmap::SetSize(int width, int height) {
  width = std::clamp(width, 0, kMaxSide);
  height = std::clamp(height, 0, kMaxSide);
  if (width == width_ && height == height_) return;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                                    kNewPixel);
  const std::size_t keptWidth = static_cast<std::size_t>(std::min(width, width_));
  const std::size_t keptHeight = static_cast<std::size_t>(std::min(height, height_));
  for (std::size_t y = 0; keptWidth > 0 && y < keptHeight; ++y)
    std::copy_n(pixels_.data() + y * static_cast<std::size_t>(width_), keptWidth,
                pixels.data() + y * static_cast<std::size_t>(width));
  pixels_ = std::move(pixels);
  width_ = width;
  height_ = height;
}

void Bitmap::FillRect(int left, int top, int right, int bottom) {
  const Target target{pixels_.data(), width_, height_};
  const std::uint32_t pixel = ToPixel(brushColor_);
  const std::int64_t firstRow = std::max(top, 0);
  const std::int64_t lastRow = std::min<std::int64_t>(bottom, height_) - 1;
  for (std::int64_t y = firstRow; y <= lastRow; ++y)
    target.Span(y, left, static_cast<std::int64_t>(right) - 1, pixel);
}

void Bitmap::MoveTo(double x, double y) {
  penX_ = x;
  penY_ = y;
}

void Bitmap::LineTo(double x, double y) {
  const Segment s{RoundHalfEven(penX_), RoundHalfEven(penY_), RoundHalfEven(x), RoundHalfEven(y)};
  penX_ = x;
  penY_ = y;
  // Most lines of a picture lie wholly inside: no clipping, no search for the
  // visible steps, just the steps.
  auto inside = [this](double px, double py) { return px >= 0 && px < width_ && py >= 0 && py < height_; };
  if (penWidth_ == 1 && inside(s.x0, s.y0) && inside(s.x1, s.y1)) {
    FillInsideLine(static_cast<int>(s.x0), static_cast<int>(s.y0), static_cast<int>(s.x1), static_cast<int>(s.y1));
    return;
  }
  DrawSegment(Target{pixels_.data(), width_, height_}, s, penWidth_, ToPixel(penColor_));
}

void Bitmap::LineBetween(int x0, int y0, int x1, int y1) {
  penX_ = x1;
  penY_ = y1;
  auto inside = [this](int px, int py) {
    return static_cast<unsigned>(px) < static_cast<unsigned>(width_) &&
           static_cast<unsigned>(py) < static_cast<unsigned>(height_);
  };
  if (penWidth_ == 1 && inside(x0, y0) && inside(x1, y1)) {
    FillInsideLine(x0, y0, x1, y1);
    return;
  }
  DrawSegment(Target{pixels_.data(), width_, height_}, Segment{static_cast<double>(x0), static_cast<double>(y0),
                                                               static_cast<double>(x1), static_cast<double>(y1)},
              penWidth_, ToPixel(penColor_));
}

void Bitmap::WiderLineBetween(int x0, int y0, int x1, int y1) {
  const bool flat = std::abs(std::int64_t{x1} - x0) >= std::abs(std::int64_t{y1} - y0);
  const int dx = flat ? 0 : 1;
  const int dy = flat ? 1 : 0;
  auto inside = [this](std::int64_t px, std::int64_t py) {
    return px >= 0 && px < width_ && py >= 0 && py < height_;
  };
  const int penWidth = std::exchange(penWidth_, 1);
  if (inside(x0, y0) && inside(x1, y1) && inside(std::int64_t{x0} + dx, std::int64_t{y0} + dy) &&
      inside(std::int64_t{x1} + dx, std::int64_t{y1} + dy)) {
    // Both lines in one pass of the stepper: the second is the first moved by one pixel.
    std::uint32_t* const start = pixels_.data() + static_cast<std::ptrdiff_t>(y0) * width_ + x0;
    const std::uint32_t pixel = ToPixel(penColor_);
    const std::ptrdiff_t offset = static_cast<std::ptrdiff_t>(dy) * width_ + dx;
    FixedPointLine(x0, y0, x1, y1).Run(start, width_, [pixel, offset](std::uint32_t* at) {
      at[0] = pixel;
      at[offset] = pixel;
    });
    penX_ = x1;
    penY_ = y1;
  } else {
    MoveTo(static_cast<double>(x0) + dx, static_cast<double>(y0) + dy);
    LineTo(static_cast<double>(x1) + dx, static_cast<double>(y1) + dy);
    LineBetween(x0, y0, x1, y1);
  }
  penWidth_ = penWidth;
}

void Bitmap::FillInsideLine(int x0, int y0, int x1, int y1) {
  std::uint32_t* const start = pixels_.data() + static_cast<std::ptrdiff_t>(y0) * width_ + x0;
  const std::uint32_t pixel = ToPixel(penColor_);
  FixedPointLine(x0, y0, x1, y1).Run(start, width_, [pixel](std::uint32_t* at) { *at = pixel; });
}

void Bitmap::Ellipse(int left, int top, int right, int bottom) {
  if (right <= left || bottom <= top) return;
  const Target target{pixels_.data(), width_, height_};
  const EllipseRows rows(left, top, right, bottom);
  const std::uint32_t pen = ToPixel(penColor_);
  const std::uint32_t brush = ToPixel(brushColor_);
  const int w = penWidth_;
  const std::int64_t firstRow = std::max(top, 0);
  const std::int64_t lastRow = std::min<std::int64_t>(bottom, height_) - 1;
  for (std::int64_t y = firstRow; y <= lastRow; ++y) {
    std::int64_t from = 0;
    std::int64_t to = 0;
    if (!rows.Row(y, from, to)) continue;
    target.Span(y, from, to, brush);
    // The outline: inside pixels that have an outside pixel at the pen's width in a
    // straight direction. Rows and columns of an ellipse are single runs, so that
    // covers every pixel nearer the edge as well.
    const std::int64_t firstColumn = std::max<std::int64_t>(from, 0);
    const std::int64_t lastColumn = std::min<std::int64_t>(to, width_ - 1);
    for (std::int64_t x = firstColumn; x <= lastColumn; ++x) {
      const bool edge = x - w < from || x + w > to || !rows.Inside(x, y - w) || !rows.Inside(x, y + w);
      if (edge) target.pixels[y * width_ + x] = pen;
    }
  }
}

void Bitmap::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] =
      ToPixel(c);
}

Color Bitmap::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return clBlack;
  return FromPixel(
      pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)]);
}

TextSize Bitmap::TextOut(int x, int y, std::string_view utf8) {
  return Fonts().Draw(*this, x, y, font_, brushColor_, utf8);
}

int Bitmap::TextWidth(std::string_view utf8) const { return Fonts().Measure(font_, utf8).width; }

int Bitmap::TextHeight(std::string_view utf8) const { return Fonts().Measure(font_, utf8).height; }

void Bitmap::Draw(int x, int y, const Bitmap& source) {
  if (&source == this) {
    const Bitmap copy = source;
    Draw(x, y, copy);
    return;
  }
  const std::int64_t firstColumn = std::max<std::int64_t>(x, 0);
  const std::int64_t lastColumn =
      std::min<std::int64_t>(static_cast<std::int64_t>(x) + source.width_, width_);
  if (firstColumn >= lastColumn) return;
  const std::int64_t firstRow = std::max<std::int64_t>(y, 0);
  const std::int64_t lastRow = std::min<std::int64_t>(static_cast<std::int64_t>(y) + source.height_, height_);
  for (std::int64_t row = firstRow; row < lastRow; ++row) {
    const std::uint32_t* from = source.pixels_.data() + (row - y) * source.width_ + (firstColumn - x);
    std::copy(from, from + (lastColumn - firstColumn), pixels_.data() + row * width_ + firstColumn);
  }
}

}  // namespace tk
