#include "base/ConvertError.h"

#include <gtest/gtest.h>

#include <string>

namespace {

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

}  // namespace
