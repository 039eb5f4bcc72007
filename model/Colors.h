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

// The value of a colour name as ColorByName gives it, and whether the text is the
// name as the program writes it, in small letters: then the value tells the text.
struct ColorReading {
  std::uint32_t value = 0;
  bool plainName = false;
};
ColorReading ReadColorName(std::string_view text);

// White: a colour that stays visible on the black image.
inline constexpr std::uint32_t kUnknownColorValue = 16777215;

// For an index 0 .. 19 stores that colour's name into `name`; otherwise leaves it.
void ColorNameByIndex(int index, std::string& name);

// The name and the value of colour `index` (0 .. 19).
std::string_view ColorNameAt(int index);
std::uint32_t ColorValueAt(int index);

// The index of the colour of this value, or -1.
int ColorIndexByValue(std::uint32_t value);

// The index of the colour nearest to a red, green and blue of 0 .. 255 each: the
// least sum of the squared differences; of equally near colours the first.
int NearestColorIndex(double red, double green, double blue);

// Russian display labels of the colour lists, in the order of the names.
extern const std::array<const char*, kColorCount> ColorLabels;
