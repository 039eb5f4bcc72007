#pragma once
#include <optional>
#include <string_view>

// A decimal number as a user types it into a window: an optional sign, digits with a
// point or a comma before the fraction, an exponent if wanted, and blanks around it.
// Nothing when the text is no finite number.
std::optional<double> ReadDecimal(std::string_view text);
