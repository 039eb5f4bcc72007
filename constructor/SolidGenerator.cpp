#include "constructor/SolidGenerator.h"

#include <cmath>
#include <numbers>

#include "model/Colors.h"

namespace {

enum SolidKind {
  kCube = 1,
  kBox,
  kCone,
  kTruncatedCone,
  kCylinder,
  kSphere,
  kPyramid,
  kTruncatedPyramid,
  kPrism,
};

constexpr double kFullTurn = 2 * std::numbers::pi;

enum class Shape { kBox, kApex, kRings, kSphere, kNone };

Shape ShapeOf(int solidKind) {
  switch (solidKind) {
    case kCube:
    case kBox:
      return Shape::kBox;
    case kCone:
    case kPyramid:
      return Shape::kApex;
    case kTruncatedCone:
    case kCylinder:
    case kTruncatedPyramid:
    case kPrism:
      return Shape::kRings;
    case kSphere:
      return Shape::kSphere;
    default:
      return Shape::kNone;
  }
}

// The number of points of a base: the solid's count parameter.
int BasePoints(int solidKind, const ShapeParameterValues& parameters) {
  const int index = CountParameter(SolidParameters(solidKind));
  return index < 0 ? 0 : parameters[static_cast<std::size_t>(index)];
}

TPoint3D& Entry(SolidVertexArray& vertices, int index) { return vertices[static_cast<std::size_t>(index)]; }

// The radius of the circle through the corners of a regular polygon of n sides of
// length `side`.
double Circumradius(double side, int n) { return side / std::sqrt(2 * (1 - std::cos(kFullTurn / n))); }

// The eight corners, X by bit 2 of the entry, Y by bit 1, Z by bit 0.
void Corners(double hx, double hy, double hz, SolidVertexArray& v) {
  for (int k = 0; k < 8; ++k)
    Entry(v, k) = {(k & 4) ? hx : -hx, (k & 2) ? hy : -hy, (k & 1) ? hz : -hz};
}

// A polygon of n points around the Z axis at height z, from entry `first` on; the
// angle is a running sum.
void Ring(double radius, int n, double z, int first, SolidVertexArray& v) {
  const double step = kFullTurn / n;
  double angle = 0;
  for (int i = 0; i < n; ++i) {
    Entry(v, first + i) = {radius * std::cos(angle), radius * std::sin(angle), z};
    angle += step;
  }
}

// Two rings with their matching points at the same angle.
void Rings(double upperRadius, double upperZ, double lowerRadius, double lowerZ, int n, SolidVertexArray& v) {
  Ring(upperRadius, n, upperZ, 0, v);
  Ring(lowerRadius, n, lowerZ, kSecondRing, v);
}

// K sections of K points; the angles step by the exact root of the point count, so
// only a square count closes the sections evenly.
void Sphere(double radius, std::int32_t points, SolidVertexArray& v) {
  const double root = std::sqrt(static_cast<double>(points));
  const int sections = SphereSections(points);
  double polar = std::numbers::pi / (2 * root);
  for (int i = 0; i < sections; ++i) {
    double around = 0;
    for (int j = 0; j < sections; ++j) {
      Entry(v, i * sections + j) = {radius * std::cos(around) * std::sin(polar),
                                    radius * std::sin(around) * std::sin(polar), radius * std::cos(polar)};
      around += kFullTurn / root;
    }
    polar += std::numbers::pi / root;
  }
}

// The entry of the solid's vertex that becomes its point number `index` of the run.
int VertexEntry(Shape shape, int base, int index) {
  if (shape == Shape::kRings && index >= base) return kSecondRing + index - base;
  return index;
}

void AppendEdges(Shape shape, int sections, int base, int b, std::string_view color, WireModel& model) {
  auto segment = [&](int p, int q) { AppendSegment(model, b + p, b + q, color); };
  switch (shape) {
    case Shape::kBox:
      for (auto [p, q] : {std::pair{0, 1}, {1, 3}, {3, 2}, {2, 0}, {0, 4}, {4, 5}, {5, 1}, {5, 7}, {7, 6}, {6, 4},
                          {6, 2}, {7, 3}})
        segment(p, q);
      break;
    case Shape::kApex:
      for (int i = 1; i < base; ++i) segment(i, i + 1);
      segment(base, 1);
      for (int i = 1; i <= base; ++i) segment(0, i);
      break;
    case Shape::kRings:
      for (int i = 0; i + 1 < base; ++i) segment(i, i + 1);
      segment(base - 1, 0);
      for (int i = 0; i < base; ++i) segment(i, base + i);
      for (int i = 0; i + 1 < base; ++i) segment(base + i, base + i + 1);
      segment(2 * base - 1, base);
      break;
    case Shape::kSphere: {
      const int k = sections;
      auto point = [k](int i, int j) { return i * k + j; };
      // The rings from the last section to the first, then the meridians.
      for (int i = k - 1; i >= 0; --i) {
        for (int j = k - 2; j >= 0; --j) segment(point(i, j), point(i, j + 1));
        segment(point(i, k - 1), point(i, 0));
      }
      for (int j = k - 1; j >= 0; --j)
        for (int i = k - 2; i >= 0; --i) segment(point(i, j), point(i + 1, j));
      break;
    }
    case Shape::kNone:
      break;
  }
}

}  // namespace

