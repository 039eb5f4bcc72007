#include "demo/DemoFrame.h"

#include <algorithm>

#include "demo/LegendLayout.h"
#include "geometry/SubProject.h"
#include "model/Colors.h"
#include "model/IntConv.h"
#include "model/ItemReader.h"

namespace {

constexpr tk::Color kRed = 0x0000FF;
constexpr int kTitleFontSize = 30;
constexpr int kUnshownColumns = 8;

const ItemList kNoItems;

// Item texts lie scattered in memory; asking for the text a few items ahead hides
// the wait for it behind the reading of the current one.
constexpr std::size_t kReadAhead = 8;
void PrefetchItem(const std::vector<std::string>& items, std::size_t index) {
  if (index < items.size()) __builtin_prefetch(items[index].data());
}

}  // namespace

struct DemoFrameBuilder::Work {
  std::array<TPoint3D, kCapacity> ModelPoints;
  std::array<TPoint2D, kCapacity> ScreenPoints;
  std::array<std::uint32_t, kCapacity> PointColors;
  // Points whose item is not empty: the only ones drawn and the only segment ends.
  std::array<bool, kCapacity> PointExists;
  // The point items read this frame, at most kCapacity.
  int pointCount = 0;
  // The storage the sub-projects are read into, kept from one frame to the next.
  SubProjectBuffers subProjects;
};

tk::Bitmap DemoFrameBuilder::MakeFrameImage(int screenWidth, int screenHeight) {
  tk::Bitmap frame(screenWidth + kUnshownColumns, screenHeight);
  frame.SetBrushColor(tk::clBlack);
  frame.FillRect(0, 0, frame.Width(), frame.Height());
  return frame;
}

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
  frame.FillRect(0, 0, frame.Width(), frame.Height());
  ReadPoints(input.points ? *input.points : kNoItems);
  AdvanceAngles(input.settings.steps);
  ProjectPoints(input.settings);
  if (input.showLines) DrawSegments(input.lines ? *input.lines : kNoItems, frame);
  if (input.showPoints) DrawPoints(frame);
  DrawTitle(input.title, input.screenWidth, frame);
  if (input.keyboardControl) DrawLegend(input, frame);
  DrawSubProjects(input, frame, setStatus);
}

