#pragma once
// The two ways the bitmap steps along a thin line between two whole pixels. Both
// give the same pixels: step s along the major axis moves the minor axis to
// floor(s * minor / major + 1/2), so axis lines and diagonals are exact, and the end
// pixel is not drawn.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace tk {

// The error-term stepper, for lines of any length within +-2^29. Only the steps
// from `first` to `last` are drawn, and starting at a later step costs nothing, so
// a clipped line steps only through its visible part.
class LineStepper {
 public:
  LineStepper(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) : x_(x0), y_(y0) {
    const std::int64_t dx = x1 - x0;
    const std::int64_t dy = y1 - y0;
    const std::int64_t stepX = dx < 0 ? -1 : 1;
    const std::int64_t stepY = dy < 0 ? -1 : 1;
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    major_ = std::max(std::abs(dx), std::abs(dy));
    minor_ = std::min(std::abs(dx), std::abs(dy));
    majorX_ = xMajor ? stepX : 0;
    majorY_ = xMajor ? 0 : stepY;
    minorX_ = xMajor ? 0 : stepX;
    minorY_ = xMajor ? stepY : 0;
  }
  std::int64_t Steps() const { return major_; }

  template <typename Plot>
  void Run(std::int64_t first, std::int64_t last, Plot plot) const {
    std::int64_t error = 0;
    const std::int64_t minorSteps = StartAt(first, error);
    std::int64_t x = x_ + first * majorX_ + minorSteps * minorX_;
    std::int64_t y = y_ + first * majorY_ + minorSteps * minorY_;
    for (std::int64_t s = first; s <= last; ++s) {
      plot(x, y);
      x += majorX_;
      y += majorY_;
      // Without a branch: for most slopes the minor steps come too irregularly to predict.
      const bool minorStep = Advance(error);
      x += minorStep ? minorX_ : 0;
      y += minorStep ? minorY_ : 0;
    }
  }

 private:
  // The minor steps taken before step `first`, and the error term there (0 <= error < 2 * major).
  std::int64_t StartAt(std::int64_t first, std::int64_t& error) const {
    if (first == 0) {
      error = major_;
      return 0;
    }
    const std::int64_t numerator = first * 2 * minor_ + major_;
    const std::int64_t minorSteps = numerator / (2 * major_);
    error = numerator - minorSteps * 2 * major_;
    return minorSteps;
  }
  // One major step; true when it takes a minor step as well.
  bool Advance(std::int64_t& error) const {
    error += 2 * minor_;
    const bool minorStep = error >= 2 * major_;
    error -= minorStep ? 2 * major_ : 0;
    return minorStep;
  }

  std::int64_t x_, y_;
  std::int64_t major_ = 0, minor_ = 0;
  // Pixel offsets of a major and of a minor step.
  std::int64_t majorX_ = 0, majorY_ = 0, minorX_ = 0, minorY_ = 0;
};

// The fixed-point stepper, for the lines that lie wholly inside a bitmap: at most
// kMaxMajor steps. The minor coordinate is a 32.32 fixed-point sum, so that a step
// depends on the one before only through two additions, where the error term of
// LineStepper chains an addition, a comparison and a subtraction.
//
// Why it gives the same pixels: with K the exact slope minor / major * 2^32 and the
// sum started at 2^31 + major, step s holds 2^32 * (s * minor / major + 1/2) plus an
// excess e = major + s * (slope - K). The slope lies less than one unit (and a
// hair) below K, so e lies in (0, major]. The exact value s * minor / major + 1/2
// has the denominator 2 * major, so it lies at least 1 / (2 * major) below the next
// whole number: an excess below 2^32 / (2 * major) leaves its whole part alone.
// That holds while 2 * major^2 < 2^32, for every line of up to 46340 steps.
class FixedPointLine {
 public:
  static constexpr int kMaxMajor = 32768;

