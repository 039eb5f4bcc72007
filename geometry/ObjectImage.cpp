#include "geometry/ObjectImage.h"

#include <algorithm>
#include <array>
#include <optional>

#include "geometry/M3D.h"
#include "geometry/ModelDrawing.h"
#include "geometry/SubProject.h"
#include "model/Colors.h"
#include "model/IntConv.h"

namespace {

const ItemList kNoItems;

}  // namespace

static_assert(ObjectImageBuilder::kCapacity == ModelDrawing::kCapacity);

// Nothing is cleared between rebuilds: the reading of the points sets the count and
// every entry below it afresh, deleted points included, and nothing reads an entry
// at or above it. The sub-projects are placed and projected in arrays of their own,
// so that the base object's projected points stay as the picture drew them.
struct ObjectImageBuilder::Work : ModelDrawing {
  std::array<TPoint3D, kCapacity> subProjectPoints;
  std::array<TPoint2D, kCapacity> subProjectScreen;
  std::array<PixelPoint, kCapacity> subProjectPixels;
  SubProjectLayer subProjectLayer;
};

void PrepareObjectImage(tk::Bitmap& image) {
  image.SetBrushColor(tk::clBlack);
  image.SetPenColor(tk::clWhite);
  image.SetPenWidth(1);
  image.CanvasFont() = tk::Font{"courier new", 12, tk::clWhite};
}

ObjectImageBuilder::ObjectImageBuilder(std::chrono::nanoseconds settleTime) : work_(std::make_unique<Work>()) {
  work_->subProjects.files = KeptSubProjects(settleTime);
}

ObjectImageBuilder::~ObjectImageBuilder() = default;

bool ObjectImageBuilder::RebuildObject(const ObjectImageInput& input, tk::Bitmap& image,
                                       const std::function<void(const std::string&)>& setStatus) {
  if (!input.projectOpen) return false;
  if (!ReadView(input, image.Width(), image.Height(), setStatus)) return false;
  const ItemList& points = input.points ? *input.points : kNoItems;
  const ItemList& lines = input.lines ? *input.lines : kNoItems;

  Work& work = *work_;
  ++drawings_;
  drawn_ = {};
  image.FillRect(0, 0, view_.width, view_.height);
  work.ReadPoints(work.PointNumbers(points, input.keptPoints), points);
  if (input.axisLines) DrawAxes(image);
  ProjectPoints();
  work.PlacePixels(image);
  if (input.showLines) work.DrawSegments(work.LineNumbers(lines, input.keptLines), lines, input.selectedLine, image);
  if (input.showPoints) work_->DrawPoints(input.selectedPoint, image);
  drawn_ = {.complete = true, .pointsShown = input.showPoints, .linesShown = input.showLines};
  if (input.previewActive) DrawPreview(input, image);
  DrawSubProjects(input, image, setStatus);
  DrawMarks(input.marks, image);
  return true;
}

ObjectImageBuilder::Outcome ObjectImageBuilder::CheckObject(const ObjectImageInput& input, const tk::Bitmap& image,
                                                            const std::function<void(const std::string&)>& setStatus) {
  if (!input.projectOpen) return Outcome::Nothing;
  if (!ReadView(input, image.Width(), image.Height(), setStatus)) return Outcome::Refused;
  Work& work = *work_;
  const ItemList& points = input.points ? *input.points : kNoItems;
  const ItemList& lines = input.lines ? *input.lines : kNoItems;
  if (work.PointNumbers(points, input.keptPoints).FirstNoNumber(ObjectImageBuilder::kCapacity) >= 0)
    return Outcome::Fails;
  if (input.showLines && work.LineNumbers(lines, input.keptLines).FirstNoNumber(lines.Items().size()) >= 0)
    return Outcome::Fails;
  if (input.groups) ForEachGroupedProject(*input.groups, work.subProjects, setStatus, [](const SubProject&, const TFLType&) {});
  return Outcome::Draws;
}

bool ObjectImageBuilder::ReadView(const ObjectImageInput& input, int width, int height,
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
  view_.width = width;
  view_.height = height;
  return true;
}

TPoint2D ObjectImageBuilder::ProjectOne(TPoint3D point) const {
  RotateX(point, view_.angleX);
  RotateY(point, view_.angleY);
  RotateZ(point, view_.angleZ);
  if (view_.perspective) return ProjectPerspective(view_.width, view_.height, view_.distance, point);
  return ProjectParallel(view_.width, view_.height, point);
}

