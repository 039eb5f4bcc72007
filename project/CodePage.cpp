#include "project/CodePage.h"

#include <QString>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace {

constexpr char kReplacement = '?';

// The characters of the bytes 0x80 .. 0xFF, as QtCore's converter gives them, with
// their UTF-8; and the bytes sorted by character, for the way back.
struct UpperHalf {
  std::array<std::string, 128> utf8;
  std::array<std::pair<char32_t, unsigned char>, 128> byCharacter;

  UpperHalf() {
    QStringDecoder decoder("windows-1251");
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
      const char b = static_cast<char>(byte);
      const QString character = decoder(QByteArrayView(&b, 1));
      const std::size_t index = static_cast<std::size_t>(byte - 0x80);
      utf8[index] = character.toStdString();
      byCharacter[index] = {character.isEmpty() ? U'\uFFFD' : character.at(0).unicode(),
                            static_cast<unsigned char>(byte)};
    }
    std::sort(byCharacter.begin(), byCharacter.end());
  }
};

const UpperHalf& Upper() {
  static const UpperHalf table;
  return table;
}

// The character that the UTF-8 at `at` begins, moving `at` past it. A byte that
// begins no whole character (a lone continuation byte, the start of a sequence cut
// short, an overlong form, a surrogate, a value beyond U+10FFFF) is passed alone and
// gives U+FFFD, which the code page never holds.
char32_t NextCharacter(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  int length = 0;
  char32_t value = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  }
  if (length == 0 || at + static_cast<std::size_t>(length) > text.size()) {
    ++at;
    return U'\uFFFD';
  }
  for (int i = 1; i < length; ++i) {
    const unsigned char next = byte(at + static_cast<std::size_t>(i));
    if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) {
      ++at;
      return U'\uFFFD';
    }
    value = (value << 6) | (next & 0x3F);
  }
  at += static_cast<std::size_t>(length);
  return value;
}

}  // namespace

void AppendDecoded(std::string_view bytes, std::string& utf8) {
  if (IsAscii(bytes)) {
    utf8.append(bytes);
    return;
  }
  const UpperHalf& upper = Upper();
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80)
      utf8.push_back(c);
    else
      utf8.append(upper.utf8[byte - 0x80]);
  }
}

bool AppendEncoded(std::string_view utf8, std::string& bytes) {
  if (IsAscii(utf8)) {
    bytes.append(utf8);
    return false;
  }
  const auto& byCharacter = Upper().byCharacter;
  bool replaced = false;
  for (std::size_t at = 0; at < utf8.size();) {
    if (static_cast<unsigned char>(utf8[at]) < 0x80) {
      bytes.push_back(utf8[at++]);
      continue;
    }
    const char32_t character = NextCharacter(utf8, at);
    const auto found = std::lower_bound(byCharacter.begin(), byCharacter.end(), std::pair{character, static_cast<unsigned char>(0)});
    if (character != U'\uFFFD' && found != byCharacter.end() && found->first == character) {
      bytes.push_back(static_cast<char>(found->second));
      continue;
    }
    bytes.push_back(kReplacement);
    replaced = true;
  }
  return replaced;
}

std::string DecodeWindows1251(std::string_view bytes) {
  std::string utf8;
  AppendDecoded(bytes, utf8);
  return utf8;
}

std::string EncodeWindows1251(std::string_view utf8, bool* replaced) {
  std::string bytes;
  const bool anyReplaced = AppendEncoded(utf8, bytes);
  if (replaced) *replaced = anyReplaced;
  return bytes;
}
