/*
 * Checks the message a ConvertError builds from the text it is given, and that Text() returns that
 * text unchanged. Each table row builds one error and compares both. The first test covers
 * characters that would not show in a message, the second the cut after 64 characters, which
 * shortens the quotation but not the stored text.
 */
#include "base/ConvertError.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ConvertError, MessageKeepsTheWholeTextWithControlCharactersVisible) {
  using namespace std::string_literals;
  // The s suffix keeps the zero byte inside the string, and "1\0" "2" is split because \02 would
  // read as a single octal escape.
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
  // 30 times 3 letters make 90 letters in 180 bytes. The cut falls after 64 letters, so at byte
  // 128, never inside a letter.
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
         // The limit counts characters of the source text: 64 tabs are 64 bytes, but their
         // pictures take three bytes each.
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

}  // namespace
