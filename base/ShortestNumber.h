#pragma once
// The shortest text that reads back as the same double, exactly as std::to_chars
// writes it without a format: plain decimals or the exponent form ("1e-05",
// "2.5e+20"), whichever has fewer characters, plain decimals on a tie; a minus for
// negative values and for negative zero.
#include <cstddef>

// No value needs more ("-2.2250738585072014e-308").
inline constexpr std::size_t kShortestNumberSize = 24;

// Writes the text at `out`, which has room for kShortestNumberSize characters, and
// returns the end of it. The characters of the room after the text may be
// overwritten: the text is put together elsewhere and copied out whole.
char* WriteShortestNumber(char* out, double value);