  // Steps from (x0, y0) towards (x1, y1), the sides of the line below kMaxMajor.
  FixedPointLine(int x0, int y0, int x1, int y1) {
    const int dx = x1 - x0;
    const int dy = y1 - y0;
    xMajor_ = std::abs(dx) >= std::abs(dy);
    major_ = std::max(std::abs(dx), std::abs(dy));
    minor_ = std::min(std::abs(dx), std::abs(dy));
    majorSign_ = (xMajor_ ? dx : dy) < 0 ? -1 : 1;
    minorSign_ = (xMajor_ ? dy : dx) < 0 ? -1 : 1;
    // The quotient of doubles is within 2^-21 of the exact one, which is below 2^32;
    // dropping its fraction keeps the slope within one unit below the exact one.
    slope_ = major_ == 0 ? 0
                         : static_cast<std::uint64_t>(static_cast<double>(minor_) * 4294967296.0 /
                                                      static_cast<double>(major_));
  }
  int Steps() const { return major_; }

  // Hands each step's pixel to `put` as a place: `start`, the start pixel's place,
  // moved by pixel offsets in a buffer of rows `width` pixels apart, at most
  // kMaxMajor. A place is a pointer into the pixels, or a plain offset.
  template <typename Place, typename Put>
  void Run(Place start, std::ptrdiff_t width, Put put) const {
    if (xMajor_)
      RunColumns(start, width, put);
    else
      RunRows(start, width, put);
  }

 private:
  static constexpr std::uint64_t kHalf = std::uint64_t{1} << 31;

  // A line that steps from column to column, and to the next row by the whole part
  // of the sum. Two steps a round, with the sums of both at hand, halve the work of
  // the loop; the direction is fixed for the compiler, so that the second step's
  // column is a constant offset.
  template <typename Place, typename Put>
  void RunColumns(Place start, std::ptrdiff_t width, Put put) const {
    if (majorSign_ > 0)
      RunColumns<1>(start, width, put);
    else
      RunColumns<-1>(start, width, put);
  }
  template <int kDirection, typename Place, typename Put>
  void RunColumns(Place column, std::ptrdiff_t width, Put put) const {
    const std::ptrdiff_t minorStride = minorSign_ * width;
    std::uint64_t sum = kHalf + static_cast<std::uint64_t>(major_);
    std::uint64_t next = sum + slope_;
    const std::uint64_t twoSteps = 2 * slope_;
    for (const Place end = column + kDirection * (major_ & ~1); column != end; column += 2 * kDirection) {
      put(column + static_cast<std::ptrdiff_t>(sum >> 32) * minorStride);
      put(column + kDirection + static_cast<std::ptrdiff_t>(next >> 32) * minorStride);
      sum += twoSteps;
      next += twoSteps;
    }
    if (major_ & 1) put(column + static_cast<std::ptrdiff_t>(sum >> 32) * minorStride);
  }

  // A line that steps from row to row: the row's offset and the column's take one
  // sum, the row offset times 2^32 plus the column sum (or 2^32 - 1 minus it, whose
  // whole part is minus that of the column sum), so a step is one addition. Two
  // steps a round, as for the columns.
  template <typename Place, typename Put>
  void RunRows(Place start, std::ptrdiff_t width, Put put) const {
    const std::int64_t rowStep = static_cast<std::int64_t>(majorSign_ * width) * (std::int64_t{1} << 32);
    const std::int64_t column = static_cast<std::int64_t>(kHalf) + major_;
    const std::int64_t slope = static_cast<std::int64_t>(slope_);
    std::int64_t sum = minorSign_ > 0 ? column : (std::int64_t{1} << 32) - 1 - column;
    const std::int64_t step = minorSign_ > 0 ? rowStep + slope : rowStep - slope;
    std::int64_t next = sum + step;
    for (const std::int64_t end = sum + (major_ & ~1) * step; sum != end; sum += 2 * step, next += 2 * step) {
      put(start + static_cast<std::ptrdiff_t>(sum >> 32));
      put(start + static_cast<std::ptrdiff_t>(next >> 32));
    }
    if (major_ & 1) put(start + static_cast<std::ptrdiff_t>(sum >> 32));
  }

  bool xMajor_ = true;
  int major_ = 0;
  int minor_ = 0;
  int majorSign_ = 1;
  int minorSign_ = 1;
  std::uint64_t slope_ = 0;
};

}  // namespace tk
