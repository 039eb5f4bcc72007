#pragma once
// Windows-1251, the code page of project files, to and from the program's UTF-8,
// one character at a time through a table of the 256 bytes' characters, straight
// from and into the bytes of a file.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// The most bytes of UTF-8 one byte of the code page becomes.
inline constexpr std::size_t kLongestDecodedByte = 3;

// Whether every byte is below 0x80: such bytes are the same text in both encodings.
// Eight bytes at a time: the texts of a project file are ASCII almost throughout.
inline bool IsAscii(std::string_view text) {
  std::uint64_t high = 0;
  std::size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + at, sizeof word);
    high |= word;
  }
  for (; at < text.size(); ++at) high |= static_cast<unsigned char>(text[at]);
  return (high & 0x8080808080808080u) == 0;
}
// Appends the UTF-8 of the bytes to `utf8`; every byte has its character.
void AppendDecoded(std::string_view bytes, std::string& utf8);
// Appends the bytes of a UTF-8 text to `bytes`. A character the code page cannot
// hold becomes "?", as does each piece of the text that is no UTF-8. True when
// anything became "?".
bool AppendEncoded(std::string_view utf8, std::string& bytes);

std::string DecodeWindows1251(std::string_view bytes);
std::string EncodeWindows1251(std::string_view utf8, bool* replaced = nullptr);
