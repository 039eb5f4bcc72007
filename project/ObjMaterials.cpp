/*
 * Turns material names and .mtl texts into colour indices, and writes the one library text back
 * out. Parsed materials keep their fractions as read; clamping and the nearest-colour search wait
 * until MaterialColors needs them. Its result runs parallel to the names given, so MaterialColor
 * can look up a material by position.
 */
#include "project/ObjMaterials.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "model/Colors.h"
#include "project/ObjText.h"

namespace {

int WhiteIndex() {
  static const int white = ColorIndexByValue(ColorByName("clwhite"));
  return white;
}

// A colour channel as a fraction of 1, six digits being enough to find the colour again.
void AppendChannel(std::string& out, std::uint32_t channel) {
  std::array<char, 32> text;
  const auto result = std::to_chars(text.data(), text.data() + text.size(), channel / 255.0,
                                    std::chars_format::general, 6);
  out.append(text.data(), result.ptr);
}

}  // namespace

std::vector<MtlMaterial> ParseMtl(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  std::vector<MtlMaterial> materials;
  StatementReader reader(bytes);
  while (reader.Next()) {
    const std::vector<std::string_view>& words = reader.Words();
    if (words.empty()) continue;
    if (words[0] == "newmtl") {
      // The name is the whole rest of the statement, so it may contain spaces.
      materials.push_back({std::string(reader.Rest())});
      continue;
    }
    // Kd spectral and Kd xyz give no colour of ours.
    if (words[0] != "Kd" || materials.empty() || (words.size() != 2 && words.size() != 4)) continue;
    std::array<double, 3> channels{};
    bool readable = true;
    for (std::size_t i = 0; i < channels.size(); ++i) {
      // With two words the index stays at 1, so "Kd 0.5" gives 0.5 three times; with four it runs
      // 1, 2, 3.
      const std::optional<double> value = ReadObjNumber(words[std::min(i + 1, words.size() - 1)]);
      readable = readable && value;
      if (value) channels[i] = *value;
    }
    // One unreadable channel drops the whole statement, and an earlier Kd of the same material
    // stays. A later readable one replaces it.
    if (!readable) continue;
    MtlMaterial& material = materials.back();
    material.hasDiffuse = true;
    material.red = channels[0];
    material.green = channels[1];
    material.blue = channels[2];
  }
  return materials;
}

std::vector<int> MaterialColors(const std::vector<std::string>& names, const std::vector<MtlMaterial>& libraries) {
  // The first definition of a name counts.
  std::unordered_map<std::string_view, const MtlMaterial*> defined;
  // The keys and pointers refer into `libraries`, which must stay unchanged while the map is used.
  for (const MtlMaterial& material : libraries) defined.try_emplace(material.name, &material);
  std::vector<int> colors;
  colors.reserve(names.size());
  for (const std::string& name : names) {
    // Our own colour names win even over a library that defines the same name differently.
    if (IsColorName(name)) {
      colors.push_back(ColorIndexByValue(ColorByName(name)));
      continue;
    }
    const auto found = defined.find(name);
    // A first definition without Kd gives white, even if a later one of that name has a Kd.
    if (found == defined.end() || !found->second->hasDiffuse) {
      colors.push_back(WhiteIndex());
      continue;
    }
    const MtlMaterial& material = *found->second;
    colors.push_back(NearestColorOfFractions(material.red, material.green, material.blue));
  }
  return colors;
}

int MaterialColor(int material, const std::vector<int>& materialColors) {
  if (material < 0) return WhiteIndex();
  // An index past the end throws std::out_of_range.
  return materialColors.at(static_cast<std::size_t>(material));
}

void AppendColorFractions(std::string& out, int color) {
  const std::uint32_t value = ColorValueAt(color);
  // Red is the lowest byte: 0x0000FF is written as " 1 0 0".
  for (std::uint32_t channel : {value & 0xFFu, (value >> 8) & 0xFFu, (value >> 16) & 0xFFu}) {
    out += ' ';
    AppendChannel(out, channel);
  }
}

int NearestColorOfFractions(double red, double green, double blue) {
  auto channel = [](double value) { return std::clamp(value, 0.0, 1.0) * 255; };
  return NearestColorIndex(channel(red), channel(green), channel(blue));
}

const std::string& FormatMtl() {
  // Built at the first call; later calls return the same string.
  static const std::string library = [] {
    std::string out = "# Orvanta\n";
    for (int color = 0; color < kColorCount; ++color) {
      out += "newmtl ";
      out += ColorNameAt(color);
      out += "\nKd";
      AppendColorFractions(out, color);
      out += '\n';
    }
    return out;
  }();
  return library;
}
