#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// Field texts of a point item "N| X=..| Y=..| Z=..| COL=..": each value is the
// text after the next "=" up to the next "|"; the colour is the whole rest after
// the fourth "=". Missing parts read as empty texts. Views into the item text.
struct PointFields {
  std::string_view x, y, z, color;
};
PointFields ReadPointItem(std::string_view item);

// Field texts of a group entry "FILE| X=..| Y=..| Z=..| A=..| B=..| G=..": the file
// name is the text before the first "|"; after it X, Y, Z, A and B are read as the
// values of a point item, and G is the whole rest after the next "=".
struct GroupFields {
  std::string_view fileName, x, y, z, a, b, g;
};
GroupFields ReadGroupFields(std::string_view entry);

// Field texts of a line item "N| P1=..| P2=..| COL=..": P1 and P2 after the first
// and second "=", the colour after the first "COL=".
struct LineFields {
  std::string_view p1, p2, color;
};
LineFields ReadLineItem(std::string_view item);

// The numbers and the colour name of a point item, read as ReadPointItem and the
// whole-number conversion read them: the same values, and the same ConvertError
// for the first of X, Y, Z that is no whole number. The common form, values of a
// minus and up to nine digits, is read in one pass over the text; anything else
// goes the general way.
struct PointNumbers {
  std::int32_t x = 0, y = 0, z = 0;
  std::string_view color;
  // The item is known to be in the plain form the program writes: no "=" before its
  // "| X=", then "| X=", "| Y=" and "| Z=" each followed by the plain decimal text of
  // its number (a minus only before a number other than 0, no leading zero), and
  // "| COL=" right after the last. In that form every reader of the item finds the
  // same fields, and the text from "| X=" on is told by the numbers and the colour
  // name. Found by the one-pass reading; false also where it could not tell.
  bool plain = false;
};
PointNumbers ReadPointNumbers(std::string_view item);
// The same reading for a file that is checked rather than trusted: nothing when
// one of X, Y, Z is no whole number.
std::optional<PointNumbers> TryReadPointNumbers(std::string_view item);

// The same for a line item: P1, then P2, and the colour after the first "COL=".
struct LineNumbers {
  std::int32_t p1 = 0, p2 = 0;
  std::string_view color;
  // As for a point item, with "| P1=" and "| P2=".
  bool plain = false;
};

// The numbers of a key in the plain form, a text that begins with the first tag
// ("| X=" or "| P1="), read from its text; nothing for a key in any other form.
std::optional<std::array<std::int32_t, 3>> PlainPointKeyNumbers(std::string_view key);
std::optional<std::array<std::int32_t, 2>> PlainLineKeyNumbers(std::string_view key);
LineNumbers ReadLineNumbers(std::string_view item);
std::optional<LineNumbers> TryReadLineNumbers(std::string_view item);