void RebuildSolidVertices(int solidKind, const ShapeParameterValues& p, SolidVertexArray& v) {
  switch (solidKind) {
    case kCube: {
      const double h = p[0] / 2;
      Corners(h, h, h, v);
      break;
    }
    case kBox:
      // The length runs along Y, the width along X.
      Corners(p[1] / 2, p[0] / 2, p[2] / 2, v);
      break;
    case kCone:
      Entry(v, 0) = {};
      Ring(p[0], p[1], -p[2], 1, v);
      break;
    case kTruncatedCone:
      Rings(p[0], 0, p[1], -p[3], p[2], v);
      break;
    case kCylinder:
      Rings(p[0], p[2] / 2, p[0], -(p[2] / 2), p[1], v);
      break;
    case kSphere:
      Sphere(p[0], p[1], v);
      break;
    case kPyramid:
      Entry(v, 0) = {};
      Ring(Circumradius(p[0], p[1]), p[1], -p[2], 1, v);
      break;
    case kTruncatedPyramid:
      Rings(Circumradius(p[0], p[2]), 0, Circumradius(p[1], p[2]), -p[3], p[2], v);
      break;
    case kPrism: {
      const double radius = Circumradius(p[0], p[1]);
      Rings(radius, p[2] / 2, radius, -(p[2] / 2), p[1], v);
      break;
    }
    default:
      break;
  }
}

SolidCounts CountSolid(int solidKind, const ShapeParameterValues& parameters) {
  const int n = BasePoints(solidKind, parameters);
  switch (ShapeOf(solidKind)) {
    case Shape::kBox:
      return {8, 12};
    case Shape::kApex:
      return {n + 1, 2 * n};
    case Shape::kRings:
      return {2 * n, 3 * n};
    case Shape::kSphere: {
      const int k = SphereSections(n);
      return {k * k, 2 * k * k - k};
    }
    case Shape::kNone:
      break;
  }
  return {};
}

GenerateResult GenerateSolid(int solidKind, const ShapeFields& fields, SolidVertexArray& vertices,
                             WireModel& model) {
  const std::optional<ShapeParameterValues> parameters = ReadParameters(SolidParameters(solidKind), fields.parameters);
  const std::optional<ShapePlacement> placement = ReadPlacement(fields);
  const Shape shape = ShapeOf(solidKind);
  if (shape == Shape::kNone || !parameters || !placement || !IsColorName(fields.color))
    return GenerateResult::kInvalidInput;
  const SolidCounts counts = CountSolid(solidKind, *parameters);
  if (GenerateResult room = RoomResult(CheckRoom(model, counts.points, counts.segments));
      room != GenerateResult::kDone)
    return room;

  const int base = BasePoints(solidKind, *parameters);
  const int b = model.PointList.Count();
  for (int index = 0; index < counts.points; ++index) {
    TPoint3D& vertex = Entry(vertices, VertexEntry(shape, base, index));
    vertex = PlaceVertex(vertex, *placement);
    AppendPoint(model, vertex, fields.color);
  }
  AppendEdges(shape, SphereSections(base), base, b, fields.color, model);
  return GenerateResult::kDone;
}
