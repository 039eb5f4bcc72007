// The preview of an open dialog: drawn over the object and under the sub-projects,
// whatever the display of points and lines says. A field that fails its check draws
// nothing and says nothing.
#include <algorithm>
#include <cstdint>
#include <optional>

#include "geometry/M3D.h"
#include "geometry/ObjectImage.h"
#include "geometry/Shapes.h"
#include "model/Colors.h"
#include "model/IntConv.h"
#include "model/Model.h"

// The vertices a constructor's preview places: one or two runs of indices.
struct VertexRuns {
  int firstCount = 0;   // vertices 0 .. firstCount - 1
  int secondCount = 0;  // vertices 50 .. 49 + secondCount

  template <class F>
  void ForEach(F&& f) const {
    for (int i = 0; i < firstCount; ++i) f(i);
    for (int i = 0; i < secondCount; ++i) f(kSecondRing + i);
  }
  int End() const { return secondCount > 0 ? kSecondRing + secondCount : firstCount; }
};

namespace {

constexpr int kRingRadius = 5;
constexpr int kNewLineWidth = 5;
constexpr int kOutlineWidth = 3;

enum class Edges { kBox, kApex, kRings, kGrid };

Edges EdgesOfSolid(int solidPreviewKind) {
  switch (solidPreviewKind) {
    case 0:
    case 1:
      return Edges::kBox;
    case 2:
    case 6:
      return Edges::kApex;
    case 5:
      return Edges::kGrid;
    default:
      return Edges::kRings;
  }
}

// Draws through the projected vertices: a move to the first, a line to each next.
class Outline {
 public:
  Outline(tk::Bitmap& image, const PreviewPoints& work) : image_(image), work_(work) {}
  void MoveTo(int i) { image_.MoveTo(At(i).X, At(i).Y); }
  void LineTo(int i) { image_.LineTo(At(i).X, At(i).Y); }
  void Line(int from, int to) {
    MoveTo(from);
    LineTo(to);
  }
  // first, first + step, ... for count vertices, and back to the first when closed.
  void Polyline(int first, int count, int step, bool closed) {
    MoveTo(first);
    for (int k = 1; k < count; ++k) LineTo(first + k * step);
    if (closed) LineTo(first);
  }

 private:
  const TPoint2D& At(int i) const { return work_.ScreenVertices[static_cast<std::size_t>(i)]; }
  tk::Bitmap& image_;
  const PreviewPoints& work_;
};

}  // namespace

// Each vertex: its own turn, the move to the centre, the view turn and the
// projection. Every turn goes over all vertices about one axis before the next, so
// that the sine and cosine of each angle are computed once for the whole shape.
bool ObjectImageBuilder::PlaceShapeVertices(const PreviewInput& preview, const ShapePlacement& placement,
                                            const VertexRuns& runs) {
  if (!preview.vertices || runs.End() > preview.vertexCount || runs.End() > PreviewPoints::kVertexCapacity)
    return false;
  auto& model = previewWork_.ModelVertices;
  auto& screen = previewWork_.ScreenVertices;
  auto vertex = [&](int i) -> TPoint3D& { return model[static_cast<std::size_t>(i)]; };
  runs.ForEach([&](int i) { vertex(i) = preview.vertices[i]; });
  runs.ForEach([&](int i) { RotateX(vertex(i), placement.angleX); });
  runs.ForEach([&](int i) { RotateY(vertex(i), placement.angleY); });
  runs.ForEach([&](int i) { RotateZ(vertex(i), placement.angleZ); });
  runs.ForEach([&](int i) {
    vertex(i).X += placement.centre.X;
    vertex(i).Y += placement.centre.Y;
    vertex(i).Z += placement.centre.Z;
  });
  runs.ForEach([&](int i) { RotateX(vertex(i), view_.angleX); });
  runs.ForEach([&](int i) { RotateY(vertex(i), view_.angleY); });
  runs.ForEach([&](int i) { RotateZ(vertex(i), view_.angleZ); });
  runs.ForEach([&](int i) { screen[static_cast<std::size_t>(i)] = ProjectTurned(vertex(i)); });
  return true;
}

