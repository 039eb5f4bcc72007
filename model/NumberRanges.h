#pragma once
// Point numbers written as a list of numbers and ranges, "0-19, 40, 52-60": what the
// transformation window shows of the selection and reads back as the user typed it.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One number or one range of the list, its ends in the order typed, and its text.
struct NumberRange {
  std::int64_t first = 0;
  std::int64_t last = 0;
  std::string_view text;  // a view into the text read, without the blanks around it

  bool Contains(std::int64_t n) const { return first <= last ? first <= n && n <= last : last <= n && n <= first; }
};

// Reads a list of numbers (decimal digits) and ranges (two numbers joined by "-"),
// separated by commas, with blanks around any of its parts. A number beyond the
// largest point number stays beyond it. nullopt when the text is no such list; an
// empty text, or blanks alone, is an empty list.
std::optional<std::vector<NumberRange>> ReadNumberRanges(std::string_view text);

// Numbers in ascending order as such a list: a run of three or more consecutive
// numbers as a range, the others one by one, joined by ", ".
std::string NumberRangesText(std::span<const int> ascending);
