#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// A text as a message quotes it: at most its first `most` characters (UTF-8), then
// "…" when any are left out, so that a huge text in a file gives a message of a line.
inline constexpr std::size_t kMostQuoted = 64;
std::string Abridged(std::string_view utf8, std::size_t most = kMostQuoted);
