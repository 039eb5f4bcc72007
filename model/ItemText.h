#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// The item texts of the model lists: "N| X=..| Y=..| Z=..| COL=.." for a point and
// "N| P1=..| P2=..| COL=.." for a line. The number is written in plain decimal; the
// field texts go in as they are given.
std::string PointItemText(int number, std::string_view x, std::string_view y, std::string_view z,
                          std::string_view color);
std::string LineItemText(int number, std::string_view p1, std::string_view p2, std::string_view color);

// The same items of whole numbers, each made in one allocation: the numbers are
// written as std::to_string writes them.
std::string PointItemText(int number, std::int32_t x, std::int32_t y, std::int32_t z, std::string_view color);
std::string LineItemText(int number, std::int32_t p1, std::int32_t p2, std::string_view color);
