#pragma once
// The memory the test process holds, as the system tells it: what is resident now
// and the most that was since the last reset, in KiB.
#include <cstddef>
#include <fstream>
#include <string>

inline long ProcessStatusKiB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string name;
  long value = -1;
  while (status >> name) {
    if (name == field + ":") {
      status >> value;
      return value;
    }
    status.ignore(1 << 20, '\n');
  }
  return value;
}

inline long ResidentKiB() { return ProcessStatusKiB("VmRSS"); }
inline long PeakResidentKiB() { return ProcessStatusKiB("VmHWM"); }

// The peak starts again from what is resident now.
inline void ResetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The bytes the heap holds for the program now: under AddressSanitizer those of its
// allocator, which keeps freed blocks aside for a while (they count as resident but
// not as held); else those malloc says are in use, large blocks of their own included.
#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
inline std::size_t HeapBytesInUse() { return __sanitizer_get_current_allocated_bytes(); }
#else
#include <malloc.h>
inline std::size_t HeapBytesInUse() {
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}
#endif
