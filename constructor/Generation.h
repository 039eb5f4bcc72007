#pragma once
#include "model/ModelOperations.h"

// What the constructors share when they append a shape to the model: a shape whose
// numbers would pass 20000 is refused whole.

enum class GenerateResult {
  kDone,
  kInvalidInput,   // a field fails its check: nothing happens, nothing is said
  kTooManyPoints,  // a new point would be numbered above 20000
  kTooManyLines,   // a new segment would be numbered above 20000
};

// The refusal for the room the model has left, or kDone when there is enough.
GenerateResult RoomResult(Room room);

// The status line text of a refusal, or nullptr for the other results.
const char* RefusalMessage(GenerateResult result);
