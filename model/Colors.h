#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The twenty colour names of points and lines. A colour value is packed as
// red + 256 * green + 65536 * blue.
inline constexpr int kColorCount = 20;

// True when the text, with ASCII capitals folded, equals one of the names exactly.
bool IsColorName(std::string_view text);

// The value of a colour name (letter case ignored). A text that is no colour name
// can only come from a file; it is drawn in kUnknownColorValue.
std::uint32_t ColorByName(std::string_view text);

// White: a colour that stays visible on the black image.
inline constexpr std::uint32_t kUnknownColorValue = 16777215;

// For an index 0 .. 19 stores that colour's name into `name`; otherwise leaves it.
void ColorNameByIndex(int index, std::string& name);

// Russian display labels of the colour lists, in the order of the names.
extern const std::array<const char*, kColorCount> ColorLabels;
