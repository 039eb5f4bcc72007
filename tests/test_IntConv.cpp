#include "model/IntConv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "model/ConvertError.h"

namespace {

struct ConvCase {
  std::string_view text;
  std::optional<std::int32_t> expected;
};

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

void ExpectConversions(std::initializer_list<ConvCase> cases) {
  for (const ConvCase& c : cases) {
    SCOPED_TRACE(std::string("text \"") + std::string(c.text) + "\"");
    EXPECT_EQ(TryStrToInt(c.text), c.expected);
    EXPECT_EQ(IsWholeNumber(c.text), c.expected.has_value());
  }
}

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

TEST(ConvertError, MessageKeepsTheWholeTextWithControlCharactersVisible) {
  using namespace std::string_literals;
  const struct {
    std::string text, message;
  } cases[] = {
      {"1\0" "2"s, "'1␀2' is not a valid integer value."},
      {"\0"s, "'␀' is not a valid integer value."},
      {"\t5\r\n", "'␉5␍␊' is not a valid integer value."},
      {"\x1b[1m7\x7f", "'␛[1m7␡' is not a valid integer value."},
      {"a\u0098b", "'a<U+0098>b' is not a valid integer value."},
      {"12а €", "'12а €' is not a valid integer value."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const ConvertError error(c.text);
    EXPECT_EQ(error.what(), c.message);
    EXPECT_EQ(error.Text(), c.text);
  }
}

// A stored number of megabytes gives a message of a line: its first 64 characters
// are quoted, then "…"; the error still carries the whole text.
TEST(ConvertError, MessageQuotesAtMostTheFirst64Characters) {
  const std::string cyrillic = "чис";  // two bytes a letter
  std::string longCyrillic;
  for (int i = 0; i < 30; ++i) longCyrillic += cyrillic;
  const struct {
    std::string text, quoted;
  } cases[] = {
      {std::string(64, '7'), std::string(64, '7')},
      {std::string(65, '7'), std::string(64, '7') + "…"},
      {std::string(60000000, '7'), std::string(64, '7') + "…"},
      {longCyrillic, longCyrillic.substr(0, 128) + "…"},
      {std::string(70, '\t'), [] {
         std::string pictures;
         for (int i = 0; i < 64; ++i) pictures += "␉";
         return pictures + "…";
       }()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.quoted);
    const ConvertError error(c.text);
    EXPECT_EQ(error.what(), "'" + c.quoted + "' is not a valid integer value.");
    EXPECT_EQ(error.Text(), c.text);
  }
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  const struct {
    double value, expected;
  } cases[] = {
      {0.0, 0.0},    {0.4, 0.0},   {0.5, 0.0},     {0.5000001, 1.0}, {1.5, 2.0},
      {2.5, 2.0},    {3.5, 4.0},   {2.4999999, 2.0}, {-0.5, 0.0},    {-1.5, -2.0},
      {-2.5, -2.0},  {-3.5, -4.0}, {-2.6, -3.0},   {-2.4, -2.0},     {1e300, 1e300},
      {4503599627370497.0, 4503599627370497.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(RoundHalfEven(c.value), c.expected);
  }
  EXPECT_TRUE(std::isnan(RoundHalfEven(std::nan(""))));
  EXPECT_EQ(RoundHalfEven(INFINITY), INFINITY);
}

TEST(RoundToInt32, ClampsAndMapsNanToZero) {
  const struct {
    double value;
    std::int32_t expected;
  } cases[] = {
      {2.5, 2},
      {-2.5, -2},
      {2147483646.5, 2147483646},
      {2147483647.4, kMax},
      {3e9, kMax},
      {-2147483648.4, kMin},
      {-3e9, kMin},
      {INFINITY, kMax},
      {-INFINITY, kMin},
      {std::nan(""), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(RoundToInt32(c.value), c.expected);
  }
}

}  // namespace
