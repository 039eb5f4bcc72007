/*
 * Converts between a typed list of numbers and ranges and its parsed form. Reading cuts the text
 * at commas and each part at its first dash, and gives up on the whole list at the first part that
 * is malformed. Writing goes the other way and folds consecutive runs.
 */
#include "model/NumberRanges.h"

namespace {

// Far beyond every point number, and far from the limits of the type.
constexpr std::int64_t kBeyond = std::int64_t{1} << 40;

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::optional<std::int64_t> ReadNumber(std::string_view text) {
  text = Trimmed(text);
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (const char c : text) {
    // Signs and inner blanks are refused too, so "1 2" is no number.
    if (c < '0' || c > '9') return std::nullopt;
    // Below kBeyond, a further digit stays far within 64 bits; from there on the value is held at
    // kBeyond, so no length of input overflows.
    value = value >= kBeyond ? kBeyond : value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::optional<std::vector<NumberRange>> ReadNumberRanges(std::string_view text) {
  std::vector<NumberRange> ranges;
  if (Trimmed(text).empty()) return ranges;
  while (true) {
    const std::size_t comma = text.find(',');
    const std::string_view part = Trimmed(text.substr(0, comma));
    const std::size_t dash = part.find('-');
    const std::optional<std::int64_t> first = ReadNumber(part.substr(0, dash));
    // A second dash lands in this half and fails there: "1-2-3" leaves "2-3".
    const std::optional<std::int64_t> last = dash == std::string_view::npos ? first : ReadNumber(part.substr(dash + 1));
    if (!first || !last) return std::nullopt;
    ranges.push_back({*first, *last, part});
    if (comma == std::string_view::npos) return ranges;
    // A trailing comma leaves an empty rest, which the next pass refuses as a missing number.
    text.remove_prefix(comma + 1);
  }
}

// Expects ascending numbers without duplicates: 1, 2, 3, 5, 6 gives "1-3, 5, 6".
std::string NumberRangesText(std::span<const int> ascending) {
  std::string text;
  for (std::size_t i = 0; i < ascending.size();) {
    std::size_t end = i + 1;
    while (end < ascending.size() && ascending[end] == ascending[end - 1] + 1) ++end;
    if (!text.empty()) text += ", ";
    text += std::to_string(ascending[i]);
    if (end - i >= 3) {
      text += '-';
      text += std::to_string(ascending[end - 1]);
    } else if (end - i == 2) {
      text += ", ";
      text += std::to_string(ascending[i + 1]);
    }
    i = end;
  }
  return text;
}
