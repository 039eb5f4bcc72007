#include "model/Colors.h"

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

// Exact comparison of the whole text with a lower-case name, ASCII capitals folded.
bool EqualsFolded(std::string_view text, std::string_view name) {
  if (text.size() != name.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (FoldAscii(text[i]) != name[i]) return false;
  return true;
}

const ColorEntry* FindColor(std::string_view text) {
  for (const ColorEntry& entry : kColors)
    if (EqualsFolded(text, entry.name)) return &entry;
  return nullptr;
}

}  // namespace

bool IsColorName(std::string_view text) { return FindColor(text) != nullptr; }

std::uint32_t ColorByName(std::string_view text) {
  const ColorEntry* entry = FindColor(text);
  return entry ? entry->value : kUnknownColorValue;
}

void ColorNameByIndex(int index, std::string& name) {
  if (index < 0 || index >= kColorCount) return;
  name = kColors[static_cast<std::size_t>(index)].name;
}

const std::array<const char*, kColorCount> ColorLabels = {
    "Чёрный",       "Тёмно-красный",     "Зелёный", "Салатовый", "Тёмно-синий",
    "Фиолетовый",   "Сине-зелёный",      "Серый",   "Серебрянный", "Красный",
    "Светло-зелёный", "Жёлтый",          "Голубой", "Светло-фиолетовый", "Аква",
    "Белый",        "Денежный",          "Небесный", "Кремовый", "Светло-серый",
};
