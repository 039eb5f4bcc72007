#pragma once
// How the object image is looked at, beyond the view angles and the projection: the
// projected picture scaled about the image's centre and then moved by a whole-pixel
// pan, its colours dimmed by depth, and the red-cyan stereo of two eyes. It belongs to
// the window that shows the picture; no project file holds it.
#include <cstdint>
#include <optional>

#include "base/Points.h"
#include "toolkit/Bitmap.h"

struct ImageView {
  // The scale runs from 1/16 to 64 in steps of a quarter octave (2^(1/4)).
  static constexpr double kMinScale = 1.0 / 16;
  static constexpr double kMaxScale = 64;
  static constexpr int kStepsPerOctave = 4;
  // The pan stays within this many pixels, far beyond any picture.
  static constexpr std::int32_t kMaxPan = 1 << 24;
  // "Показать всё" leaves this many pixels free on either end of the wider side.
  static constexpr int kFitMargin = 16;

  // Whose picture is drawn: the one eye in the middle, or one of the two eyes of the
  // stereo picture alone, in its own colours.
  enum class Eye : std::uint8_t { Middle, Left, Right };

  double scale = 1;
  std::int32_t panX = 0;
  std::int32_t panY = 0;
  bool depthCue = false;
  // Both eyes' pictures, the left in red and the right in green and blue.
  bool stereo = false;
  // The eye a picture without stereo is drawn for.
  Eye eye = Eye::Middle;

  bool operator==(const ImageView&) const = default;

  // Projected points stand where the projection puts them: scale 1 and no pan.
  bool PlacesAsProjected() const { return scale == 1 && panX == 0 && panY == 0; }
  // Where a projected point stands in an image of that size, and which projected
  // point stands at a place of it.
  TPoint2D Place(TPoint2D projected, int width, int height) const {
    if (PlacesAsProjected()) return projected;
    const double centreX = width / 2.0, centreY = height / 2.0;
    return {centreX + scale * (projected.X - centreX) + panX, centreY + scale * (projected.Y - centreY) + panY};
  }
  TPoint2D Unplace(TPoint2D placed, int width, int height) const;

  // The view `steps` steps of scale larger (smaller for negative steps), within the
  // range; a scale between two steps goes to the next step in that direction. The
  // pan changes so that the projected point at `fixed` (an image place) stays there,
  // within half a pixel.
  ImageView Zoomed(int steps, TPoint2D fixed, int width, int height) const;
  // The scale in whole percent, as the status line shows it.
  int ScalePercent() const;

  // A box of projected points (at scale 1, without pan).
  struct Box {
    double left, top, right, bottom;
  };
  // The view whose picture shows the box in the middle of an image of that size, its
  // wider side kFitMargin pixels from either edge; without a box, scale 1 and no pan.
  // The cues stay as they are.
  ImageView Fitted(const std::optional<Box>& drawn, int width, int height) const;
};

// The box around projected points, grown point by point.
class BoxOfPoints {
 public:
  void Include(const TPoint2D& point);
  std::optional<ImageView::Box> Box() const { return box_; }

 private:
  std::optional<ImageView::Box> box_;
};

// The stereo eyes. With perspective they stand apart on the picture's horizontal axis
// by a viewer's 6.5 cm eye distance, in pixels of a screen at 96 to the inch, at the
// perspective distance in front of the picture; without perspective each sees the
// picture turned by kEyeTurnDegrees about its vertical axis.
inline constexpr double kEyeDistancePixels = 6.5 / 2.54 * 96;
inline constexpr double kEyeTurnDegrees = 2;
// Where the eye stands along Y: the left eye on the left.
double EyeOffset(ImageView::Eye eye);

// Colours dimmed by their depth after turning (X, towards the viewer): full brightness
// at the nearest depth drawn, kFarthestBrightness at the farthest, linear in between.
class DepthCue {
 public:
  static constexpr double kFarthestBrightness = 0.35;

  // A depth of something drawn.
  void Include(double depth) {
    if (depth > nearest_) nearest_ = depth;
    if (depth < farthest_) farthest_ = depth;
  }
  // The brightness at a depth, 1 at the nearest; 1 throughout while all depths drawn are one.
  double Brightness(double depth) const;
  // Each channel times the brightness, rounded to the nearest 1/256.
  tk::Color Dim(tk::Color color, double depth) const;

  bool operator==(const DepthCue&) const = default;

 private:
  double nearest_ = -1e308;
  double farthest_ = 1e308;
};

// The brightness of a colour, 0 .. 255, as the eye weighs red, green and blue
// (0.299, 0.587, 0.114, in 65536ths), rounded to the nearest.
inline std::uint32_t Brightness(tk::Color color) {
  const std::uint32_t weighted =
      19595 * (color & 0xFFu) + 38470 * ((color >> 8) & 0xFFu) + 7471 * ((color >> 16) & 0xFFu);
  return (weighted + 32768) >> 16;
}
// A stereo pixel: the left eye's brightness in red, the right eye's in green and blue.
inline tk::Color StereoColor(std::uint32_t leftBrightness, std::uint32_t rightBrightness) {
  return leftBrightness | rightBrightness << 8 | rightBrightness << 16;
}

// The colours a picture is drawn in: dimmed by a depth cue, and in a stereo picture
// turned into their brightness in one eye's channels.
class ColorLook {
 public:
  enum class Channels : std::uint8_t { All, Red, GreenAndBlue };
  ColorLook() = default;
  ColorLook(const DepthCue* cue, Channels channels) : cue_(cue), channels_(channels) {}

  // Something the cue leaves alone: the axes, a dialog's preview.
  tk::Color Of(tk::Color color) const {
    if (channels_ == Channels::All) return color;
    const std::uint32_t brightness = Brightness(color);
    return channels_ == Channels::Red ? StereoColor(brightness, 0) : StereoColor(0, brightness);
  }
  // A point or a segment of the model at its depth.
  tk::Color Of(tk::Color color, double depth) const { return Of(cue_ ? cue_->Dim(color, depth) : color); }

 private:
  const DepthCue* cue_ = nullptr;
  Channels channels_ = Channels::All;
};

