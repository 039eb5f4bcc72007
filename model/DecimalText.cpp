/*
 * Trims blanks, turns commas into points in a copy, and has from_chars read the whole rest.
 */
#include "model/DecimalText.h"

#include <charconv>
#include <cmath>
#include <string>

std::optional<double> ReadDecimal(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  std::string typed(text);
  for (char& c : typed)
    if (c == ',') c = '.';
  // from_chars takes a minus but no plus.
  std::string_view number = typed;
  // The plus stays before a minus, so "+-5" fails instead of reading as -5.
  if (number.size() > 1 && number[0] == '+' && number[1] != '-') number.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // "1,234.5" stops at its second point and is refused; from_chars itself accepts "inf" and "nan".
  if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}
