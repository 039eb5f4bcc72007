/*
 * Checks how the text items of points and lines are taken apart, and how the model keeps track of
 * the numbers in use. The general readers cut an item into field texts that are converted
 * afterwards; the one-pass and the checked readers go straight to numbers and are held to the
 * general result over many regular and damaged items. The flag table tests cover its bounds and
 * the search for a free number, and the last test clears lists and flags together.
 */
#include "model/Model.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/ConvertError.h"
#include "model/IntConv.h"
#include "model/ItemReader.h"

namespace {

// Fields are found by counting equals signs, and the names before them are not looked at. The
// search for the next sign goes on right behind the last one, not behind the field's end, so in
// "=a=b=c=d=e" the second field starts inside the first and reads "b=c=d=e". The first three
// fields end at a bar or at the end of the item.
TEST(ReadPointItem, FieldsAreTheTextsBetweenEqualsAndBar) {
  const struct {
    const char* item;
    const char *x, *y, *z, *color;
  } cases[] = {
      {"3| X=10| Y=-20| Z=0| COL=clred", "10", "-20", "0", "clred"},
      {"0| X=+7| Y=007| Z=$10| COL=clred", "+7", "007", "$10", "clred"},
      {"12| X=| Y=| Z=| COL=", "", "", "", ""},
      // The colour is the whole rest, bars and blanks included.
      {"1| X=1| Y=2| Z=3| COL=cl|red x", "1", "2", "3", "cl|red x"},
      // A damaged item from a file: the parts that are missing read as empty.
      {"5| X=1| Y=2", "1", "2", "", ""},
      {"5| X=1", "1", "", "", ""},
      {"5", "", "", "", ""},
      {"", "", "", "", ""},
      {"=a=b=c=d=e", "a=b=c=d=e", "b=c=d=e", "c=d=e", "d=e"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    const PointFields fields = ReadPointItem(c.item);
    EXPECT_EQ(fields.x, c.x);
    EXPECT_EQ(fields.y, c.y);
    EXPECT_EQ(fields.z, c.z);
    EXPECT_EQ(fields.color, c.color);
  }
}

// The reader hands the texts over as written, signs, leading zeros and "$" included. It is
// StrToInt that makes 16 of "$10".
TEST(ReadPointItem, FieldsConvertByTheWholeNumberRule) {
  const PointFields fields = ReadPointItem("0| X=+7| Y=007| Z=$10| COL=clred");
  EXPECT_EQ(StrToInt(fields.x), 7);
  EXPECT_EQ(StrToInt(fields.y), 7);
  EXPECT_EQ(StrToInt(fields.z), 16);
}

TEST(ReadPointItem, ViewsPointIntoTheItemText) {
  // The item needs a name here, because the fields are views into its characters and hold no copy.
  // A temporary string would be gone before the checks. "3| X=" is five characters long, hence the
  // offset 5.
  const std::string item = "3| X=10| Y=-20| Z=0| COL=clred";
  const PointFields fields = ReadPointItem(item);
  EXPECT_EQ(fields.x.data(), item.data() + 5);
  EXPECT_EQ(fields.color.data() + fields.color.size(), item.data() + item.size());
}

// A colour that is empty and one that is missing altogether both read as empty, so the fields
// alone do not tell "COL=" from an item cut short.
TEST(ReadLineItem, EndPointsAndColour) {
  const struct {
    const char* item;
    const char *p1, *p2, *color;
  } cases[] = {
      {"0| P1=0| P2=3| COL=clwhite", "0", "3", "clwhite"},
      {"4| P1=+0| P2=03| COL=clred", "+0", "03", "clred"},
      {"4| P1=1| P2=2| COL=", "1", "2", ""},
      {"4| P1=1| P2=2", "1", "2", ""},
      {"4| P1=1", "1", "", ""},
      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    const LineFields fields = ReadLineItem(c.item);
    EXPECT_EQ(fields.p1, c.p1);
    EXPECT_EQ(fields.p2, c.p2);
    EXPECT_EQ(fields.color, c.color);
  }
}

// The one-pass readers against the general way (field texts, then the conversion):
// the same numbers and colour, or the same conversion error for the same text.
std::string GeneralPoint(std::string_view item) {
  try {
    const PointFields f = ReadPointItem(item);
    // The three conversions run from left to right, so with several bad fields the error names the
    // first one. The one-pass reader has to keep that order to give the same text.
    const std::int32_t x = StrToInt(f.x), y = StrToInt(f.y), z = StrToInt(f.z);
    // The brackets show where the colour begins and ends, even when it is empty or has blanks.
    return std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z) + ",[" + std::string(f.color) + "]";
  } catch (const ConvertError& error) {
    return "error [" + error.Text() + "]";
  }
}
// Writes its result in exactly the form GeneralPoint uses, so that numbers, colour and error text
// can be compared as one string.
std::string OnePassPoint(std::string_view item) {
  try {
    const PointNumbers n = ReadPointNumbers(item);
    return std::to_string(n.x) + "," + std::to_string(n.y) + "," + std::to_string(n.z) + ",[" + std::string(n.color) + "]";
  } catch (const ConvertError& error) {
    return "error [" + error.Text() + "]";
  }
}
std::string GeneralLine(std::string_view item) {
  try {
    const LineFields f = ReadLineItem(item);
    const std::int32_t p1 = StrToInt(f.p1), p2 = StrToInt(f.p2);
    return std::to_string(p1) + "," + std::to_string(p2) + ",[" + std::string(f.color) + "]";
  } catch (const ConvertError& error) {
    return "error [" + error.Text() + "]";
  }
}
std::string OnePassLine(std::string_view item) {
  try {
    const LineNumbers n = ReadLineNumbers(item);
    return std::to_string(n.p1) + "," + std::to_string(n.p2) + ",[" + std::string(n.color) + "]";
  } catch (const ConvertError& error) {
    return "error [" + error.Text() + "]";
  }
}

// The checked readers give nothing where the others raise the error.
std::string CheckedPoint(std::string_view item) {
  // An empty optional carries no error text, so a failure is just "error" here.
  const std::optional<PointNumbers> n = TryReadPointNumbers(item);
  if (!n) return "error";
  return std::to_string(n->x) + "," + std::to_string(n->y) + "," + std::to_string(n->z) + ",[" + std::string(n->color) + "]";
}
std::string CheckedLine(std::string_view item) {
  const std::optional<LineNumbers> n = TryReadLineNumbers(item);
  if (!n) return "error";
  return std::to_string(n->p1) + "," + std::to_string(n->p2) + ",[" + std::string(n->color) + "]";
}
// Cuts a general result down to what the checked readers can tell. A successful result begins with
// a digit or a minus sign, so it is never taken for an error.
std::string WithoutErrorText(std::string result) { return result.starts_with("error") ? "error" : result; }

// Runs all 25 values through every place: 15625 points and 625 lines. After that come items whose
// shape is irregular, not their numbers.
TEST(ReadNumbers, OnePassGivesWhatTheGeneralReaderGives) {
  using namespace std::string_literals;
  // The values sit at the edges of a hand-written number parser: various lengths, the lowest
  // 32-bit number, and "/" and ":", the characters just before "0" and after "9". The suffix s
  // keeps the zero byte inside "1\0" "2", where a plain C string would end. The literals are split
  // so that the digit behind does not become part of the escape.
  const std::string values[] = {"0",  "-0", "7",   "-123456789", "123456789", "1234567890", "-2147483648",
                                "+5", " 5", "$1f", "0x10",       "",          "-",          "1a",
                                "5 ", "1\0" "2"s, "1=2", "1234567", "-7654321", "12345678", "-98",
                                "1:", "/1", "9\xfa", "\xff" "5"};
  for (const std::string& a : values) {
    for (const std::string& b : values) {
      for (const std::string& c : values) {
        const std::string point = "12| X=" + a + "| Y=" + b + "| Z=" + c + "| COL=clred";
        SCOPED_TRACE(point);
        // ASSERT ends the test at the first difference; otherwise one fault in a reader could be
        // reported thousands of times.
        ASSERT_EQ(OnePassPoint(point), GeneralPoint(point));
        ASSERT_EQ(CheckedPoint(point), WithoutErrorText(GeneralPoint(point)));
      }
      // A line has two numbers, so it is built outside the innermost loop, once for each pair.
      const std::string line = "3| P1=" + a + "| P2=" + b + "| COL=clblue";
      SCOPED_TRACE(line);
      ASSERT_EQ(OnePassLine(line), GeneralLine(line));
      ASSERT_EQ(CheckedLine(line), WithoutErrorText(GeneralLine(line)));
    }
  }
  // Bars that are missing or doubled, names in the wrong place and items cut short: a fast reader
  // that expects the usual layout must still agree with the general one on these.
  const char* const points[] = {
      "3| X=10| Y=-20| Z=0| COL=clred",   "1| X=1| Y=2| Z=3| COL=cl|red x", "1| X=1| Y=2| Z=3|",
      "1| X=1| Y=2| Z=3| COL",            "5| X=1| Y=2",                   "5| X=1| Y=2| Z=3",
      "=1|=2|=3|=clred",                  "COL=1| Y=2| Z=3| COL=cllime",   "1| X=1|| Y=2|x| Z=3|| COL=clred",
      "",                                 "5",                             "1| X=1| Y=2| Z=3| COL=a=b|c",
  };
  for (const char* point : points) {
    SCOPED_TRACE(point);
    EXPECT_EQ(OnePassPoint(point), GeneralPoint(point));
    EXPECT_EQ(CheckedPoint(point), WithoutErrorText(GeneralPoint(point)));
  }
  // The same for lines, with "COL" also standing before a number, being part of a longer name,
  // occurring twice or following its bar without a blank.
  const char* const lines[] = {
      "0| P1=0| P2=3| COL=clwhite", "4| P1=1| P2=2| COL=",        "4| P1=1| P2=2",
      "4| P1=1| P2=2|",             "COL=1| P2=2| COL=clred",     "4| COL=1| P2=2| COL=clred",
      "4| P1=1| COL=2| COL=clred",  "4| P1=1| P2=2| XCOL=a| COL=b", "4| P1=1| P2=2| COL=a| COL=b",
      "4| P1=1| P2=2|COL=clred",    "",                           "4| P1=1| P2=2| CO L=x",
  };
  for (const char* line : lines) {
    SCOPED_TRACE(line);
    EXPECT_EQ(OnePassLine(line), GeneralLine(line));
    EXPECT_EQ(CheckedLine(line), WithoutErrorText(GeneralLine(line)));
  }
}

// Setting a number outside the table does nothing, and reading it gives false, so a number taken
// from text can be asked about without a range check first. Both ends, 0 and kMaxNumber, belong to
// the table.
TEST(FlagTable, NumbersOutsideTheTableAreNeverInUse) {
  FlagTable flags;
  for (long long number : {-1LL, 20001LL, 2147483647LL, -2147483648LL}) {
    SCOPED_TRACE(number);
    flags.Set(number, true);
    EXPECT_FALSE(flags.Get(number));
  }
  flags.Set(0, true);
  flags.Set(kMaxNumber, true);
  EXPECT_TRUE(flags.Get(0));
  EXPECT_TRUE(flags.Get(kMaxNumber));
  EXPECT_EQ(flags.LowestFree(), 1);
}

// The search starts from 0 each time, so a number freed in the middle is given out before higher
// ones: with 0 to 4 set and 2 freed, the answer is 2.
TEST(FlagTable, LowestFreeCountsUpFromZero) {
  FlagTable flags;
  EXPECT_EQ(flags.LowestFree(), 0);
  for (int n = 0; n < 5; ++n) flags.Set(n, true);
  EXPECT_EQ(flags.LowestFree(), 5);
  flags.Set(2, false);
  EXPECT_EQ(flags.LowestFree(), 2);
  for (int n = 0; n < kNumberCount; ++n) flags.Set(n, true);
  // With every number in use the result is kNumberCount, which is itself no valid number. A caller
  // has to compare with it before using the result.
  EXPECT_EQ(flags.LowestFree(), kNumberCount);
  flags.ClearAll();
  EXPECT_FALSE(flags.Get(kMaxNumber));
  EXPECT_EQ(flags.LowestFree(), 0);
}

// The flags are kept apart from the lists, so the test sets both by hand and checks both. A flag
// left over after Clear would keep LowestFree from giving out a number that no item uses any more.
TEST(WireModel, ClearEmptiesListsAndFlags) {
  WireModel model;
  model.PointList.Append("0| X=0| Y=0| Z=0| COL=clred");
  model.PointUsed.Set(0, true);
  model.LineList.Append("0| P1=0| P2=0| COL=clred");
  model.LineUsed.Set(0, true);
  model.GroupList.Append("a.txt| X=0| Y=0| Z=0| A=0| B=0| G=0");
  model.Clear();
  EXPECT_EQ(model.PointList.Count(), 0);
  EXPECT_EQ(model.LineList.Count(), 0);
  EXPECT_EQ(model.GroupList.Count(), 0);
  EXPECT_FALSE(model.PointUsed.Get(0));
  EXPECT_FALSE(model.LineUsed.Get(0));
}

}  // namespace
