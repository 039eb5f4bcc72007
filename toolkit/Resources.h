#pragma once
#include <string_view>

// The bytes of a file of resources/ compiled into the program, or an empty view
// when there is no such file.
std::string_view ResourceData(std::string_view name);
