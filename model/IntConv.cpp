#include "model/IntConv.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "base/ConvertError.h"

namespace {

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Length of a hexadecimal prefix at `pos` ("$", "x", "X", "0x", "0X"), or 0.
std::size_t HexPrefixLength(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return 0;
  const char c = text[pos];
  if (c == '$' || c == 'x' || c == 'X') return 1;
  if (c == '0' && pos + 1 < text.size() && (text[pos + 1] == 'x' || text[pos + 1] == 'X')) return 2;
  return 0;
}

// Almost every stored number is a short plain decimal: up to nine digits with an
// optional minus. They are read here without the general rules; nine digits cannot
// leave the 32-bit range. Returns nothing for any other text.
std::optional<std::int32_t> TryShortDecimal(std::string_view text) {
  const char* p = text.data();
  const char* const end = p + text.size();
  const bool negative = p != end && *p == '-';
  if (negative) ++p;
  const char* const digits = p;
  if (end - digits < 1 || end - digits > 9) return std::nullopt;
  std::int32_t value = 0;
  for (; p != end; ++p) {
    const unsigned digit = static_cast<unsigned char>(*p) - static_cast<unsigned>('0');
    if (digit > 9) return std::nullopt;
    value = value * 10 + static_cast<std::int32_t>(digit);
  }
  return negative ? -value : value;
}

}  // namespace

std::optional<std::int32_t> TryStrToInt(std::string_view text) {
  if (const std::optional<std::int32_t> value = TryShortDecimal(text)) return value;
  std::size_t pos = 0;
  while (pos < text.size() && text[pos] == ' ') ++pos;

  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }

  const std::size_t prefix = HexPrefixLength(text, pos);
  pos += prefix;
  if (pos == text.size()) return std::nullopt;

  // The value is gathered unsigned and checked after every digit, so it never
  // grows past 64 bits however many digits follow.
  std::uint64_t value = 0;
  if (prefix != 0) {
    for (; pos < text.size(); ++pos) {
      const int digit = HexDigitValue(text[pos]);
      if (digit < 0) return std::nullopt;
      value = value * 16 + static_cast<std::uint64_t>(digit);
      if (value > 0xFFFFFFFFull) return std::nullopt;
    }
    // All 32 bits are the two's-complement pattern; the sign negates it modulo 2^32.
    const auto bits = static_cast<std::uint32_t>(value);
    return static_cast<std::int32_t>(negative ? 0u - bits : bits);
  }

  const std::uint64_t limit = negative ? 2147483648ull : 2147483647ull;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    if (value > limit) return std::nullopt;
  }
  const auto bits = static_cast<std::uint32_t>(value);
  return static_cast<std::int32_t>(negative ? 0u - bits : bits);
}

std::int32_t StrToInt(std::string_view text) {
  const std::optional<std::int32_t> value = TryStrToInt(text);
  if (!value) throw ConvertError(text);
  return *value;
}
