#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// The one conversion from text to a 32-bit signed integer: leading blanks, an
// optional sign, then decimal digits or hexadecimal digits after "$", "x", "X",
// "0x" or "0X". Nothing may follow. Returns nothing when the text is no whole number.
std::optional<std::int32_t> TryStrToInt(std::string_view text);

// The same conversion for a stored number: throws ConvertError carrying the text.
std::int32_t StrToInt(std::string_view text);

// A text passes the whole-number check when the conversion succeeds.
inline bool IsWholeNumber(std::string_view text) { return TryStrToInt(text).has_value(); }
