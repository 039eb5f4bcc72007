/*
 * Supplies the rules for the parameter edits of the plane figures and solids, and turns edit texts
 * into checked whole numbers and a placement. A caller sorts numbered edits into named fields,
 * picks the rules of its kind, then reads parameters and placement separately; either reading
 * yields nothing as soon as one text fails. The tables are constant and no state is kept between
 * calls, so only the numbering of kinds and edits ties the functions together.
 */
#include "geometry/Shapes.h"

#include <cmath>

#include "base/Rounding.h"
#include "geometry/M3D.h"
#include "model/IntConv.h"

namespace {

constexpr ShapeParameter kNone{};
constexpr ShapeParameter kSize{ShapeParameter::kSize};
constexpr ShapeParameter kPolygonPoints{ShapeParameter::kCount, 3, 100};
// A shape with an apex keeps one of the hundred vertex places for it.
constexpr ShapeParameter kApexPoints{ShapeParameter::kCount, 3, 99};
// Each of the two rings of a solid has fifty vertex places.
constexpr ShapeParameter kRingPoints{ShapeParameter::kCount, 3, 50};
// The grid is square, so the vertices used differ from the count typed: 50 gives 7 sections and 49
// vertices, 200 gives 14 sections and 196 vertices, which still fit the 200 places of a solid.
constexpr ShapeParameter kSpherePoints{ShapeParameter::kCount, 50, 200};

constexpr ShapeParameters kNoParameters{};

// Row order is the kind number less one, and the place in a row is the edit number less one. The
// figure preview reads the count of a polygon or circle straight from index 1, so that column must
// stay put.
constexpr std::array<ShapeParameters, kFigureKindCount> kFigures = {{
    {kSize, kNone, kNone, kNone},            // square: side
    {kSize, kSize, kNone, kNone},            // rectangle: length, height
    {kSize, kPolygonPoints, kNone, kNone},   // regular polygon: side, vertices
    {kSize, kPolygonPoints, kNone, kNone},   // circle: radius, points
}};

// The count sits at index 1 for the cone but at index 2 for the truncated cone, which is why
// callers look it up with CountParameter.
constexpr std::array<ShapeParameters, kSolidKindCount> kSolids = {{
    {kSize, kNone, kNone, kNone},            // cube: edge
    {kSize, kSize, kSize, kNone},            // box: length, width, height
    {kSize, kApexPoints, kSize, kNone},      // cone: radius, points, height
    {kSize, kSize, kRingPoints, kSize},      // truncated cone: radii, points, height
    {kSize, kRingPoints, kSize, kNone},      // cylinder: radius, points, height
    {kSize, kSpherePoints, kNone, kNone},    // sphere: radius, points
    {kSize, kApexPoints, kSize, kNone},      // regular pyramid: side, points, height
    {kSize, kSize, kRingPoints, kSize},      // truncated pyramid: sides, points, height
    {kSize, kRingPoints, kSize, kNone},      // regular prism: side, points, height
}};

}  // namespace

// The previews call this before they check their own kind, so a number outside 1 to 4 must still
// yield a usable reference; it gets the row in which all parameters are absent.
const ShapeParameters& FigureParameters(int figureKind) {
  if (figureKind < 1 || figureKind > kFigureKindCount) return kNoParameters;
  return kFigures[static_cast<std::size_t>(figureKind - 1)];
}

const ShapeParameters& SolidParameters(int solidKind) {
  if (solidKind < 1 || solidKind > kSolidKindCount) return kNoParameters;
  return kSolids[static_cast<std::size_t>(solidKind - 1)];
}

// The range applies to counts alone; a size ignores min and max, which are 0 in its rule. For a
// polygon, 3 and 100 pass while 2 and 101 fail.
bool ParameterValid(const ShapeParameter& rule, std::string_view text) {
  if (rule.kind == ShapeParameter::kAbsent) return true;
  const std::optional<std::int32_t> value = TryStrToInt(text);
  if (!value || *value < 0) return false;
  return rule.kind == ShapeParameter::kSize || (*value >= rule.min && *value <= rule.max);
}

