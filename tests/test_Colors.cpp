/*
 * Checks the colour model against a table written out here: names, values and labels must agree
 * index by index. The other tests cover the edges of the lookups, where an unknown name gives
 * white and an index outside the table changes nothing.
 */
#include "model/Colors.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The colour table by its red, green and blue parts, in index order.
struct ColorRow {
  const char* name;
  std::uint32_t red, green, blue;
  const char* label;
};
// If kColorCount fell below the 20 rows this would not compile; if it grew, the added rows would
// have null names.
constexpr ColorRow kTable[kColorCount] = {
    {"clblack", 0, 0, 0, "Чёрный"},
    {"clmaroon", 128, 0, 0, "Тёмно-красный"},
    {"clgreen", 0, 128, 0, "Зелёный"},
    {"clolive", 128, 128, 0, "Салатовый"},
    {"clnavy", 0, 0, 128, "Тёмно-синий"},
    {"clpurple", 128, 0, 128, "Фиолетовый"},
    {"clteal", 0, 128, 128, "Сине-зелёный"},
    {"clgray", 128, 128, 128, "Серый"},
    {"clsilver", 192, 192, 192, "Серебрянный"},
    {"clred", 255, 0, 0, "Красный"},
    {"cllime", 0, 255, 0, "Светло-зелёный"},
    {"clyellow", 255, 255, 0, "Жёлтый"},
    {"clblue", 0, 0, 255, "Голубой"},
    {"clfuchsia", 255, 0, 255, "Светло-фиолетовый"},
    {"claqua", 0, 255, 255, "Аква"},
    {"clwhite", 255, 255, 255, "Белый"},
    {"clmoneygreen", 192, 220, 192, "Денежный"},
    {"clskyblue", 166, 202, 240, "Небесный"},
    {"clcream", 255, 251, 240, "Кремовый"},
    {"clmedgray", 160, 160, 164, "Светло-серый"},
};

TEST(Colors, EveryIndexHasItsNameValueAndLabel) {
  for (int i = 0; i < kColorCount; ++i) {
    const ColorRow& row = kTable[i];
    SCOPED_TRACE(row.name);
    // A start value that is no colour name shows whether ColorNameByIndex wrote anything.
    std::string name = "untouched";
    ColorNameByIndex(i, name);
    EXPECT_EQ(name, row.name);
    EXPECT_TRUE(IsColorName(row.name));
    // Red is the lowest byte: clskyblue is 166 + 256 * 202 + 65536 * 240 = 15780518, the number
    // expected further down.
    EXPECT_EQ(ColorByName(row.name), row.red + 256 * row.green + 65536 * row.blue);
    EXPECT_STREQ(ColorLabels[static_cast<std::size_t>(i)], row.label);
  }
}

TEST(Colors, NamesMatchWholeTextWithOnlyAsciiCapitalsFolded) {
  const struct {
    const char* text;
    bool isName;
  } cases[] = {
      {"clred", true},        {"ClRed", true},       {"CLRED", true},  {"clSkyBlue", true},
      {"clred ", false},      {" clred", false},     {"red", false},   {"clredx", false},
      {"xclred", false},      {"", false},           {"cl", false},    {"Красный", false},
      {"clred\t", false},     {"clmedgrey", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IsColorName(c.text), c.isName);
  }
}

TEST(Colors, ColorByNameFoldsCaseAndDrawsUnknownNamesWhite) {
  EXPECT_EQ(ColorByName("ClSkyBlue"), 15780518u);
  EXPECT_EQ(ColorByName("CLMAROON"), 128u);
  for (const char* text : {"", "red", "clred ", "Красный", "clblack1"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ColorByName(text), kUnknownColorValue);
  }
  // Unknown names and clwhite share one value, so the value alone cannot tell them apart;
  // IsColorName can.
  EXPECT_EQ(kUnknownColorValue, ColorByName("clwhite"));
}

TEST(Colors, IndexOutsideTheTableLeavesTheNameAsItWas) {
  // The lowest int is written as a subtraction because 2147483648 does not fit an int, and the
  // list needs one type throughout.
  for (int index : {-1, 20, 21, -2147483647 - 1, 2147483647}) {
    SCOPED_TRACE(index);
    std::string name;
    ColorNameByIndex(index, name);
    EXPECT_EQ(name, "");
    name = "clred";
    ColorNameByIndex(index, name);
    EXPECT_EQ(name, "clred");
  }
}

}  // namespace
