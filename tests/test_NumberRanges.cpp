// Point numbers as a list of numbers and ranges, read as typed and written from a
// set of numbers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/NumberRanges.h"

namespace {

TEST(NumberRanges, ReadsNumbersAndRangesWithBlanksAround) {
  struct Case {
    const char* text;
    bool reads;
    std::vector<std::pair<long long, long long>> ranges;
    std::vector<std::string> texts;
  };
  // Blank text is a valid empty list, while an empty item between or beside commas refuses the
  // whole text. A reversed range keeps its ends as typed, and a number too long for 64 bits is
  // held at 1LL << 40 instead of being refused.
  const Case cases[] = {
      {"", true, {}, {}},
      {"   ", true, {}, {}},
      {"7", true, {{7, 7}}, {"7"}},
      {"0-19, 40, 52-60", true, {{0, 19}, {40, 40}, {52, 60}}, {"0-19", "40", "52-60"}},
      {" 3 - 5 ,8", true, {{3, 5}, {8, 8}}, {"3 - 5", "8"}},
      {"9-2", true, {{9, 2}}, {"9-2"}},
      {"99999999999999999999", true, {{1LL << 40, 1LL << 40}}, {"99999999999999999999"}},
      {"1,", false, {}, {}},
      {",1", false, {}, {}},
      {"1,,2", false, {}, {}},
      {"1-", false, {}, {}},
      {"-1", false, {}, {}},
      {"1-2-3", false, {}, {}},
      {"1 2", false, {}, {}},
      {"+1", false, {}, {}},
      {"$10", false, {}, {}},
      {"1;2", false, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto ranges = ReadNumberRanges(c.text);
    ASSERT_EQ(ranges.has_value(), c.reads);
    // A refused text has no list to look into.
    if (!ranges) continue;
    ASSERT_EQ(ranges->size(), c.ranges.size());
    for (std::size_t i = 0; i < c.ranges.size(); ++i) {
      EXPECT_EQ((*ranges)[i].first, c.ranges[i].first);
      EXPECT_EQ((*ranges)[i].last, c.ranges[i].second);
      // The text loses the blanks around an item but keeps those inside it, as in "3 - 5".
      EXPECT_EQ((*ranges)[i].text, c.texts[i]);
    }
  }
  // No check for a value is needed here: the table above has already required "9-2" to read.
  const auto reversed = ReadNumberRanges("9-2");
  EXPECT_TRUE((*reversed)[0].Contains(2) && (*reversed)[0].Contains(9) && !(*reversed)[0].Contains(10));
}

// A run of two stays as two numbers, "4, 5", and a run of three becomes a range: 5, 6, 7 gives
// "5-7".
TEST(NumberRanges, WritesRunsOfThreeOrMoreAsRanges) {
  struct Case {
    std::vector<int> numbers;
    const char* text;
  };
  const Case cases[] = {
      {{}, ""},
      {{5}, "5"},
      {{4, 5}, "4, 5"},
      {{0, 1, 2}, "0-2"},
      {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 40, 52, 53, 54, 55, 56, 57, 58, 59, 60},
       "0-19, 40, 52-60"},
      {{1, 3, 5, 6, 7, 20000}, "1, 3, 5-7, 20000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(NumberRangesText(c.numbers), c.text);
    // What is written reads back as the same numbers.
    const auto ranges = ReadNumberRanges(NumberRangesText(c.numbers));
    ASSERT_TRUE(ranges);
    std::vector<int> back;
    // Counting up from first to last relies on the writer giving ranges in ascending order; a
    // reversed one would add nothing.
    for (const NumberRange& range : *ranges)
      for (long long n = range.first; n <= range.last; ++n) back.push_back(static_cast<int>(n));
    EXPECT_EQ(back, c.numbers);
  }
}

}  // namespace
