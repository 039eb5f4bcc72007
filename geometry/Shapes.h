#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "base/Points.h"

// The plane figures and the solids of the two constructors, as far as the image
// builder and the constructors both need them: what their parameter edits must hold,
// and how a vertex of a shape is placed in the model.

// One parameter edit of a shape: absent (hidden), a size (0 or more), or a count
// of points within a range.
struct ShapeParameter {
  enum Kind { kAbsent, kSize, kCount } kind = kAbsent;
  int min = 0;
  int max = 0;
};

// The parameter edits Edit1 .. Edit4 of a shape.
inline constexpr int kShapeParameterCount = 4;
using ShapeParameters = std::array<ShapeParameter, kShapeParameterCount>;
using ShapeParameterTexts = std::array<std::string_view, kShapeParameterCount>;
using ShapeParameterValues = std::array<std::int32_t, kShapeParameterCount>;

// The texts of a constructor's edits, as the generators and the preview read them.
struct ShapeFields {
  ShapeParameterTexts parameters;  // sizes and point counts
  std::string_view angleX, angleY, angleZ;  // whole degrees
  std::string_view color;
  std::string_view centreX, centreY, centreZ;
};

// The same texts numbered as the windows number their edits (edits[n] is EditN):
// the parameters from Edit1 on, then the angles about X, Y and Z, the colour and the
// centre's X, Y and Z. The plane-figure constructor has two parameters, the solid
// constructor four; `edits` holds at least 8 more entries than that.
void ShapeFieldsToEdits(const ShapeFields& fields, int parameterCount, std::span<std::string_view> edits);
ShapeFields ShapeFieldsFromEdits(std::span<const std::string_view> edits, int parameterCount);
inline constexpr int kFigureParameterCount = 2;
inline constexpr int kSolidParameterCount = 4;

// The vertices of a shape in its own coordinates, as the constructors keep them.
inline constexpr int kFigureVertexCapacity = 100;
inline constexpr int kSolidVertexCapacity = 200;
using FigureVertexArray = std::array<TPoint3D, kFigureVertexCapacity>;
using SolidVertexArray = std::array<TPoint3D, kSolidVertexCapacity>;
// The solids of two rings keep the second one from this entry on.
inline constexpr int kSecondRing = 50;

// The figure kinds 1 square, 2 rectangle, 3 regular polygon, 4 circle.
inline constexpr int kFigureKindCount = 4;
// The solid kinds 1 cube, 2 rectangular box, 3 cone, 4 truncated cone, 5 cylinder,
// 6 sphere, 7 regular pyramid, 8 truncated regular pyramid, 9 regular prism.
inline constexpr int kSolidKindCount = 9;

// The parameters of a kind; an unknown kind has none.
const ShapeParameters& FigureParameters(int figureKind);
const ShapeParameters& SolidParameters(int solidKind);

// A parameter text that passes for its rule: a whole number, a size 0 or more, a
// count within its range. An absent parameter is not looked at.
bool ParameterValid(const ShapeParameter& rule, std::string_view text);
// The values of every parameter the shape has, or nothing when one of them fails.
std::optional<ShapeParameterValues> ReadParameters(const ShapeParameters& rules,
                                                   const ShapeParameterTexts& texts);
// The index of the shape's point count among its parameters, or -1 when it has none.
int CountParameter(const ShapeParameters& rules);

// The sphere's number of sections (and of points in each): the whole number nearest
// to the square root of its point count.
int SphereSections(std::int32_t points);

// Where a shape goes: its own turn about X, Y and Z (radians) and its centre.
struct ShapePlacement {
  double angleX = 0;
  double angleY = 0;
  double angleZ = 0;
  TPoint3D centre;
};

// The placement from the texts of the angle edits and the centre edits, each a
// whole number of any sign; nothing when one of them fails.
std::optional<ShapePlacement> ReadPlacement(const ShapeFields& fields);

// A vertex in the shape's own coordinates turned about X, then Y, then Z and moved
// to the centre.
TPoint3D PlaceVertex(TPoint3D vertex, const ShapePlacement& placement);
