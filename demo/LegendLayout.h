#pragma once
#include <array>

// Where the frame writes the thirteen values of the keyboard legend: their column,
// and their rows in the order the frame writes them (the frame interval; the three
// origin steps twice, beside the keys that lower and those that raise them; the
// three pivot steps twice). The legend picture names each key on its value's row.
inline constexpr int kLegendValueColumn = 110;
inline constexpr std::array<int, 13> kLegendValueRows = {168, 364, 380, 396, 450, 466, 482,
                                                         588, 604, 620, 674, 690, 706};
// Values are written in this font size of "courier new".
inline constexpr int kLegendValueFontSize = 11;
