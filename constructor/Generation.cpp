/*
 * Translates the model's room check into a GenerateResult and a refusal into its status line text;
 * a null text means that the result has no message to show.
 */
#include "constructor/Generation.h"

GenerateResult RoomResult(Room room) {
  switch (room) {
    case Room::kTooManyPoints:
      return GenerateResult::kTooManyPoints;
    case Room::kTooManyLines:
      return GenerateResult::kTooManyLines;
    case Room::kEnough:
      break;
  }
  return GenerateResult::kDone;
}

const char* RefusalMessage(GenerateResult result) {
  switch (result) {
    case GenerateResult::kTooManyPoints:
      return kTooManyPoints;
    case GenerateResult::kTooManyLines:
      return kTooManyLines;
    default:
      return nullptr;
  }
}
