#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A group entry of the group list: a project file attached as a sub-project,
// "FILE| X=x| Y=y| Z=z| A=a| B=b| G=g". X, Y, Z place the sub-project's origin in
// the base project; A, B, G turn it about its origin, in degrees.
struct TFLType {
  std::string FileName;
  std::int32_t X = 0;
  std::int32_t Y = 0;
  std::int32_t Z = 0;
  std::int32_t A = 0;
  std::int32_t B = 0;
  std::int32_t G = 0;
};

// The entry taken apart; false, with `into` partly written, when one of the six
// values is no whole number. `into` keeps its storage from one entry to the next.
bool ParseGroupEntry(std::string_view entry, TFLType& into);
std::optional<TFLType> ParseGroupEntry(std::string_view entry);

// The entry text of a file and six value texts, the texts as they are given.
std::string GroupEntryText(std::string_view fileName, std::string_view x, std::string_view y,
                           std::string_view z, std::string_view a, std::string_view b,
                           std::string_view g);
// The entry text with the six values in decimal.
std::string GroupEntryText(const TFLType& entry);
