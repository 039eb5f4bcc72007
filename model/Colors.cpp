#include "model/Colors.h"

#include <algorithm>
#include <cstring>

namespace {

struct ColorEntry {
  std::string_view name;
  std::uint32_t value;  // red + 256 * green + 65536 * blue
};

constexpr std::array<ColorEntry, kColorCount> kColors = {{
    {"clblack", 0},
    {"clmaroon", 128},
    {"clgreen", 32768},
    {"clolive", 32896},
    {"clnavy", 8388608},
    {"clpurple", 8388736},
    {"clteal", 8421376},
    {"clgray", 8421504},
    {"clsilver", 12632256},
    {"clred", 255},
    {"cllime", 65280},
    {"clyellow", 65535},
    {"clblue", 16711680},
    {"clfuchsia", 16711935},
    {"claqua", 16776960},
    {"clwhite", 16777215},
    {"clmoneygreen", 12639424},
    {"clskyblue", 15780518},
    {"clcream", 15793151},
    {"clmedgray", 10789024},
}};

char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr std::size_t kLongestName = 12;  // "clmoneygreen"

// The length of a name and its third letter tell the twenty names apart, so a text
// is compared with one name at most. The table gives the index of the name of each
// (length, third letter), or -1.
constexpr auto kNameByLengthAndLetter = [] {
  std::array<std::array<signed char, 26>, kLongestName + 1> table{};
  for (auto& row : table) row.fill(-1);
  for (int i = 0; i < kColorCount; ++i) {
    const std::string_view name = kColors[static_cast<std::size_t>(i)].name;
    table[name.size()][static_cast<std::size_t>(name[2] - 'a')] = static_cast<signed char>(i);
  }
  return table;
}();

// Exact comparison of the whole text with the names, ASCII capitals folded;
// `exact` tells whether the text had none.
const ColorEntry* FindColor(std::string_view text, bool* exact = nullptr) {
  if (text.size() < 3 || text.size() > kLongestName) return nullptr;
  const char letter = FoldAscii(text[2]);
  if (letter < 'a' || letter > 'z') return nullptr;
  const int index = kNameByLengthAndLetter[text.size()][static_cast<std::size_t>(letter - 'a')];
  if (index < 0) return nullptr;
  const ColorEntry& entry = kColors[static_cast<std::size_t>(index)];
  // Names are small letters only, and a byte or 0x20 is one of them exactly when
  // the byte is that letter or its capital. Three groups of four bytes (overlapping
  // for shorter names) cover the five to twelve letters without a loop.
  // Each group gives 1 or 0, so that all three are compared without a branch.
  bool small = true;
  auto sameFour = [&](std::size_t at) -> unsigned {
    std::uint32_t typed, name;
    std::memcpy(&typed, text.data() + at, 4);
    std::memcpy(&name, entry.name.data() + at, 4);
    small &= typed == name;
    return (typed | 0x20202020u) == name;
  };
  const std::size_t middle = std::min<std::size_t>(4, text.size() - 4);
  const bool found = (sameFour(0) & sameFour(middle) & sameFour(text.size() - 4)) != 0;
  if (exact) *exact = found && small;
  return found ? &entry : nullptr;
}

}  // namespace

bool IsColorName(std::string_view text) { return FindColor(text) != nullptr; }

std::uint32_t ColorByName(std::string_view text) {
  const ColorEntry* entry = FindColor(text);
  return entry ? entry->value : kUnknownColorValue;
}

ColorReading ReadColorName(std::string_view text) {
  bool small = false;
  const ColorEntry* entry = FindColor(text, &small);
  return {entry ? entry->value : kUnknownColorValue, small};
}

void ColorNameByIndex(int index, std::string& name) {
  if (index < 0 || index >= kColorCount) return;
  name = kColors[static_cast<std::size_t>(index)].name;
}

std::string_view ColorNameAt(int index) { return kColors.at(static_cast<std::size_t>(index)).name; }

std::uint32_t ColorValueAt(int index) { return kColors.at(static_cast<std::size_t>(index)).value; }

int ColorIndexByValue(std::uint32_t value) {
  for (int i = 0; i < kColorCount; ++i)
    if (kColors[static_cast<std::size_t>(i)].value == value) return i;
  return -1;
}

int NearestColorIndex(double red, double green, double blue) {
  int nearest = 0;
  double least = 0;
  for (int i = 0; i < kColorCount; ++i) {
    const std::uint32_t value = kColors[static_cast<std::size_t>(i)].value;
    const double dr = red - static_cast<double>(value & 0xFFu);
    const double dg = green - static_cast<double>((value >> 8) & 0xFFu);
    const double db = blue - static_cast<double>((value >> 16) & 0xFFu);
    const double distance = dr * dr + dg * dg + db * db;
    if (i == 0 || distance < least) {
      nearest = i;
      least = distance;
    }
  }
  return nearest;
}

const std::array<const char*, kColorCount> ColorLabels = {
    "Чёрный",       "Тёмно-красный",     "Зелёный", "Салатовый", "Тёмно-синий",
    "Фиолетовый",   "Сине-зелёный",      "Серый",   "Серебрянный", "Красный",
    "Светло-зелёный", "Жёлтый",          "Голубой", "Светло-фиолетовый", "Аква",
    "Белый",        "Денежный",          "Небесный", "Кремовый", "Светло-серый",
};
