/*
 * Turns the text of a group entry into a TFLType and back. Parsing lets ReadGroupFields cut the
 * text, then converts the six values in the order X, Y, Z, A, B, G; writing joins them in that
 * same order, so the value and tag arrays must stay in step.
 */
#include "project/GroupEntry.h"

#include "model/IntConv.h"
#include "model/ItemReader.h"

bool ParseGroupEntry(std::string_view entry, TFLType& into) {
  const GroupFields fields = ReadGroupFields(entry);
  into.FileName.assign(fields.fileName);
  std::int32_t* values[] = {&into.X, &into.Y, &into.Z, &into.A, &into.B, &into.G};
  const std::string_view texts[] = {fields.x, fields.y, fields.z, fields.a, fields.b, fields.g};
  for (int i = 0; i < 6; ++i) {
    const std::optional<std::int32_t> value = TryStrToInt(texts[i]);
    // The name and the values before the bad one are already stored: with a bad Z, X and Y are new
    // while Z, A, B and G keep their old numbers.
    if (!value) return false;
    *values[i] = *value;
  }
  return true;
}

std::optional<TFLType> ParseGroupEntry(std::string_view entry) {
  TFLType parsed;
  if (!ParseGroupEntry(entry, parsed)) return std::nullopt;
  return parsed;
}

std::string GroupEntryText(std::string_view fileName, std::string_view x, std::string_view y,
                           std::string_view z, std::string_view a, std::string_view b,
                           std::string_view g) {
  std::string text(fileName);
  const std::string_view tags[] = {"| X=", "| Y=", "| Z=", "| A=", "| B=", "| G="};
  const std::string_view values[] = {x, y, z, a, b, g};
  for (int i = 0; i < 6; ++i) {
    text += tags[i];
    text += values[i];
  }
  return text;
}

std::string GroupEntryText(const TFLType& entry) {
  return GroupEntryText(entry.FileName, std::to_string(entry.X), std::to_string(entry.Y),
                        std::to_string(entry.Z), std::to_string(entry.A), std::to_string(entry.B),
                        std::to_string(entry.G));
}
