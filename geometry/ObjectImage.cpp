#include "geometry/ObjectImage.h"

#include <algorithm>
#include <array>
#include <optional>

#include "geometry/SubProject.h"
#include "model/Colors.h"
#include "model/ConvertError.h"
#include "model/IntConv.h"
#include "model/ItemReader.h"

namespace {

constexpr int kSelectedLineWidth = 5;
constexpr int kRingRadius = 5;

const ItemList kNoItems;

// The item texts are read straight from the list (no bounds check per item).
const std::string& Item(const ItemList& list, int index) {
  return list.Items()[static_cast<std::size_t>(index)];
}

// Item texts lie scattered in memory; asking for the text a few items ahead hides
// the wait for it behind the reading of the current one.
constexpr int kReadAhead = 8;
void PrefetchItem(const ItemList& list, int index) {
  if (index < list.Count()) __builtin_prefetch(Item(list, index).data());
}

}  // namespace

struct ObjectImageBuilder::Work {
  std::array<TPoint3D, kCapacity> ModelPoints;
  std::array<TPoint2D, kCapacity> ScreenPoints;
  std::array<std::uint32_t, kCapacity> PointColors;
  // Points whose item is not empty: the only ones drawn and the only segment ends.
  // A compact table, as segments look up their ends in random order.
  std::array<bool, kCapacity> PointExists;
  // The point items read, at most kCapacity.
  int pointCount = 0;
  // The storage the sub-projects are read into, kept from one rebuild to the next.
  SubProjectBuffers subProjects;

  // A rebuild clears only the entries it uses: the reading of the points sets every
  // entry below the count afresh, deleted points included, and nothing reads an
  // entry at or above it that the same rebuild has not written.
  void Clear() { pointCount = 0; }
};

void PrepareObjectImage(tk::Bitmap& image) {
  image.SetBrushColor(tk::clBlack);
  image.SetPenColor(tk::clWhite);
  image.SetPenWidth(1);
  image.CanvasFont() = tk::Font{"courier new", 12, tk::clWhite};
}

ObjectImageBuilder::ObjectImageBuilder() : work_(std::make_unique<Work>()) {}

ObjectImageBuilder::~ObjectImageBuilder() = default;

void ObjectImageBuilder::RebuildObject(const ObjectImageInput& input, tk::Bitmap& image,
                                       const std::function<void(const std::string&)>& setStatus) {
  if (!input.projectOpen) return;
  if (!ReadView(input, image, setStatus)) return;
  const ItemList& points = input.points ? *input.points : kNoItems;
  const ItemList& lines = input.lines ? *input.lines : kNoItems;

  work_->Clear();
  image.FillRect(0, 0, view_.width, view_.height);
  ReadPoints(points);
  if (input.axisLines) DrawAxes(image);
  ProjectPoints();
  if (input.showLines) DrawSegments(input, lines, image);
  if (input.showPoints) DrawPoints(input, image);
  if (input.previewActive) DrawPreview(input, image);
  DrawSubProjects(input, image, setStatus);
}

bool ObjectImageBuilder::ReadView(const ObjectImageInput& input, const tk::Bitmap& image,
                                  const std::function<void(const std::string&)>& setStatus) {
  auto fail = [&](const char* message) {
    if (setStatus) setStatus(message);
    return false;
  };
  std::optional<std::int32_t> distance;
  if (input.perspective) {
    distance = TryStrToInt(input.distance);
    if (!distance || *distance == 0)
      return fail("Ошибка18: создание объекта прервано: неверная запись числа удаления точки в перспективе");
  }
  const std::optional<std::int32_t> angleX = TryStrToInt(input.angleX);
  if (!angleX) return fail("Ошибка22: создание объекта прервано: неверная запись угла поворота по оси X");
  const std::optional<std::int32_t> angleY = TryStrToInt(input.angleY);
  if (!angleY) return fail("Ошибка23: создание объекта прервано: неверная запись угла поворота по оси Y");
  const std::optional<std::int32_t> angleZ = TryStrToInt(input.angleZ);
  if (!angleZ) return fail("Ошибка24: создание объекта прервано: неверная запись угла поворота по оси Z");

  view_.angleX = DegreesToRadians(*angleX);
  view_.angleY = DegreesToRadians(*angleY);
  view_.angleZ = DegreesToRadians(*angleZ);
  view_.perspective = input.perspective;
  view_.distance = distance.value_or(0);
  view_.width = image.Width();
  view_.height = image.Height();
  return true;
}

