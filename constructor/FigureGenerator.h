#pragma once
#include <cstdint>

#include "constructor/Generation.h"
#include "geometry/Shapes.h"

// The plane figures: a square, a rectangle, a regular polygon or a circle, built in
// the plane X = 0 around the origin, then turned, moved and appended to the model.

// How many vertices the figure of that kind has with that second parameter.
int FigureVertexCount(int figureKind, std::int32_t second);

// The figure's vertices in its own coordinates from the size s and the second
// parameter t (height or number of vertices), both already checked.
void RebuildFigureVertices(int figureKind, std::int32_t size, std::int32_t second,
                           FigureVertexArray& vertices);

// "Создать": checks every field, then turns and moves the vertices in place and
// appends the figure's points and sides with the colour text as typed.
GenerateResult GenerateFigure(int figureKind, const ShapeFields& fields, FigureVertexArray& vertices,
                              WireModel& model);
