// The whole-number conversion against a reference written straight from its rules:
// leading blanks, one optional sign, then decimal digits (value within the 32-bit
// range) or hexadecimal digits after "$", "x", "X", "0x" or "0X" (all 32 bits, read
// as a signed number, a minus negating it), and nothing after. The rounding helpers
// are checked on any eight bytes read as a double.
#include <cfenv>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>

#include "base/ConvertError.h"
#include "base/Rounding.h"
#include "fuzz/FuzzSupport.h"
#include "model/IntConv.h"

namespace {

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Digits compared as texts: no arithmetic that could overflow.
bool DigitsAtMost(std::string_view digits, std::string_view limit) {
  const std::size_t first = digits.find_first_not_of('0');
  digits = first == std::string_view::npos ? std::string_view() : digits.substr(first);
  if (digits.size() != limit.size()) return digits.size() < limit.size();
  return digits <= limit;
}

std::optional<std::int32_t> Reference(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  bool hex = false;
  for (std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
    if (text.substr(0, prefix.size()) == prefix) {
      hex = true;
      text.remove_prefix(prefix.size());
      break;
    }
  }
  if (text.empty()) return std::nullopt;
  for (char c : text)
    if (hex ? !IsHexDigit(c) : !IsDecimalDigit(c)) return std::nullopt;

  if (hex) {
    std::string lower(text);
    for (char& c : lower)
      if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
    if (!DigitsAtMost(lower, "ffffffff")) return std::nullopt;
    const std::uint32_t bits = static_cast<std::uint32_t>(std::stoull(lower, nullptr, 16));
    return static_cast<std::int32_t>(negative ? 0u - bits : bits);
  }
  if (!DigitsAtMost(text, negative ? "2147483648" : "2147483647")) return std::nullopt;
  const long long value = std::stoll(std::string(text));
  return static_cast<std::int32_t>(negative ? -value : value);
}

void CheckConversion(std::string_view text) {
  const std::optional<std::int32_t> expected = Reference(text);
  const std::optional<std::int32_t> actual = TryStrToInt(text);
  FUZZ_CHECK(actual == expected, "text '%.*s': got %s%d, expected %s%d", static_cast<int>(text.size()),
             text.data(), actual ? "" : "none ", actual.value_or(0), expected ? "" : "none ",
             expected.value_or(0));
  FUZZ_CHECK(IsWholeNumber(text) == expected.has_value(), "whole-number check disagrees");
  try {
    const std::int32_t value = StrToInt(text);
    FUZZ_CHECK(expected && value == *expected, "StrToInt accepted a refused text");
  } catch (const ConvertError& error) {
    FUZZ_CHECK(!expected, "StrToInt refused a whole number");
    FUZZ_CHECK(error.Text() == text, "the conversion error does not carry the whole text");
  }
}

void CheckRounding(double value) {
  // The processor's rounding to nearest, halves to even, is the reference.
  const double expected = std::nearbyint(value);
  const double rounded = RoundHalfEven(value);
  FUZZ_CHECK(std::isnan(value) ? std::isnan(rounded) : rounded == expected, "RoundHalfEven(%a) gave %a", value,
             rounded);
  const std::int32_t clamped = RoundToInt32(value);
  if (std::isnan(value)) {
    FUZZ_CHECK(clamped == 0, "RoundToInt32(NaN) gave %d", clamped);
  } else if (expected >= 2147483647.0) {
    FUZZ_CHECK(clamped == 2147483647, "RoundToInt32(%a) gave %d", value, clamped);
  } else if (expected <= -2147483648.0) {
    FUZZ_CHECK(clamped == -2147483647 - 1, "RoundToInt32(%a) gave %d", value, clamped);
  } else {
    FUZZ_CHECK(clamped == static_cast<std::int32_t>(expected), "RoundToInt32(%a) gave %d", value, clamped);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = InputText(data, size);
  CheckConversion(text);
  if (size == sizeof(double)) {
    double value;
    std::memcpy(&value, data, sizeof value);
    CheckRounding(value);
  }
  return 0;
}
