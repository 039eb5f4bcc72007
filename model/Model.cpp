#include "model/Model.h"

#include <cstring>

int FlagTable::LowestFree() const {
  // One library scan for the first 0 byte: it runs for every new point and line.
  const void* free = std::memchr(flags_.data(), 0, flags_.size());
  if (!free) return kNumberCount;
  return static_cast<int>(static_cast<const std::uint8_t*>(free) - flags_.data());
}

void FlagTable::ClearAll() {
  if (recorder_) {
    for (int number = 0; number < kNumberCount; ++number)
      if (flags_[static_cast<std::size_t>(number)] != 0) recorder_->FlagChanging(*this, number);
  }
  flags_.fill(0);
}
