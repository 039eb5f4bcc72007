/*
 * Places a projected picture in its window by a scale about the picture's centre followed by a
 * pan, so a point p lands at centre + scale·(p - centre) + pan. Zooming and fitting leave the
 * current view unchanged and return a new one, with scale and pan kept within limits. BoxOfPoints
 * gathers the extent that fitting can work from. Separate helpers give each eye's sideways offset
 * and darken colours with depth.
 */
#include "geometry/ImageView.h"

#include <algorithm>
#include <cmath>

#include "base/Rounding.h"

namespace {

// The scale's place on the steps: 0 for 1, 4 for 2, -4 for 1/2. A scale a hair beside
// a step stands on it.
double StepOf(double scale) {
  const double step = std::log2(scale) * ImageView::kStepsPerOctave;
  // Without the snap, a step computed as 3.9999999999 would floor to 3, and zooming in by one
  // would land on 4 again, changing nothing.
  const double nearest = std::round(step);
  return std::abs(step - nearest) < 1e-9 ? nearest : step;
}

double ScaleOfStep(double step) { return std::exp2(step / ImageView::kStepsPerOctave); }

constexpr double kMinStep = -16;  // 1/16
constexpr double kMaxStep = 24;   // 64

std::int32_t WholePan(double pixels) {
  // Clamped while still a double, because converting an out-of-range value to an integer is
  // undefined.
  const double limit = ImageView::kMaxPan;
  return static_cast<std::int32_t>(std::clamp(RoundHalfEven(pixels), -limit, limit));
}

}  // namespace

TPoint2D ImageView::Unplace(TPoint2D placed, int width, int height) const {
  if (PlacesAsProjected()) return placed;
  const double centreX = width / 2.0, centreY = height / 2.0;
  return {centreX + (placed.X - centreX - panX) / scale, centreY + (placed.Y - centreY - panY) / scale};
}

ImageView ImageView::Zoomed(int steps, TPoint2D fixed, int width, int height) const {
  if (steps == 0) return *this;
  const double step = StepOf(scale);
  // From between two steps, the first move only reaches the neighbouring one: step 6.3 goes to 7
  // inwards and to 6 outwards.
  const double target = steps > 0 ? std::floor(step) + steps : std::ceil(step) + steps;
  ImageView zoomed = *this;
  zoomed.scale = ScaleOfStep(std::clamp(target, kMinStep, kMaxStep));
  // The point at `fixed` lies `fixed - centre - pan` from the centre at the old scale,
  // so many times the ratio at the new one.
  const double ratio = zoomed.scale / scale;
  const double fromCentreX = fixed.X - width / 2.0, fromCentreY = fixed.Y - height / 2.0;
  // With pan 0, a ratio of 2 and `fixed` 100 right of the centre, the pan becomes 100 - 200 =
  // -100.
  zoomed.panX = WholePan(fromCentreX - ratio * (fromCentreX - panX));
  zoomed.panY = WholePan(fromCentreY - ratio * (fromCentreY - panY));
  return zoomed;
}

int ImageView::ScalePercent() const { return static_cast<int>(RoundHalfEven(scale * 100)); }

ImageView ImageView::Fitted(const std::optional<Box>& drawn, int width, int height) const {
  ImageView fitted = *this;
  fitted.scale = 1;
  fitted.panX = 0;
  fitted.panY = 0;
  if (!drawn) return fitted;
  const double boxWidth = drawn->right - drawn->left, boxHeight = drawn->bottom - drawn->top;
  // Each side that has an extent limits the scale; a box of one place keeps scale 1.
  std::optional<double> scaleFits;
  auto limit = [&](double extent, int room) {
    if (extent > 0) scaleFits = std::min(scaleFits.value_or(kMaxScale), (room - 2 * kFitMargin) / extent);
  };
  limit(boxWidth, width);
  limit(boxHeight, height);
  // Clamped before the pans below, which must use the final scale to bring the box's middle to the
  // centre.
  if (scaleFits) fitted.scale = std::clamp(*scaleFits, kMinScale, kMaxScale);
  const double middleX = (drawn->left + drawn->right) / 2 - width / 2.0;
  const double middleY = (drawn->top + drawn->bottom) / 2 - height / 2.0;
  fitted.panX = WholePan(-fitted.scale * middleX);
  fitted.panY = WholePan(-fitted.scale * middleY);
  return fitted;
}

void BoxOfPoints::Include(const TPoint2D& point) {
  // One infinite or NaN coordinate would spoil the whole box.
  if (!std::isfinite(point.X) || !std::isfinite(point.Y)) return;
  if (!box_) {
    box_ = ImageView::Box{point.X, point.Y, point.X, point.Y};
    return;
  }
  box_->left = std::min(box_->left, point.X);
  box_->right = std::max(box_->right, point.X);
  box_->top = std::min(box_->top, point.Y);
  box_->bottom = std::max(box_->bottom, point.Y);
}

double EyeOffset(ImageView::Eye eye) {
  switch (eye) {
    case ImageView::Eye::Left:
      return -kEyeDistancePixels / 2;
    case ImageView::Eye::Right:
      return kEyeDistancePixels / 2;
    case ImageView::Eye::Middle:
      break;
  }
  return 0;
}

double DepthCue::Brightness(double depth) const {
  const double range = nearest_ - farthest_;
  // Written as a negation so that a NaN range also gives full brightness.
  if (!(range > 0)) return 1;
  const double share = std::clamp((depth - farthest_) / range, 0.0, 1.0);
  return kFarthestBrightness + (1 - kFarthestBrightness) * share;
}

tk::Color DepthCue::Dim(tk::Color color, double depth) const {
  const double brightness = Brightness(depth);
  if (brightness == 1) return color;
  // In 65536ths, each channel's product rounded to the nearest.
  const std::uint32_t share = static_cast<std::uint32_t>(brightness * 65536 + 0.5);
  // At brightness 0.5 the share is 32768, and a channel of 255 becomes 128.
  auto channel = [&](int shift) { return ((((color >> shift) & 0xFFu) * share + 32768) >> 16) << shift; };
  return channel(0) | channel(8) | channel(16);
}