// Every entry the frame uses is written afresh: a deleted point stands at the
// origin, turned and projected like the others but never drawn.
void DemoFrameBuilder::ReadPoints(const ItemList& points) {
  Work& work = *work_;
  work.pointCount = std::min(points.Count(), kCapacity);
  const std::vector<std::string>& items = points.Items();
  for (int i = 0; i < work.pointCount; ++i) {
    PrefetchItem(items, static_cast<std::size_t>(i) + kReadAhead);
    const std::string& item = items[static_cast<std::size_t>(i)];
    work.PointExists[i] = !item.empty();
    if (item.empty()) {
      work.ModelPoints[i] = {};
      continue;
    }
    const PointFields fields = ReadPointItem(item);
    work.ModelPoints[i] = {static_cast<double>(StrToInt(fields.x)), static_cast<double>(StrToInt(fields.y)),
                           static_cast<double>(StrToInt(fields.z))};
    work.PointColors[i] = ColorByName(fields.color);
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

// The model origin lands on the screen centre. The projection is asked for a
// canvas of no size and the centre is added afterwards: the same values as a
// canvas twice the centre's size, for any centre, where doubling a 32-bit centre
// could overflow.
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

// Each point is turned about the origin's axes X, Y and Z, then about the pivot's.
// All points are turned about one axis before the next: the shared sine and cosine
// of each angle then serve the whole pass.
void DemoFrameBuilder::ProjectAll(std::span<TPoint3D> points, std::span<TPoint2D> screen,
                                  const DemoSettings& settings) const {
  const TPoint3D pivot = {static_cast<double>(settings.pivotX), static_cast<double>(settings.pivotY),
                          static_cast<double>(settings.pivotZ)};
  auto turnAll = [&](void (*rotate)(TPoint3D&, double), double degrees) {
    const double angle = DegreesToRadians(degrees);
    for (TPoint3D& point : points) rotate(point, angle);
  };
  turnAll(RotateX, angles_.originX);
  turnAll(RotateY, angles_.originY);
  turnAll(RotateZ, angles_.originZ);
  for (TPoint3D& point : points) point = {point.X - pivot.X, point.Y - pivot.Y, point.Z - pivot.Z};
  turnAll(RotateX, angles_.pivotX);
  turnAll(RotateY, angles_.pivotY);
  turnAll(RotateZ, angles_.pivotZ);
  for (std::size_t i = 0; i < points.size(); ++i) {
    TPoint3D& point = points[i];
    point = {point.X + pivot.X, point.Y + pivot.Y, point.Z + pivot.Z};
    screen[i] = Project(point, settings);
  }
}

// Segments are read a batch at a time and then drawn. Drawing a line sweeps the
// caches; asking for the projected ends of the segment a few ahead keeps the
// lookups of the batch from waiting for memory.
void DemoFrameBuilder::DrawSegments(const ItemList& lines, tk::Bitmap& frame) {
  const Work& work = *work_;
  // Only a point that was read this frame can end a segment.
  auto drawable = [&](std::int32_t point) {
    return point >= 0 && point < work.pointCount && work.PointExists[point];
  };
  struct Segment {
    std::int32_t first, second;
    std::uint32_t color;
  };
  constexpr std::size_t kBatch = 256;
  constexpr std::size_t kDrawAhead = 4;
  std::array<Segment, kBatch> batch;
  std::size_t pending = 0;
  auto drawBatch = [&] {
    for (std::size_t k = 0; k < pending; ++k) {
      if (k + kDrawAhead < pending) {
        __builtin_prefetch(&work.ScreenPoints[batch[k + kDrawAhead].first]);
        __builtin_prefetch(&work.ScreenPoints[batch[k + kDrawAhead].second]);
      }
      const Segment& segment = batch[k];
      frame.SetPenColor(segment.color);
      const TPoint2D& from = work.ScreenPoints[segment.first];
      const TPoint2D& to = work.ScreenPoints[segment.second];
      frame.MoveTo(from.X, from.Y);
      frame.LineTo(to.X, to.Y);
    }
    pending = 0;
  };

  const std::vector<std::string>& items = lines.Items();
  for (std::size_t i = 0; i < items.size(); ++i) {
    PrefetchItem(items, i + kReadAhead);
    const std::string& item = items[i];
    if (item.empty()) continue;
    const LineFields fields = ReadLineItem(item);
    const std::int32_t first = StrToInt(fields.p1);
    const std::int32_t second = StrToInt(fields.p2);
    if (!drawable(first) || !drawable(second)) continue;
    batch[pending++] = {first, second, ColorByName(fields.color)};
    if (pending == kBatch) drawBatch();
  }
  drawBatch();
}

void DemoFrameBuilder::DrawPoints(tk::Bitmap& frame) {
  const Work& work = *work_;
  for (int i = 0; i < work.pointCount; ++i) {
    if (!work.PointExists[i]) continue;
    frame.SetPixel(tk::RoundToPixel(work.ScreenPoints[i].X), tk::RoundToPixel(work.ScreenPoints[i].Y),
                   work.PointColors[i]);
  }
}

void DemoFrameBuilder::DrawTitle(std::string_view title, int screenWidth, tk::Bitmap& frame) {
  frame.CanvasFont() = tk::Font{"courier new", kTitleFontSize, kRed};
  frame.TextOut((screenWidth - frame.TextWidth(title)) / 2, 0, title);
}

void DemoFrameBuilder::DrawLegend(const DemoFrameInput& input, tk::Bitmap& frame) {
  if (input.legend) frame.Draw(0, 0, *input.legend);
  const std::string interval = std::to_string(input.interval);
  const std::array<std::string_view, 6>& steps = input.stepTexts;
  const std::array<std::string_view, kLegendValueRows.size()> values = {
      interval, steps[0], steps[1], steps[2], steps[0], steps[1], steps[2],
      steps[3], steps[4], steps[5], steps[3], steps[4], steps[5]};
  frame.CanvasFont() = tk::Font{"courier new", kLegendValueFontSize, kRed};
  for (std::size_t i = 0; i < values.size(); ++i) frame.TextOut(kLegendValueColumn, kLegendValueRows[i], values[i]);
}

// The sub-projects of the group list, read afresh from their files at every frame,
// placed by their entries and then turned and projected as the model's points are.
// They reuse the working arrays: the model is drawn already.
void DemoFrameBuilder::DrawSubProjects(const DemoFrameInput& input, tk::Bitmap& frame,
                                       const std::function<void(const std::string&)>& setStatus) {
  if (!input.groups) return;
  Work& work = *work_;
  const DemoSettings& settings = input.settings;
  DrawGroupedProjects(
      *input.groups, work.subProjects, work.ModelPoints, work.ScreenPoints,
      [this, &settings](std::span<TPoint3D> placed, std::span<TPoint2D> screen) {
        ProjectAll(placed, screen, settings);
      },
      input.showPoints, input.showLines, frame, setStatus);
}