void ObjectImageBuilder::DrawPreview(const ObjectImageInput& input, tk::Bitmap& image) {
  previewWork_.Clear();
  const PreviewInput& preview = input.preview;
  switch (input.previewSource) {
    case kPointDialogPreview:
      DrawPointPreview(preview, image);
      break;
    case kLineDialogPreview:
      DrawLinePreview(preview, image);
      break;
    case kFigurePreview:
      DrawFigurePreview(preview, image);
      break;
    case kSolidPreview:
      DrawSolidPreview(preview, image);
      break;
    case kTransformPreview:
      DrawTransformPreview(preview, image);
      break;
    default:
      break;  // no window of that number shows a preview
  }
}

// The candidate point, turned and projected like the object, in a ring of its colour.
void ObjectImageBuilder::DrawPointPreview(const PreviewInput& preview, tk::Bitmap& image) {
  const std::optional<std::int32_t> x = TryStrToInt(preview.edits[1]);
  const std::optional<std::int32_t> y = TryStrToInt(preview.edits[2]);
  const std::optional<std::int32_t> z = TryStrToInt(preview.edits[3]);
  const std::string_view colorName = preview.edits[4];
  if (!x || !y || !z || !IsColorName(colorName)) return;

  const std::uint32_t color = Shown(ColorByName(colorName));
  previewWork_.ModelPoint = {static_cast<double>(*x), static_cast<double>(*y), static_cast<double>(*z)};
  previewWork_.ScreenPoint = ProjectOne(previewWork_.ModelPoint);
  const int px = tk::RoundToPixel(previewWork_.ScreenPoint.X);
  const int py = tk::RoundToPixel(previewWork_.ScreenPoint.Y);
  // The ring goes on top of the pixel: its black inside covers the centre.
  image.SetPixel(px, py, color);
  image.SetPenColor(color);
  image.Ellipse(px - kRingRadius, py - kRingRadius, px + kRingRadius, py + kRingRadius);
}

// The candidate segment between two points of the object, with a 5-pixel pen.
void ObjectImageBuilder::DrawLinePreview(const PreviewInput& preview, tk::Bitmap& image) {
  auto pointInUse = [&](std::string_view text) -> const TPoint2D* {
    const std::optional<std::int32_t> number = TryStrToInt(text);
    if (!number || !preview.pointUsed || !preview.pointUsed->Get(*number)) return nullptr;
    return ProjectedPoint(*number);
  };
  const TPoint2D* from = pointInUse(preview.edits[2]);
  const TPoint2D* to = pointInUse(preview.edits[3]);
  const std::string_view colorName = preview.edits[4];
  if (!from || !to || !IsColorName(colorName)) return;

  image.SetPenWidth(kNewLineWidth);
  image.SetPenColor(Shown(ColorByName(colorName)));
  image.MoveTo(from->X, from->Y);
  image.LineTo(to->X, to->Y);
  image.SetPenWidth(1);
}

// The plane-figure constructor's outline with a 3-pixel pen: V0, V1, V3, V2 for the
// square and the rectangle, V0 .. V(n-1) for the polygon and the circle, closed.
void ObjectImageBuilder::DrawFigurePreview(const PreviewInput& preview, tk::Bitmap& image) {
  const ShapeFields fields = ShapeFieldsFromEdits(preview.edits, kFigureParameterCount);
  const std::optional<ShapePlacement> placement = ReadPlacement(fields);
  const std::optional<ShapeParameterValues> values = ReadParameters(FigureParameters(preview.kind + 1), fields.parameters);
  if (!placement || !values || preview.kind < 0 || preview.kind >= kFigureKindCount || !IsColorName(fields.color))
    return;
  const bool corners = preview.kind <= 1;
  const int count = corners ? 4 : (*values)[1];
  if (!PlaceShapeVertices(preview, *placement, {count, 0})) return;

  image.SetPenWidth(kOutlineWidth);
  image.SetPenColor(Shown(ColorByName(fields.color)));
  Outline outline(image, previewWork_);
  if (corners) {
    outline.MoveTo(0);
    for (int i : {1, 3, 2, 0}) outline.LineTo(i);
  } else {
    outline.Polyline(0, count, 1, true);
  }
  image.SetPenWidth(1);
}

