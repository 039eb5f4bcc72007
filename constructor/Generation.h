#pragma once
#include <string_view>

#include "geometry/M3D.h"
#include "model/Model.h"

// What the constructors share when they append a shape to the model: new points and
// segments always go after the end of their lists, and a shape whose numbers would
// pass 20000 is refused whole.

enum class GenerateResult {
  kDone,
  kInvalidInput,   // a field fails its check: nothing happens, nothing is said
  kTooManyPoints,  // a new point would be numbered above 20000
  kTooManyLines,   // a new segment would be numbered above 20000
};

// The status line text of a refusal, or nullptr for the other results.
const char* RefusalMessage(GenerateResult result);

// kTooManyPoints or kTooManyLines when that many new points or segments, appended,
// would take a number above 20000; else kDone.
GenerateResult CheckRoom(const WireModel& model, int newPoints, int newSegments);

// Appends a point at the placed position rounded to whole numbers (halves to even)
// with the colour text as it is; returns its number.
int AppendPoint(WireModel& model, const TPoint3D& position, std::string_view color);

// Appends the segment first - second with the colour text as it is.
void AppendSegment(WireModel& model, int first, int second, std::string_view color);
