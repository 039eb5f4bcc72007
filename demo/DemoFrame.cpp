#include "demo/DemoFrame.h"

#include <algorithm>

#include "demo/LegendLayout.h"
#include "geometry/M3D.h"
#include "geometry/ModelDrawing.h"
#include "geometry/SubProject.h"

namespace {

constexpr tk::Color kRed = 0x0000FF;
constexpr int kTitleFontSize = 30;
constexpr int kUnshownColumns = 8;

const ItemList kNoItems;

// No point and no segment of a frame is picked out.
constexpr int kNothingSelected = -1;

// A text's box as the frame takes it in: what the font engine filled, widened by
// the text's height on every side for glyphs that reach out of it, within the frame.
void AddText(PixelBox& drawn, int x, int y, tk::TextSize size, const tk::Bitmap& frame) {
  const std::int64_t margin = size.height;
  auto within = [](std::int64_t value, int limit) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, limit));
  };
  drawn.AddRect(within(x - margin, frame.Width()), within(y - margin, frame.Height()),
                within(std::int64_t{x} + size.width + margin, frame.Width()),
                within(std::int64_t{y} + size.height + margin, frame.Height()));
}

// Fills the rows top..bottom - 1 and columns left..right - 1 of `frame` with the
// brush, but for the part that `hole` covers.
void FillAround(tk::Bitmap& frame, int left, int top, int right, int bottom, int holeRight, int holeBottom) {
  // The hole is the legend's, at the top-left corner.
  frame.FillRect(left, std::max(top, holeBottom), right, bottom);
  frame.FillRect(std::max(left, holeRight), top, right, std::min(bottom, holeBottom));
}

}  // namespace

static_assert(DemoFrameBuilder::kCapacity == ModelDrawing::kCapacity);

struct DemoFrameBuilder::Work : ModelDrawing {};

std::string ReadDemoSettings(const DemoSettingsTexts& texts, const WireModel& model, DemoFrameInput& input) {
  std::string message = CheckDemoSettings(texts, input.settings);
  if (!message.empty()) return message;
  input.points = &model.PointList;
  input.lines = &model.LineList;
  input.groups = &model.GroupList;
  input.keptPoints = &model.keptPoints;
  input.keptLines = &model.keptLines;
  input.stepTexts = {texts.originStepX, texts.originStepY, texts.originStepZ,
                     texts.pivotStepX,  texts.pivotStepY,  texts.pivotStepZ};
  return message;
}

tk::Bitmap DemoFrameBuilder::MakeFrameImage(int screenWidth, int screenHeight) {
  tk::Bitmap frame(screenWidth + kUnshownColumns, screenHeight);
  frame.SetBrushColor(tk::clBlack);
  frame.FillRect(0, 0, frame.Width(), frame.Height());
  return frame;
}

int DemoFrameBuilder::ShownWidth(const tk::Bitmap& frame) { return std::max(frame.Width() - kUnshownColumns, 0); }

DemoFrameBuilder::DemoFrameBuilder() : work_(std::make_unique<Work>()) {}

DemoFrameBuilder::~DemoFrameBuilder() = default;

double AdvanceAngle(double angle, std::int32_t step) {
  angle += step;
  if (angle > 360) angle -= 360;
  if (angle < -360) angle += 360;
  return angle;
}

void DemoFrameBuilder::Start(const DemoSteps& steps) {
  angles_ = {static_cast<double>(steps.originX), static_cast<double>(steps.originY),
             static_cast<double>(steps.originZ), static_cast<double>(steps.pivotX),
             static_cast<double>(steps.pivotY), static_cast<double>(steps.pivotZ)};
}

