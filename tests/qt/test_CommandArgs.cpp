// The arguments of the command line on their way through Qt's parser: every byte
// string comes back as it was given, and UTF-8 reads as the text it is.
#include <gtest/gtest.h>

#include <string>

#include "app/CommandArgs.h"

namespace {

TEST(CommandArgs, AnArgumentComesBackByteForByte) {
  using namespace std::string_literals;
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"ASCII", "out.png"},
      {"Cyrillic", "Проект.txt"},
      {"a character of four bytes", "a\xF0\x9F\x98\x80z"},
      {"bytes of no character", "a\xFF\xFE" "b"},
      {"a lone continuation byte", "\x80"},
      {"a character cut short", "\xD0"},
      {"an overlong form", "\xC0\xAF"},
      {"an encoded surrogate", "\xED\xB2\x80"},
      {"above U+10FFFF", "\xF4\x90\x80\x80"},
      {"U+DC80 as its bytes, next to an escaped byte", "\xED\xB2\x80\x80"},
      {"a four-byte character with a low surrogate, then a stray byte", "\xF0\x90\x82\x80\xB0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ArgumentBytes(ArgumentText(c.bytes)), c.bytes);
  }
  EXPECT_EQ(ArgumentText("Проект.txt"), QStringLiteral("Проект.txt"));
  EXPECT_EQ(ArgumentText("a\xF0\x9F\x98\x80"), QString::fromUtf8("a\xF0\x9F\x98\x80"));
}

}  // namespace
