/*
 * Makes the control characters of a text visible in one pass over its bytes, so that an error
 * message can quote it.
 */
#include "base/ConvertError.h"

#include <cstdio>

namespace {

// The UTF-8 form of a code point below U+0800.
void AppendUtf8(std::string& out, unsigned codePoint) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    // U+2400 takes this branch and becomes the bytes E2 90 80.
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

}  // namespace

std::string ConvertError::VisibleText(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte < 0x20) {
      AppendUtf8(out, 0x2400 + byte);  // the control pictures block
    } else if (byte == 0x7F) {
      AppendUtf8(out, 0x2421);
    } else if (byte == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(utf8[i + 1]) <= 0x9F) {
      // U+0080 .. U+009F have no pictures of their own.
      char code[16];
      // After C2 the second byte equals the code point, so C2 98 gives <U+0098>; the increment
      // steps over that byte.
      std::snprintf(code, sizeof code, "<U+%04X>", static_cast<unsigned char>(utf8[++i]));
      out += code;
    } else {
      // Bytes of other characters pass one at a time, so multi-byte sequences stay whole.
      out += static_cast<char>(byte);
    }
  }
  return out;
}
