// Decimal numbers as a user types them into a window's field.
#include <gtest/gtest.h>

#include <optional>

#include "model/DecimalText.h"

namespace {

TEST(DecimalText, ReadsAPointOrACommaAndRefusesWhatIsNoFiniteNumber) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  // Blanks are allowed around a number but not inside it, and only one separator may appear. 1e999
  // has a valid form but exceeds the range of a double, so it gives no value instead of infinity.
  const Case cases[] = {
      {"0", 0.0},         {"12", 12.0},      {"-3", -3.0},      {"+4", 4.0},      {"1.5", 1.5},
      {"1,5", 1.5},       {" 2,25 ", 2.25},  {"-0,5", -0.5},    {".5", 0.5},      {"5.", 5.0},
      {"1e3", 1000.0},    {"", std::nullopt}, {" ", std::nullopt}, {"abc", std::nullopt},
      {"1,5,5", std::nullopt}, {"1.5.5", std::nullopt}, {"+-1", std::nullopt}, {"1 5", std::nullopt},
      {"inf", std::nullopt}, {"nan", std::nullopt}, {"1e999", std::nullopt}, {"0x10", std::nullopt},
      {"--1", std::nullopt}, {"1.5x", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Exact comparison works because fractions such as 0.5 and 2.25 have an exact binary form. An
    // empty optional equals only another empty one, so a refusal cannot pass as 0.
    EXPECT_EQ(ReadDecimal(c.text), c.value);
  }
}

}  // namespace
