#include "project/ObjText.h"

#include <algorithm>

// Whether a decimal number that cannot be held is too small rather than too large:
// the power of ten of its first significant digit, its exponent included, is negative.
bool ObjNumberUnderflows(std::string_view word) {
  if (!word.empty() && (word[0] == '-' || word[0] == '+')) word.remove_prefix(1);
  const std::size_t exponentAt = word.find_first_of("eE");
  const std::string_view mantissa = word.substr(0, exponentAt);
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t first = mantissa.find_first_of("123456789");
  if (first == std::string_view::npos) return true;
  long long power = first < point ? static_cast<long long>(point - first) - 1 : -static_cast<long long>(first - point);
  if (exponentAt != std::string_view::npos) {
    std::string_view exponent = word.substr(exponentAt + 1);
    const bool negative = !exponent.empty() && exponent[0] == '-';
    if (!exponent.empty() && (exponent[0] == '-' || exponent[0] == '+')) exponent.remove_prefix(1);
    // Held far beyond any double's range, so that it cannot overflow.
    long long value = 0;
    for (char digit : exponent) value = std::min<long long>(value * 10 + (digit - '0'), 1'000'000'000);
    power += negative ? -value : value;
  }
  return power < 0;
}

