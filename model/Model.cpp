#include "model/Model.h"

int FlagTable::LowestFree() const {
  for (int n = 0; n < kNumberCount; ++n)
    if (flags_[static_cast<std::size_t>(n)] == 0) return n;
  return kNumberCount;
}
