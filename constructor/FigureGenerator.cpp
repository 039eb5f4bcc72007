/*
 * Computes the outline of a plane figure and appends it to the model as points joined into a
 * closed ring of segments. RebuildFigureVertices fills the caller's array with the figure before
 * turning and moving; GenerateFigure reads that same array without recomputing it, so it has to be
 * filled first for the same kind and parameters. The checks all come before the first append, so a
 * refused figure adds nothing.
 */
#include "constructor/FigureGenerator.h"

#include <cmath>
#include <numbers>

#include "model/Colors.h"

namespace {

constexpr int kSquare = 1;
constexpr int kRectangle = 2;
constexpr int kPolygon = 3;
constexpr int kCircle = 4;

// The four corners in the order V0 (-a, -b), V1 (a, -b), V2 (-a, b), V3 (a, b) of
// Y and Z.
void Corners(std::int32_t halfY, std::int32_t halfZ, FigureVertexArray& v) {
  const double a = halfY;
  const double b = halfZ;
  v[0] = {0, -a, -b};
  v[1] = {0, a, -b};
  v[2] = {0, -a, b};
  v[3] = {0, a, b};
}

}  // namespace

int FigureVertexCount(int figureKind, std::int32_t second) {
  // For a rectangle `second` is a side length, not a count, so it must not be returned here.
  return figureKind == kPolygon || figureKind == kCircle ? second : 4;
}

void RebuildFigureVertices(int figureKind, std::int32_t size, std::int32_t second,
                           FigureVertexArray& vertices) {
  constexpr double kFullTurn = 2 * std::numbers::pi;
  switch (figureKind) {
    case kSquare:
      Corners(size / 2, size / 2, vertices);
      break;
    case kRectangle:
      Corners(size / 2, second / 2, vertices);
      break;
    case kPolygon: {
      // The circumradius of a regular polygon with sides of that length; the angle
      // is a running sum.
      const double step = kFullTurn / second;
      // Four sides of length 10 give a step of a quarter turn, cosine 0 and a radius of 10 /
      // sqrt(2), about 7.07.
      const double radius = size / std::sqrt(2 * (1 - std::cos(step)));
      double angle = 0;
      for (int i = 0; i < second; ++i) {
        vertices[static_cast<std::size_t>(i)] = {0, radius * std::sin(angle), radius * std::cos(angle)};
        angle += step;
      }
      break;
    }
    // Here `size` is the radius itself.
    case kCircle:
      for (int i = 0; i < second; ++i) {
        const double angle = kFullTurn * i / second;
        vertices[static_cast<std::size_t>(i)] = {0, size * std::sin(angle), size * std::cos(angle)};
      }
      break;
    default:
      break;
  }
}

GenerateResult GenerateFigure(int figureKind, const ShapeFields& fields, FigureVertexArray& vertices,
                              WireModel& model) {
  const std::optional<ShapeParameterValues> parameters = ReadParameters(FigureParameters(figureKind), fields.parameters);
  const std::optional<ShapePlacement> placement = ReadPlacement(fields);
  if (figureKind < kSquare || figureKind > kCircle || !parameters || !placement || !IsColorName(fields.color))
    return GenerateResult::kInvalidInput;
  const int count = FigureVertexCount(figureKind, (*parameters)[1]);
  // A closed outline has as many sides as vertices.
  if (GenerateResult room = RoomResult(CheckRoom(model, count, count)); room != GenerateResult::kDone) return room;

  // Read before the loop, because each appended point raises the count.
  const int first = model.PointList.Count();
  for (int i = 0; i < count; ++i) {
    TPoint3D& vertex = vertices[static_cast<std::size_t>(i)];
    vertex = PlaceVertex(vertex, *placement);
    AppendPoint(model, vertex, fields.color);
  }
  if (figureKind == kSquare || figureKind == kRectangle) {
    // Corners stores the corners row by row, so going 0, 1, 2, 3 would cross the diagonal; 0, 1,
    // 3, 2 follows the sides.
    for (auto [a, b] : {std::pair{0, 1}, {1, 3}, {3, 2}, {2, 0}}) AppendSegment(model, first + a, first + b, fields.color);
    return GenerateResult::kDone;
  }
  for (int i = 0; i + 1 < count; ++i) AppendSegment(model, first + i, first + i + 1, fields.color);
  AppendSegment(model, first + count - 1, first, fields.color);
  return GenerateResult::kDone;
}
