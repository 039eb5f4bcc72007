#include "geometry/ObjectImage.h"

#include <algorithm>
#include <array>
#include <optional>

#include "geometry/M3D.h"
#include "geometry/ModelDrawing.h"
#include "geometry/SubProject.h"
#include "model/Colors.h"
#include "model/IntConv.h"
#include "model/ItemReader.h"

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
  // By eye: the middle one, the left, the right.
  std::array<SubProjectLayer, 3> subProjectLayers;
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
  TurnPoints();
  const KeptLines* lineNumbers = input.showLines ? &work.LineNumbers(lines, input.keptLines) : nullptr;
  if (view_.image.depthCue) FindDepths(input, work, lineNumbers);
  if (!view_.image.stereo) {
    DrawFor(view_.image.eye, false);
    DrawScene(input, lineNumbers, lines, image, setStatus);
    DrawFor(ImageView::Eye::Middle, false);
    DrawSelectionRings(input, image);
    DrawMarks(input.marks, image);
    return true;
  }
  DrawFor(ImageView::Eye::Left, true);
  DrawScene(input, lineNumbers, lines, image, setStatus);
  rightEye_.SetSize(view_.width, view_.height);
  rightEye_.SetBrushColor(image.BrushColor());
  rightEye_.SetPenWidth(1);
  rightEye_.CanvasFont() = image.CanvasFont();
  rightEye_.FillRect(0, 0, view_.width, view_.height);
  DrawFor(ImageView::Eye::Right, true);
  // The left eye's picture has said what was to be said.
  DrawScene(input, lineNumbers, lines, rightEye_, nullptr);
  CombineEyes(image);
  // Picked and marked where the two pictures meet: as the middle eye sees them.
  DrawFor(ImageView::Eye::Middle, false);
  ProjectPoints();
  DrawSelectionRings(input, image);
  DrawMarks(input.marks, image);
  return true;
}

void ObjectImageBuilder::DrawFor(ImageView::Eye eye, bool stereo) {
  eye_ = eye;
  using Channels = ColorLook::Channels;
  const Channels channels = !stereo ? Channels::All : eye == ImageView::Eye::Left ? Channels::Red : Channels::GreenAndBlue;
  look_ = ColorLook(view_.image.depthCue ? &cue_ : nullptr, channels);
}

void ObjectImageBuilder::DrawScene(const ObjectImageInput& input, const KeptLines* lineNumbers, const ItemList& lines,
                                   tk::Bitmap& image, const std::function<void(const std::string&)>& setStatus) {
  Work& work = *work_;
  if (input.axisLines) DrawAxes(image);
  ProjectPoints();
  work.PlacePixels(image);
  if (lineNumbers)
    work.DrawSegments(*lineNumbers, lines, input.selectedLine, image, Look(),
                      input.selection ? input.selection->LineFlags() : std::span<const std::uint8_t>());
  if (input.showPoints) work.DrawPoints(input.selectedPoint, image, Look());
  drawn_ = {.complete = true, .pointsShown = input.showPoints, .linesShown = input.showLines};
  if (input.previewActive) DrawPreview(input, image);
  DrawSubProjects(input, image, setStatus);
}

void ObjectImageBuilder::CombineEyes(tk::Bitmap& image) const {
  std::uint32_t* pixels = image.Bits();
  const std::uint32_t* right = rightEye_.Bits();
  const std::size_t count = static_cast<std::size_t>(view_.width) * static_cast<std::size_t>(view_.height);
  // Each eye's picture holds nothing in the other's channels.
  for (std::size_t i = 0; i < count; ++i) pixels[i] |= right[i];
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
  if (input.showLines && work.LineNumbers(lines, input.keptLines).FirstNoNumber(static_cast<std::size_t>(lines.Count())) >= 0)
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
  view_.image = input.view;
  return true;
}

TPoint2D ObjectImageBuilder::ProjectOne(TPoint3D point) const {
  RotateX(point, view_.angleX);
  RotateY(point, view_.angleY);
  RotateZ(point, view_.angleZ);
  return ProjectTurned(point);
}

// Only this file calls it, in the loops over every point.
inline TPoint2D ObjectImageBuilder::ProjectFromEye(TPoint3D point, double eyeOffset) const {
  point.Y -= eyeOffset;
  TPoint2D projected = view_.perspective ? ProjectPerspective(view_.width, view_.height, view_.distance, point)
                                         : ProjectParallel(view_.width, view_.height, point);
  projected.X += eyeOffset;
  return view_.image.Place(projected, view_.width, view_.height);
}

