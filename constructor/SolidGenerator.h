#pragma once
#include <cstdint>

#include "constructor/Generation.h"
#include "geometry/Shapes.h"

// The nine solids: their vertices in their own coordinates and their appending to
// the model as points and segments.

// The solid's vertices from its checked parameters (Edit1 .. Edit4 in the order of
// SolidParameters). Entries the solid does not use keep what they held.
void RebuildSolidVertices(int solidKind, const ShapeParameterValues& parameters, SolidVertexArray& vertices);

// How many points and segments the solid appends.
struct SolidCounts {
  int points = 0;
  int segments = 0;
};
SolidCounts CountSolid(int solidKind, const ShapeParameterValues& parameters);

// "Создать": checks every field, then turns and moves each vertex, writes it back
// into `vertices`, and appends the solid's points and edges with the colour text as
// typed.
GenerateResult GenerateSolid(int solidKind, const ShapeFields& fields, SolidVertexArray& vertices,
                             WireModel& model);
