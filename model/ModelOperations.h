#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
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

// Room in the lists and their kept numbers for that many points and segments to be
// appended, made once for an append of many.
void ReserveAppends(WireModel& model, std::size_t points, std::size_t lines);

// The numbers that reading a point or a line item gives, written by PointItemText or
// LineItemText of whole numbers with this colour text.
KeptPoint WrittenPointNumbers(std::int32_t x, std::int32_t y, std::int32_t z, std::string_view color);
KeptLine WrittenLineNumbers(std::int32_t p1, std::int32_t p2, std::string_view color);

// Appends an item whose numbers whoever wrote its text already has: they must be what
// reading the text gives (KeptPoint::Read, KeptLine::Read), and go to the numbers kept
// beside the list instead of the text being read again.
void AppendPointItem(WireModel& model, std::string item, const KeptPoint& numbers);
void AppendLineItem(WireModel& model, std::string item, const KeptLine& numbers);