// An eye beside the middle one: with perspective it stands to the side, so that the
// picture moves against it by more the nearer a point is, and nothing in the plane
// X = 0 moves; without perspective it sees the picture turned about the vertical.
TPoint2D ObjectImageBuilder::ProjectTurned(TPoint3D point) const {
  if (eye_ == ImageView::Eye::Middle || view_.perspective) return ProjectFromEye(point, EyeOffset(eye_));
  RotateZ(point, DegreesToRadians(eye_ == ImageView::Eye::Left ? kEyeTurnDegrees : -kEyeTurnDegrees));
  return ProjectFromEye(point, 0);
}

void ObjectImageBuilder::DrawAxes(tk::Bitmap& image) {
  std::array<TPoint2D, 6> ends;
  for (std::size_t i = 0; i < kAxisEnds.size(); ++i) ends[i] = ProjectOne(kAxisEnds[i]);

  image.SetPenColor(Shown(tk::clWhite));
  image.CanvasFont().color = Shown(tk::clWhite);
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

void ObjectImageBuilder::TurnPoints() {
  Work& work = *work_;
  const std::size_t count = static_cast<std::size_t>(work.pointCount);
  RotateXYZ(std::span(work.ModelPoints).first(count), view_.angleX, view_.angleY, view_.angleZ);
}

void ObjectImageBuilder::ProjectPoints() {
  Work& work = *work_;
  const std::size_t count = static_cast<std::size_t>(work.pointCount);
  ProjectTurned(std::span(work.ModelPoints).first(count), std::span(work.ScreenPoints).first(count));
}

void ObjectImageBuilder::ProjectAll(std::span<TPoint3D> points, std::span<TPoint2D> screen) const {
  // Each point is turned about X, then Y, then Z, with the shared sine and cosine of
  // each angle looked up once for the whole pass.
  RotateXYZ(points, view_.angleX, view_.angleY, view_.angleZ);
  ProjectTurned(points, screen);
}

void ObjectImageBuilder::ProjectTurned(std::span<const TPoint3D> points, std::span<TPoint2D> screen) const {
  if (eye_ != ImageView::Eye::Middle && !view_.perspective) {
    for (std::size_t i = 0; i < points.size(); ++i) screen[i] = ProjectTurned(points[i]);
    return;
  }
  if (eye_ != ImageView::Eye::Middle || !view_.image.PlacesAsProjected()) {
    const double eyeOffset = EyeOffset(eye_);
    for (std::size_t i = 0; i < points.size(); ++i) screen[i] = ProjectFromEye(points[i], eyeOffset);
    return;
  }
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

ObjectImageBuilder::SpareArrays ObjectImageBuilder::SparePoints() {
  return {work_->subProjectPoints, work_->subProjectScreen};
}

const TPoint2D* ObjectImageBuilder::ProjectedPoint(int number) const {
  if (!work_->Drawable(number)) return nullptr;
  return &work_->ScreenPoints[static_cast<std::size_t>(number)];
}

// Each text above and to the right of its point, in yellow on the picture's black.
// The rings of the selection are marks, in their own colour, where the points stand
// for the middle eye: over the picture, also over both eyes' pictures.
void ObjectImageBuilder::DrawSelectionRings(const ObjectImageInput& input, tk::Bitmap& image) const {
  if (input.selection && input.showPoints) work_->DrawRings(input.selection->PointFlags(), kSelectionColor, image);
}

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
  // Each eye has a layer of its own: a stereo picture draws the sub-projects for both.
  const auto eye = static_cast<std::size_t>(eye_);
  const SubProjectView view{view_, eye_, view_.image.depthCue ? cue_ : DepthCue{}, input.showPoints, input.showLines};
  std::optional<SubProjectView>& layerView = subProjectViews_[eye];
  work.subProjectLayers[eye].Draw(
      *input.groups, work.subProjects, {work.subProjectPoints, work.subProjectScreen, work.subProjectPixels},
      [this](std::span<TPoint3D> placed, std::span<TPoint2D> screen) { ProjectAll(placed, screen); },
      layerView == view, input.showPoints, input.showLines, image, setStatus, Look());
  layerView = view;
}

namespace {

// What of the model a picture draws: every point shown, or else both ends of every
// segment shown, whose ends are points that exist.
template <typename Use>
void EachDrawnPlace(const ModelDrawing& drawing, bool showPoints, const KeptLines* lineNumbers, Use use) {
  if (showPoints) {
    for (std::size_t i = 0; i < static_cast<std::size_t>(drawing.pointCount); ++i)
      if (drawing.PointExists[i]) use(i);
    return;
  }
  if (!lineNumbers) return;
  for (const KeptLine& line : lineNumbers->Entries()) {
    if (line.reading != ItemReading::Numbers || !drawing.Drawable(line.p1) || !drawing.Drawable(line.p2)) continue;
    use(static_cast<std::size_t>(line.p1));
    use(static_cast<std::size_t>(line.p2));
  }
}

// The same of a sub-project, whose segments all join points it holds.
template <typename Use>
void EachDrawnPlace(const SubProject& subProject, bool showPoints, bool showLines, Use use) {
  if (showPoints) {
    for (std::size_t i = 0; i < subProject.points.size(); ++i)
      if (subProject.points[i].exists) use(i);
  }
  if (!showLines) return;
  for (const SubProject::Segment& segment : subProject.segments) {
    use(static_cast<std::size_t>(segment.first));
    use(static_cast<std::size_t>(segment.second));
  }
}

}  // namespace

void ObjectImageBuilder::FindDepths(const ObjectImageInput& input, const ModelDrawing& drawing,
                                    const KeptLines* lineNumbers) {
  Work& work = *work_;
  cue_ = {};
  EachDrawnPlace(drawing, input.showPoints, lineNumbers, [&](std::size_t i) { cue_.Include(drawing.ModelPoints[i].X); });
  if (!input.groups) return;
  ForEachGroupedProject(*input.groups, work.subProjects, nullptr, [&](const SubProject& subProject, const TFLType& entry) {
    if (subProject.points.size() > work.subProjectPoints.size()) return;
    const std::span<TPoint3D> placed = std::span(work.subProjectPoints).first(subProject.points.size());
    PlaceSubProject(subProject, entry, placed);
    RotateXYZ(placed, view_.angleX, view_.angleY, view_.angleZ);
    EachDrawnPlace(subProject, input.showPoints, input.showLines, [&](std::size_t i) { cue_.Include(placed[i].X); });
  });
}

bool ObjectImageBuilder::FindDrawnBox(const ObjectImageInput& input, int width, int height,
                                      std::optional<ImageView::Box>& box,
                                      const std::function<void(const std::string&)>& setStatus) {
  box.reset();
  if (!input.projectOpen) return false;
  if (!ReadView(input, width, height, setStatus)) return false;
  view_.image = {};
  DrawFor(ImageView::Eye::Middle, false);
  // Arrays of their own: the image's working arrays hold where the picture stands.
  const auto drawing = std::make_unique<ModelDrawing>();
  const ItemList& points = input.points ? *input.points : kNoItems;
  const ItemList& lines = input.lines ? *input.lines : kNoItems;
  drawing->ReadPoints(drawing->PointNumbers(points, input.keptPoints), points);
  const std::size_t count = static_cast<std::size_t>(drawing->pointCount);
  ProjectAll(std::span(drawing->ModelPoints).first(count), std::span(drawing->ScreenPoints).first(count));
  const KeptLines* lineNumbers = input.showLines ? &drawing->LineNumbers(lines, input.keptLines) : nullptr;
  // A segment item that does not read fails here as it fails the picture.
  if (lineNumbers) {
    const int unreadable = lineNumbers->FirstNoNumber(static_cast<std::size_t>(lines.Count()));
    if (unreadable >= 0) ReadLineNumbers(lines.Get(unreadable));
  }
  BoxOfPoints found;
  EachDrawnPlace(*drawing, input.showPoints, lineNumbers, [&](std::size_t i) { found.Include(drawing->ScreenPoints[i]); });
  if (input.groups) {
    ForEachGroupedProject(*input.groups, drawing->subProjects, setStatus,
                          [&](const SubProject& subProject, const TFLType& entry) {
                            const std::size_t size = subProject.points.size();
                            if (size > drawing->ModelPoints.size()) return;
                            const std::span placed = std::span(drawing->ModelPoints).first(size);
                            const std::span projected = std::span(drawing->ScreenPoints).first(size);
                            PlaceSubProject(subProject, entry, placed);
                            ProjectAll(placed, projected);
                            EachDrawnPlace(subProject, input.showPoints, input.showLines,
                                           [&](std::size_t i) { found.Include(projected[i]); });
                          });
  }
  box = found.Box();
  return true;
}

std::uint64_t ObjectImageBuilder::SubProjectLayerDrawings() const {
  std::uint64_t drawings = 0;
  for (const SubProjectLayer& layer : work_->subProjectLayers) drawings += layer.Drawings();
  return drawings;
}
