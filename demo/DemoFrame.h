#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "base/ItemList.h"
#include "base/Points.h"
#include "demo/DemoSettings.h"
#include "geometry/PixelPoint.h"
#include "model/KeptNumbers.h"
#include "model/Model.h"
#include "toolkit/Bitmap.h"

// What one frame of the demonstration reads: the model's lists, the checked
// settings, the switches and the texts it writes.
struct DemoFrameInput {
  // The width of the screen the frame covers; the title is centred on it.
  int screenWidth = 0;
  const ItemList* points = nullptr;
  const ItemList* lines = nullptr;
  const ItemList* groups = nullptr;
  // The numbers kept beside `points` and `lines`; without them every item text is
  // read afresh.
  const KeptPoints* keptPoints = nullptr;
  const KeptLines* keptLines = nullptr;
  DemoSettings settings;
  bool showPoints = true;       // CheckBox2
  bool showLines = true;        // CheckBox3
  bool keyboardControl = true;  // CheckBox4: the legend
  std::string_view title;       // LabeledEdit13
  std::int32_t interval = 0;    // the frame interval in milliseconds
  // The step edits' texts as they stand: origin X, Y, Z, then pivot X, Y, Z.
  std::array<std::string_view, 6> stepTexts;
  // The legend picture, or nullptr to draw the values alone.
  const tk::Bitmap* legend = nullptr;
};

// Checks and converts the settings into `input` and points it at the model's lists,
// with the step texts as they stand; the switches, the title, the interval and the
// legend are left to the caller. Returns the message of the settings check, or an
// empty text when the settings pass.
std::string ReadDemoSettings(const DemoSettingsTexts& texts, const WireModel& model, DemoFrameInput& input);

// Draws the frames of a running demonstration: the model turned by two sets of
// accumulated angles, about the model origin and about the pivot point, projected
// around the chosen screen centre, with the title, the legend and the sub-projects.
// The working arrays are the builder's, of fixed capacity; nothing is allocated
// per point.
class DemoFrameBuilder {
 public:
  // The range of point numbers 0 .. 20000; point items beyond it are not drawn.
  static constexpr int kCapacity = 20001;

  // Accumulated angles in degrees.
  struct Angles {
    double originX = 0, originY = 0, originZ = 0;
    double pivotX = 0, pivotY = 0, pivotZ = 0;
  };

  // A frame image for a screen of this size, black. It is a few columns wider than
  // the screen, which are never shown: with rows of a whole number of 4 KiB pages
  // (a screen 1024 pixels wide) the pixels a line sets in successive rows would
  // compete for the same few cache sets, and drawing would take half as long again.
  static tk::Bitmap MakeFrameImage(int screenWidth, int screenHeight);
  // The width of the part of a frame image that is shown.
  static int ShownWidth(const tk::Bitmap& frame);

  DemoFrameBuilder();
  ~DemoFrameBuilder();
  DemoFrameBuilder(const DemoFrameBuilder&) = delete;
  DemoFrameBuilder& operator=(const DemoFrameBuilder&) = delete;

  // The start of a demonstration: each angle is set to its step.
  void Start(const DemoSteps& steps);
  // Advances the angles by the steps and draws one frame over the whole of `frame`.
  // A number inside an item text that is no whole number ends the frame with
  // ConvertError. `setStatus` receives the messages of sub-project files.
  //
  // A frame image holds black (MakeFrameImage) or a frame this builder drew into it,
  // and nothing else draws on it: of one it drew into lately, only what that frame
  // drew is cleared.
  void Draw(const DemoFrameInput& input, tk::Bitmap& frame,
            const std::function<void(const std::string&)>& setStatus);
  const Angles& CurrentAngles() const { return angles_; }

 private:
  struct Work;

  void AdvanceAngles(const DemoSteps& steps);
  void ProjectPoints(const DemoSettings& settings);
  // Clears what the frame image holds but the part that `legend` covers.
  void Clear(tk::Bitmap& frame, const tk::Bitmap* legend);
  void DrawTitle(std::string_view title, int screenWidth, tk::Bitmap& frame, PixelBox& drawn);
  void DrawLegend(const DemoFrameInput& input, tk::Bitmap& frame, PixelBox& drawn);
  void DrawSubProjects(const DemoFrameInput& input, tk::Bitmap& frame,
                       const std::function<void(const std::string&)>& setStatus, PixelBox& drawn);

  // Points turned by the frame's angles in place, and projected into `screen`.
  void ProjectAll(std::span<TPoint3D> points, std::span<TPoint2D> screen, const DemoSettings& settings) const;
  TPoint2D Project(const TPoint3D& point, const DemoSettings& settings) const;

  std::unique_ptr<Work> work_;
  Angles angles_;
  // What the last frames drew into their images, newest first: the boxes of the
  // model with its sub-projects, of the title and of the legend with its values,
  // which one box around them all would make far larger. An image is known by its
  // pixels' storage, which goes with it when two images are swapped.
  struct DrawnFrame {
    const std::uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    std::array<PixelBox, 3> boxes;
  };
  std::array<DrawnFrame, 2> drawnFrames_;
};

// An accumulated angle advanced by its step: above 360 it loses 360, then below
// -360 it gains 360.
double AdvanceAngle(double angle, std::int32_t step);