void ObjectImageBuilder::DrawAxes(tk::Bitmap& image) {
  std::array<TPoint2D, 6> ends;
  for (std::size_t i = 0; i < kAxisEnds.size(); ++i) ends[i] = ProjectOne(kAxisEnds[i]);

  image.SetPenColor(tk::clWhite);
  image.CanvasFont().color = tk::clWhite;
  for (std::size_t axis = 0; axis < kAxisLabels.size(); ++axis) {
    const TPoint2D& from = ends[2 * axis];
    const TPoint2D& to = ends[2 * axis + 1];
    image.MoveTo(from.X, from.Y);
    image.LineTo(to.X, to.Y);
  }
  for (std::size_t axis = 0; axis < kAxisLabels.size(); ++axis) {
    const TPoint2D& positiveEnd = ends[2 * axis + 1];
    image.TextOut(tk::RoundToPixel(positiveEnd.X), tk::RoundToPixel(positiveEnd.Y), kAxisLabels[axis]);
  }
}

void ObjectImageBuilder::ProjectPoints() {
  Work& work = *work_;
  const std::size_t count = static_cast<std::size_t>(work.pointCount);
  ProjectAll(std::span(work.ModelPoints).first(count), std::span(work.ScreenPoints).first(count));
}

void ObjectImageBuilder::ProjectAll(std::span<TPoint3D> points, std::span<TPoint2D> screen) const {
  // Each point is turned about X, then Y, then Z, with the shared sine and cosine of
  // each angle looked up once for the whole pass.
  RotateXYZ(points, view_.angleX, view_.angleY, view_.angleZ);
  if (view_.perspective) {
    for (std::size_t i = 0; i < points.size(); ++i)
      screen[i] = ProjectPerspective(view_.width, view_.height, view_.distance, points[i]);
  } else {
    for (std::size_t i = 0; i < points.size(); ++i)
      screen[i] = ProjectParallel(view_.width, view_.height, points[i]);
  }
}

DrawnObject ObjectImageBuilder::LastPicture() const {
  if (!drawn_.complete) return {};
  const std::size_t count = static_cast<std::size_t>(work_->pointCount);
  return {.width = view_.width,
          .height = view_.height,
          .pointsShown = drawn_.pointsShown,
          .linesShown = drawn_.linesShown,
          .screen = std::span<const TPoint2D>(work_->ScreenPoints).first(count),
          .exists = std::span<const bool>(work_->PointExists).first(count)};
}

const TPoint2D* ObjectImageBuilder::ProjectedPoint(int number) const {
  if (!work_->Drawable(number)) return nullptr;
  return &work_->ScreenPoints[static_cast<std::size_t>(number)];
}

// Each text above and to the right of its point, in yellow on the picture's black.
void ObjectImageBuilder::DrawMarks(const std::vector<PointMark>& marks, tk::Bitmap& image) const {
  constexpr int kMarkOffset = 3;
  const tk::Color pictureColor = image.CanvasFont().color;
  image.CanvasFont().color = ColorByName("clyellow");
  for (const PointMark& mark : marks) {
    const TPoint2D* place = ProjectedPoint(mark.number);
    if (!place) continue;
    const int x = tk::RoundToPixel(place->X) + kMarkOffset;
    const int y = tk::RoundToPixel(place->Y) - kMarkOffset - image.TextHeight(mark.text);
    image.TextOut(x, y, mark.text);
  }
  image.CanvasFont().color = pictureColor;
}

// The grouped sub-projects, last of all, with the base project's view, through the
// layer of their pixels kept from the rebuild before.
void ObjectImageBuilder::DrawSubProjects(const ObjectImageInput& input, tk::Bitmap& image,
                                         const std::function<void(const std::string&)>& setStatus) {
  if (!input.groups) return;
  Work& work = *work_;
  const SubProjectView view{view_, input.showPoints, input.showLines};
  work.subProjectLayer.Draw(
      *input.groups, work.subProjects, {work.subProjectPoints, work.subProjectScreen, work.subProjectPixels},
      [this](std::span<TPoint3D> placed, std::span<TPoint2D> screen) { ProjectAll(placed, screen); },
      subProjectView_ == view, input.showPoints, input.showLines, image, setStatus);
  subProjectView_ = view;
}

std::uint64_t ObjectImageBuilder::SubProjectLayerDrawings() const { return work_->subProjectLayer.Drawings(); }
