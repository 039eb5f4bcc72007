#include "base/Abridged.h"

std::string Abridged(std::string_view utf8, std::size_t most) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    // A character begins at each byte that does not continue one.
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) continue;
    if (characters++ == most) return std::string(utf8.substr(0, i)) + "…";
  }
  return std::string(utf8);
}