std::optional<ShapeParameterValues> ReadParameters(const ShapeParameters& rules,
                                                   const ShapeParameterTexts& texts) {
  // Absent parameters keep the value 0, and whatever text their edit holds is never parsed.
  ShapeParameterValues values{};
  for (int i = 0; i < kShapeParameterCount; ++i) {
    const ShapeParameter& rule = rules[static_cast<std::size_t>(i)];
    if (rule.kind == ShapeParameter::kAbsent) continue;
    const std::string_view text = texts[static_cast<std::size_t>(i)];
    if (!ParameterValid(rule, text)) return std::nullopt;
    // ParameterValid has just parsed this same text, so the result is known to hold a value here.
    values[static_cast<std::size_t>(i)] = *TryStrToInt(text);
  }
  return values;
}

// Returns the first count found; no row in the tables has more than one. The truncated cone gives
// 2, the box gives -1.
int CountParameter(const ShapeParameters& rules) {
  for (int i = 0; i < kShapeParameterCount; ++i)
    if (rules[static_cast<std::size_t>(i)].kind == ShapeParameter::kCount) return i;
  return -1;
}

// With two parameters the angles land in entries 3 to 5, the colour in 6 and the centre in 7 to 9;
// with four, in 5 to 7, 8 and 9 to 11. Entry 0 is left untouched. ShapeFieldsFromEdits must mirror
// any change of this order.
void ShapeFieldsToEdits(const ShapeFields& fields, int parameterCount, std::span<std::string_view> edits) {
  const auto count = static_cast<std::size_t>(parameterCount);
  for (std::size_t i = 0; i < count; ++i) edits[1 + i] = fields.parameters[i];
  const std::size_t angles = 1 + count;
  edits[angles] = fields.angleX;
  edits[angles + 1] = fields.angleY;
  edits[angles + 2] = fields.angleZ;
  edits[angles + 3] = fields.color;
  edits[angles + 4] = fields.centreX;
  edits[angles + 5] = fields.centreY;
  edits[angles + 6] = fields.centreZ;
}

ShapeFields ShapeFieldsFromEdits(std::span<const std::string_view> edits, int parameterCount) {
  const auto count = static_cast<std::size_t>(parameterCount);
  // The fields are views, not copies, so the texts behind the edits must outlive them.
  ShapeFields fields;
  for (std::size_t i = 0; i < count; ++i) fields.parameters[i] = edits[1 + i];
  const std::size_t angles = 1 + count;
  fields.angleX = edits[angles];
  fields.angleY = edits[angles + 1];
  fields.angleZ = edits[angles + 2];
  fields.color = edits[angles + 3];
  fields.centreX = edits[angles + 4];
  fields.centreY = edits[angles + 5];
  fields.centreZ = edits[angles + 6];
  return fields;
}

int SphereSections(std::int32_t points) {
  return static_cast<int>(RoundHalfEven(std::sqrt(static_cast<double>(points))));
}

std::optional<ShapePlacement> ReadPlacement(const ShapeFields& fields) {
  const std::optional<std::int32_t> ax = TryStrToInt(fields.angleX);
  const std::optional<std::int32_t> ay = TryStrToInt(fields.angleY);
  const std::optional<std::int32_t> az = TryStrToInt(fields.angleZ);
  const std::optional<std::int32_t> cx = TryStrToInt(fields.centreX);
  const std::optional<std::int32_t> cy = TryStrToInt(fields.centreY);
  const std::optional<std::int32_t> cz = TryStrToInt(fields.centreZ);
  if (!ax || !ay || !az || !cx || !cy || !cz) return std::nullopt;
  return ShapePlacement{DegreesToRadians(*ax), DegreesToRadians(*ay), DegreesToRadians(*az),
                        {static_cast<double>(*cx), static_cast<double>(*cy), static_cast<double>(*cz)}};
}

// Turns do not commute, and the move must come last so that the shape turns about its own origin.
// Vertex (1, 0, 0) turned by 180 degrees about Z with centre (10, 0, 0) ends at X = 9; moved
// first, it would end at -11. PlaceShapeVertices repeats this order for the preview, so the two
// must change together.
TPoint3D PlaceVertex(TPoint3D vertex, const ShapePlacement& placement) {
  RotateX(vertex, placement.angleX);
  RotateY(vertex, placement.angleY);
  RotateZ(vertex, placement.angleZ);
  vertex.X += placement.centre.X;
  vertex.Y += placement.centre.Y;
  vertex.Z += placement.centre.Z;
  return vertex;
}