// The solid constructor's edges with a 3-pixel pen, drawn as the solid's layout of
// vertices asks: a box, an apex over a base, two rings, or the sphere's grid.
void ObjectImageBuilder::DrawSolidPreview(const PreviewInput& preview, tk::Bitmap& image) {
  const ShapeFields fields = ShapeFieldsFromEdits(preview.edits, kSolidParameterCount);
  const ShapeParameters& rules = SolidParameters(preview.kind + 1);
  const std::optional<ShapePlacement> placement = ReadPlacement(fields);
  const std::optional<ShapeParameterValues> values = ReadParameters(rules, fields.parameters);
  if (!placement || !values || preview.kind < 0 || preview.kind >= kSolidKindCount || !IsColorName(fields.color))
    return;
  const Edges edges = EdgesOfSolid(preview.kind);
  const int countIndex = CountParameter(rules);
  const int n = countIndex < 0 ? 0 : (*values)[static_cast<std::size_t>(countIndex)];
  const int m = SphereSections(n);
  VertexRuns runs;
  switch (edges) {
    case Edges::kBox:
      runs = {8, 0};
      break;
    case Edges::kApex:
      runs = {n + 1, 0};
      break;
    case Edges::kRings:
      runs = {n, n};
      break;
    case Edges::kGrid:
      runs = {m * m, 0};
      break;
  }
  if (!PlaceShapeVertices(preview, *placement, runs)) return;

  image.SetPenWidth(kOutlineWidth);
  image.SetPenColor(Shown(ColorByName(fields.color)));
  Outline outline(image, previewWork_);
  switch (edges) {
    case Edges::kBox:
      outline.MoveTo(0);
      for (int i : {1, 3, 2, 0, 4, 5, 1}) outline.LineTo(i);
      outline.MoveTo(5);
      for (int i : {7, 6, 4}) outline.LineTo(i);
      outline.Line(6, 2);
      outline.Line(7, 3);
      break;
    case Edges::kApex:
      for (int i = 1; i <= n; ++i) outline.Line(0, i);
      outline.Polyline(1, n, 1, true);
      break;
    case Edges::kRings:
      for (int i = 0; i < n; ++i) outline.Line(i, kSecondRing + i);
      outline.Polyline(0, n, 1, true);
      outline.Polyline(kSecondRing, n, 1, true);
      break;
    case Edges::kGrid:
      for (int ring = 0; ring < m; ++ring) outline.Polyline(ring * m, m, 1, true);
      for (int column = 0; column < m; ++column) outline.Polyline(column, m, m, false);
      break;
  }
  image.SetPenWidth(1);
}

// The places the transformation window would give its points, in the preview colour:
// the segments between them (or between a moved point and one that stays) in a thin
// pen, each point a square of 3 x 3 pixels over them. The window checks its fields
// and hands over no places while one fails.
void ObjectImageBuilder::DrawTransformPreview(const PreviewInput& preview, tk::Bitmap& image) {
  const SpareArrays spare = SparePoints();
  if (preview.places.size() > spare.model.size()) return;
  const std::size_t count = preview.places.size();
  std::copy(preview.places.begin(), preview.places.end(), spare.model.begin());
  ProjectAll(spare.model.first(count), spare.screen.first(count));
  auto end = [&](std::int32_t index) -> const TPoint2D* {
    if (index >= 0) return static_cast<std::size_t>(index) < count ? &spare.screen[static_cast<std::size_t>(index)] : nullptr;
    return ProjectedPoint(-1 - index);
  };
  image.SetPenColor(kTransformPreviewColor);
  for (const PreviewSegment& segment : preview.segments) {
    const TPoint2D* from = end(segment.from);
    const TPoint2D* to = end(segment.to);
    if (!from || !to) continue;
    image.MoveTo(from->X, from->Y);
    image.LineTo(to->X, to->Y);
  }
  image.SetBrushColor(kTransformPreviewColor);
  for (std::size_t i = 0; i < count; ++i) {
    const int x = tk::RoundToPixel(spare.screen[i].X);
    const int y = tk::RoundToPixel(spare.screen[i].Y);
    image.FillRect(x - 1, y - 1, x + 2, y + 2);
  }
  image.SetBrushColor(tk::clBlack);
}
