#pragma once
#include <string_view>

#include "base/Points.h"
#include "model/Model.h"

// Appending to the model, as the constructors and the import from OBJ do: new points
// and segments always go after the end of their lists, and what would take a number
// above 20000 is checked for first, so that it can be refused whole.

// Whether that many new points and segments, appended, keep every number within 0 .. 20000.
enum class Room { kEnough, kTooManyPoints, kTooManyLines };
Room CheckRoom(const WireModel& model, int newPoints, int newSegments);

// Appends a point at the position rounded to whole numbers (halves to even) with the
// colour text as it is; returns its number.
int AppendPoint(WireModel& model, const TPoint3D& position, std::string_view color);

// Appends the segment first - second with the colour text as it is.
void AppendSegment(WireModel& model, int first, int second, std::string_view color);