void DemoFrameBuilder::Draw(const DemoFrameInput& input, tk::Bitmap& frame,
                            const std::function<void(const std::string&)>& setStatus) {
  frame.SetBrushColor(tk::clBlack);
  frame.SetPenWidth(1);
  Clear(frame, input.keyboardControl ? input.legend : nullptr);
  Work& work = *work_;
  const ItemList& points = input.points ? *input.points : kNoItems;
  const ItemList& lines = input.lines ? *input.lines : kNoItems;
  work.ReadPoints(work.PointNumbers(points, input.keptPoints), points);
  AdvanceAngles(input.settings.steps);
  ProjectPoints(input.settings);
  work.PlacePixels(frame);
  std::array<PixelBox, 3> drawn;
  PixelBox& scene = drawn[0];
  if (input.showLines || input.showPoints) work.AddDrawnPixels(scene);
  if (input.showLines)
    work.DrawSegments(work.LineNumbers(lines, input.keptLines), lines, kNothingSelected, frame);
  if (input.showPoints) work_->DrawPoints(kNothingSelected, frame);
  DrawTitle(input.title, input.screenWidth, frame, drawn[1]);
  if (input.keyboardControl) DrawLegend(input, frame, drawn[2]);
  DrawSubProjects(input, frame, setStatus, scene);
  // Clear forgot this image's record: the other one stays beside the new one.
  drawnFrames_[1] = drawnFrames_[0].pixels ? drawnFrames_[0] : drawnFrames_[1];
  drawnFrames_[0] = {frame.Bits(), frame.Width(), frame.Height(), drawn};
}

// The image was drawn by one of the last frames, whose boxes are all that needs
// clearing, or it is cleared whole. The legend covers its corner whole in every
// frame that draws it: that part is not cleared to be copied over at once.
void DemoFrameBuilder::Clear(tk::Bitmap& frame, const tk::Bitmap* legend) {
  std::array<PixelBox, 3> boxes;
  boxes[0].wholeImage = true;
  for (DrawnFrame& drawn : drawnFrames_) {
    if (drawn.pixels != frame.Bits() || drawn.width != frame.Width() || drawn.height != frame.Height()) continue;
    boxes = drawn.boxes;
    // Should the frame end half drawn, its image is cleared whole the next time.
    drawn = {};
  }
  const int holeRight = legend ? legend->Width() : 0;
  const int holeBottom = legend ? legend->Height() : 0;
  for (const PixelBox& box : boxes) {
    if (box.wholeImage) {
      FillAround(frame, 0, 0, frame.Width(), frame.Height(), holeRight, holeBottom);
      return;
    }
    if (!box.Empty()) FillAround(frame, box.left, box.top, box.right + 1, box.bottom + 1, holeRight, holeBottom);
  }
}

void DemoFrameBuilder::AdvanceAngles(const DemoSteps& steps) {
  angles_.originX = AdvanceAngle(angles_.originX, steps.originX);
  angles_.originY = AdvanceAngle(angles_.originY, steps.originY);
  angles_.originZ = AdvanceAngle(angles_.originZ, steps.originZ);
  angles_.pivotX = AdvanceAngle(angles_.pivotX, steps.pivotX);
  angles_.pivotY = AdvanceAngle(angles_.pivotY, steps.pivotY);
  angles_.pivotZ = AdvanceAngle(angles_.pivotZ, steps.pivotZ);
}

// The model origin lands on the screen centre: the projection onto a canvas twice
// the centre's size, whose middle is the centre, computed from the centre itself,
// where doubling a 32-bit centre could overflow.
TPoint2D DemoFrameBuilder::Project(const TPoint3D& point, const DemoSettings& settings) const {
  TPoint2D screen = settings.perspective ? ProjectPerspective(0, 0, settings.distance, point)
                                         : ProjectParallel(0, 0, point);
  screen.X += settings.centreX;
  screen.Y += settings.centreY;
  return screen;
}

void DemoFrameBuilder::ProjectPoints(const DemoSettings& settings) {
  Work& work = *work_;
  const std::size_t count = static_cast<std::size_t>(work.pointCount);
  ProjectAll(std::span(work.ModelPoints).first(count), std::span(work.ScreenPoints).first(count), settings);
}

