/*
 * Runs texts through the integer conversions and compares each result with a table of expected
 * 32-bit values. The tables share one helper that puts every text to both TryStrToInt and
 * IsWholeNumber, so a row added to a table tests the two together and they cannot drift apart. The
 * last test covers StrToInt, which throws where TryStrToInt gives nullopt.
 */
#include "model/IntConv.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "base/ConvertError.h"

namespace {

struct ConvCase {
  std::string_view text;
  std::optional<std::int32_t> expected;
};

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

void ExpectConversions(std::initializer_list<ConvCase> cases) {
  for (const ConvCase& c : cases) {
    // All rows fail at the same two lines below, so the trace is what tells which text was wrong.
    SCOPED_TRACE(std::string("text \"") + std::string(c.text) + "\"");
    EXPECT_EQ(TryStrToInt(c.text), c.expected);
    EXPECT_EQ(IsWholeNumber(c.text), c.expected.has_value());
  }
}

// Length alone refuses nothing: 29 digits with leading zeros still give kMax. 18446744073709551616
// is 2 to the 64th, which would wrap to 0 in a 64-bit sum.
TEST(TryStrToInt, DecimalAndItsLimits) {
  ExpectConversions({
      {"0", 0},
      {"7", 7},
      {"007", 7},
      {"+5", 5},
      {"-0", 0},
      {"-20", -20},
      {"2147483647", kMax},
      {"+2147483647", kMax},
      {"-2147483648", kMin},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"00000000000000000002147483647", kMax},
      {"99999999999999999999999999999", std::nullopt},
      {"18446744073709551616", std::nullopt},
  });
}

// Hex digits fill a 32-bit pattern, so $ffffffff is -1. The sign applies afterwards: -$ffffffff is
// 1, and -$80000000 stays kMin.
TEST(TryStrToInt, EveryHexPrefixWithSign) {
  ExpectConversions({
      {"$10", 16},
      {"x10", 16},
      {"X10", 16},
      {"0x10", 16},
      {"0X10", 16},
      {"$aBcD", 0xABCD},
      {"$7fffffff", kMax},
      {"$80000000", kMin},
      {"$ffffffff", -1},
      {"xFFFFFFFF", -1},
      {"$000000000ff", 255},
      {"$100000000", std::nullopt},
      {"+$10", 16},
      {"-$10", -16},
      {"-0x10", -16},
      {"-$ffffffff", 1},
      {"-$80000000", kMin},
      {"$g", std::nullopt},
      {"$1g", std::nullopt},
      {"0x", std::nullopt},
      {"00x10", std::nullopt},
      {"$-1", std::nullopt},
      {"$$1", std::nullopt},
  });
}

// Only spaces in front are skipped; a tab, or a space after the sign or digits, refuses the text.
TEST(TryStrToInt, BlanksSignsAndTrailingCharacters) {
  ExpectConversions({
      {"   42", 42},
      {"  -$10", -16},
      {"42 ", std::nullopt},
      {"- 42", std::nullopt},
      {"\t42", std::nullopt},
      {"42\t", std::nullopt},
      {"1.5", std::nullopt},
      {"1e3", std::nullopt},
      {"12a", std::nullopt},
      {"--1", std::nullopt},
      {"+-1", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"$", std::nullopt},
      {"x", std::nullopt},
      {"-$", std::nullopt},
      {"  +0X", std::nullopt},
  });
}

TEST(StrToInt, ThrowsConvertErrorCarryingTheText) {
  EXPECT_EQ(StrToInt("$10"), 16);
  try {
    StrToInt("12 ");
    FAIL() << "no ConvertError";
  } catch (const ConvertError& error) {
    EXPECT_EQ(error.Text(), "12 ");
    EXPECT_STREQ(error.what(), "'12 ' is not a valid integer value.");
  }
  EXPECT_THROW(StrToInt(""), ConvertError);
}

}  // namespace
