#include "model/ItemText.h"

#include <array>
#include <charconv>
#include <cstring>

namespace {

// The item's number in decimal, then each field after its separator: the text is
// made at its length at once and filled in.
template <std::size_t N>
std::string ItemText(int number, const std::array<std::string_view, N>& parts) {
  char digits[16];
  const char* const digitsEnd = std::to_chars(digits, digits + sizeof digits, number).ptr;
  const auto numberLength = static_cast<std::size_t>(digitsEnd - digits);
  std::size_t size = numberLength;
  for (std::string_view part : parts) size += part.size();
  std::string item(size, '\0');
  char* out = item.data();
  std::memcpy(out, digits, numberLength);
  out += numberLength;
  for (std::string_view part : parts) {
    if (part.empty()) continue;
    std::memcpy(out, part.data(), part.size());
    out += part.size();
  }
  return item;
}

}  // namespace

std::string PointItemText(int number, std::string_view x, std::string_view y, std::string_view z,
                          std::string_view color) {
  return ItemText<8>(number, {"| X=", x, "| Y=", y, "| Z=", z, "| COL=", color});
}

std::string LineItemText(int number, std::string_view p1, std::string_view p2, std::string_view color) {
  return ItemText<6>(number, {"| P1=", p1, "| P2=", p2, "| COL=", color});
}
