#pragma once
#include <string>
#include <string_view>

// The item texts of the model lists: "N| X=..| Y=..| Z=..| COL=.." for a point and
// "N| P1=..| P2=..| COL=.." for a line. The number is written in plain decimal; the
// field texts go in as they are given.
std::string PointItemText(int number, std::string_view x, std::string_view y, std::string_view z,
                          std::string_view color);
std::string LineItemText(int number, std::string_view p1, std::string_view p2, std::string_view color);