void ObjectImageBuilder::ReadPoints(const ItemList& points) {
  Work& work = *work_;
  work.pointCount = std::min(points.Count(), kCapacity);
  for (int i = 0; i < work.pointCount; ++i) {
    PrefetchItem(points, i + kReadAhead);
    const std::string& item = Item(points, i);
    if (item.empty()) {
      // A deleted point stays at the origin and is not drawn.
      work.ModelPoints[i] = {};
      work.PointColors[i] = 0;
      work.PointExists[i] = false;
      continue;
    }
    const PointNumbers point = ReadPointNumbers(item);
    work.ModelPoints[i] = {static_cast<double>(point.x), static_cast<double>(point.y),
                           static_cast<double>(point.z)};
    work.PointColors[i] = ColorByName(point.color);
    work.PointExists[i] = true;
  }
}

TPoint2D ObjectImageBuilder::ProjectOne(TPoint3D point) const {
  RotateX(point, view_.angleX);
  RotateY(point, view_.angleY);
  RotateZ(point, view_.angleZ);
  if (view_.perspective) return ProjectPerspective(view_.width, view_.height, view_.distance, point);
  return ProjectParallel(view_.width, view_.height, point);
}

void ObjectImageBuilder::DrawAxes(tk::Bitmap& image) {
  static constexpr std::array<TPoint3D, 6> kEnds = {
      {{-200, 0, 0}, {200, 0, 0}, {0, -200, 0}, {0, 200, 0}, {0, 0, -200}, {0, 0, 200}}};
  static constexpr std::array<const char*, 3> kLabels = {"X", "Y", "Z"};
  std::array<TPoint2D, 6> ends;
  for (std::size_t i = 0; i < kEnds.size(); ++i) ends[i] = ProjectOne(kEnds[i]);

  image.SetPenColor(tk::clWhite);
  image.CanvasFont().color = tk::clWhite;
  for (std::size_t axis = 0; axis < kLabels.size(); ++axis) {
    const TPoint2D& from = ends[2 * axis];
    const TPoint2D& to = ends[2 * axis + 1];
    image.MoveTo(from.X, from.Y);
    image.LineTo(to.X, to.Y);
  }
  for (std::size_t axis = 0; axis < kLabels.size(); ++axis) {
    const TPoint2D& positiveEnd = ends[2 * axis + 1];
    image.TextOut(tk::RoundToPixel(positiveEnd.X), tk::RoundToPixel(positiveEnd.Y), kLabels[axis]);
  }
}

void ObjectImageBuilder::ProjectPoints() {
  Work& work = *work_;
  const std::size_t count = static_cast<std::size_t>(work.pointCount);
  ProjectAll(std::span(work.ModelPoints).first(count), std::span(work.ScreenPoints).first(count));
}

void ObjectImageBuilder::ProjectAll(std::span<TPoint3D> points, std::span<TPoint2D> screen) const {
  // Each point is turned about X, then Y, then Z. Turning all points about one axis
  // before the next keeps the shared sine and cosine of each angle for the whole
  // pass, where turning point by point would compute them three times a point.
  for (TPoint3D& point : points) RotateX(point, view_.angleX);
  for (TPoint3D& point : points) RotateY(point, view_.angleY);
  for (TPoint3D& point : points) RotateZ(point, view_.angleZ);
  if (view_.perspective) {
    for (std::size_t i = 0; i < points.size(); ++i)
      screen[i] = ProjectPerspective(view_.width, view_.height, view_.distance, points[i]);
  } else {
    for (std::size_t i = 0; i < points.size(); ++i)
      screen[i] = ProjectParallel(view_.width, view_.height, points[i]);
  }
}

