#include "model/Model.h"

#include <cstring>

int FlagTable::LowestFree() const {
  // One library scan for the first 0 byte: it runs for every new point and line.
  const void* free = std::memchr(flags_.data(), 0, flags_.size());
  if (!free) return kNumberCount;
  return static_cast<int>(static_cast<const std::uint8_t*>(free) - flags_.data());
}