// Each point is turned about the origin's axes X, Y and Z, then about the pivot's;
// the shared sine and cosine of each angle serve the whole pass.
void DemoFrameBuilder::ProjectAll(std::span<TPoint3D> points, std::span<TPoint2D> screen,
                                  const DemoSettings& settings) const {
  const TPoint3D pivot = {static_cast<double>(settings.pivotX), static_cast<double>(settings.pivotY),
                          static_cast<double>(settings.pivotZ)};
  RotateXYZ(points, DegreesToRadians(angles_.originX), DegreesToRadians(angles_.originY),
            DegreesToRadians(angles_.originZ));
  for (TPoint3D& point : points) point = {point.X - pivot.X, point.Y - pivot.Y, point.Z - pivot.Z};
  RotateXYZ(points, DegreesToRadians(angles_.pivotX), DegreesToRadians(angles_.pivotY),
            DegreesToRadians(angles_.pivotZ));
  for (TPoint3D& point : points) point = {point.X + pivot.X, point.Y + pivot.Y, point.Z + pivot.Z};
  if (!settings.perspective || settings.distance == 0) {
    for (std::size_t i = 0; i < points.size(); ++i) screen[i] = Project(points[i], settings);
    return;
  }
  // Project's values, computed in one pass with the centre at hand: the projection
  // of a canvas of no size adds 0 to the column and takes the row from 0, which
  // changes nothing once the centre is added.
  const double distance = settings.distance;
  const double centreX = settings.centreX;
  const double centreY = settings.centreY;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const double scale = points[i].X / distance + 1;
    screen[i] = {points[i].Y * scale + centreX, centreY - points[i].Z * scale};
  }
}

void DemoFrameBuilder::DrawTitle(std::string_view title, int screenWidth, tk::Bitmap& frame, PixelBox& drawn) {
  frame.CanvasFont() = tk::Font{"courier new", kTitleFontSize, kRed};
  const int x = (screenWidth - frame.TextWidth(title)) / 2;
  AddText(drawn, x, 0, frame.TextOut(x, 0, title), frame);
}

void DemoFrameBuilder::DrawLegend(const DemoFrameInput& input, tk::Bitmap& frame, PixelBox& drawn) {
  if (input.legend) {
    frame.Draw(0, 0, *input.legend);
    drawn.AddRect(0, 0, std::min(input.legend->Width(), frame.Width()), std::min(input.legend->Height(), frame.Height()));
  }
  const std::string interval = std::to_string(input.interval);
  const std::array<std::string_view, 6>& steps = input.stepTexts;
  const std::array<std::string_view, kLegendValueRows.size()> values = {
      interval, steps[0], steps[1], steps[2], steps[0], steps[1], steps[2],
      steps[3], steps[4], steps[5], steps[3], steps[4], steps[5]};
  frame.CanvasFont() = tk::Font{"courier new", kLegendValueFontSize, kRed};
  for (std::size_t i = 0; i < values.size(); ++i)
    AddText(drawn, kLegendValueColumn, kLegendValueRows[i],
            frame.TextOut(kLegendValueColumn, kLegendValueRows[i], values[i]), frame);
}

// The sub-projects of the group list, read from their files as they are at every frame,
// placed by their entries and then turned and projected as the model's points are.
// They reuse the working arrays: the model is drawn already.
void DemoFrameBuilder::DrawSubProjects(const DemoFrameInput& input, tk::Bitmap& frame,
                                       const std::function<void(const std::string&)>& setStatus,
                                       PixelBox& drawn) {
  if (!input.groups) return;
  Work& work = *work_;
  const DemoSettings& settings = input.settings;
  DrawGroupedProjects(
      *input.groups, work.subProjects, {work.ModelPoints, work.ScreenPoints, work.PixelPoints},
      [this, &settings](std::span<TPoint3D> placed, std::span<TPoint2D> screen) {
        ProjectAll(placed, screen, settings);
      },
      input.showPoints, input.showLines, frame, setStatus, nullptr, &drawn);
}