void ObjectImageBuilder::DrawSegments(const ObjectImageInput& input, const ItemList& lines,
                                      tk::Bitmap& image) {
  const Work& work = *work_;
  // Only a point that was read and projected can end a segment; item texts from a
  // file may name any number.
  auto drawable = [&](std::int32_t point) {
    return point >= 0 && point < work.pointCount && work.PointExists[point];
  };

  // Segments are read a batch at a time and then drawn: the projected ends that the
  // reading asks for arrive from memory while the rest of the batch is read.
  struct Segment {
    std::int32_t first, second;
    std::uint32_t color;
    bool selected;
  };
  constexpr int kBatch = 64;
  std::array<Segment, kBatch> batch;
  int pending = 0;
  auto drawBatch = [&] {
    for (int k = 0; k < pending; ++k) {
      const Segment& segment = batch[k];
      if (segment.selected) image.SetPenWidth(kSelectedLineWidth);
      image.SetPenColor(segment.color);
      const TPoint2D& from = work.ScreenPoints[segment.first];
      const TPoint2D& to = work.ScreenPoints[segment.second];
      image.MoveTo(from.X, from.Y);
      image.LineTo(to.X, to.Y);
      if (segment.selected) image.SetPenWidth(1);
    }
    pending = 0;
  };

  const int count = lines.Count();
  for (int i = 0; i < count; ++i) {
    PrefetchItem(lines, i + kReadAhead);
    const std::string& item = Item(lines, i);
    if (item.empty()) continue;
    LineNumbers line;
    try {
      line = ReadLineNumbers(item);
    } catch (const ConvertError&) {
      drawBatch();  // the segments before the bad item stay drawn
      throw;
    }
    if (!drawable(line.p1) || !drawable(line.p2)) continue;
    __builtin_prefetch(&work.ScreenPoints[line.p1]);
    __builtin_prefetch(&work.ScreenPoints[line.p2]);
    batch[pending++] = {line.p1, line.p2, ColorByName(line.color), i == input.selectedLine};
    if (pending == kBatch) drawBatch();
  }
  drawBatch();
}

void ObjectImageBuilder::DrawPoints(const ObjectImageInput& input, tk::Bitmap& image) {
  const Work& work = *work_;
  for (int i = 0; i < work.pointCount; ++i) {
    if (!work.PointExists[i]) continue;
    const int x = tk::RoundToPixel(work.ScreenPoints[i].X);
    const int y = tk::RoundToPixel(work.ScreenPoints[i].Y);
    const std::uint32_t color = work.PointColors[i];
    if (i == input.selectedPoint) {
      // A ring of the point's colour, filled with the brush; the pixel goes on top.
      image.SetPenColor(color);
      image.Ellipse(x - kRingRadius, y - kRingRadius, x + kRingRadius, y + kRingRadius);
    }
    image.SetPixel(x, y, color);
  }
}

const TPoint2D* ObjectImageBuilder::ProjectedPoint(int number) const {
  const Work& work = *work_;
  if (number < 0 || number >= work.pointCount || !work.PointExists[number]) return nullptr;
  return &work.ScreenPoints[number];
}

// The grouped sub-projects, last of all, with the base project's view. They reuse the
// working arrays: the base object is drawn already.
void ObjectImageBuilder::DrawSubProjects(const ObjectImageInput& input, tk::Bitmap& image,
                                         const std::function<void(const std::string&)>& setStatus) {
  if (!input.groups) return;
  Work& work = *work_;
  DrawGroupedProjects(
      *input.groups, work.subProjects, work.ModelPoints, work.ScreenPoints,
      [this](std::span<TPoint3D> placed, std::span<TPoint2D> screen) { ProjectAll(placed, screen); },
      input.showPoints, input.showLines, image, setStatus);
}
