#pragma once
// The memory the test process holds, as the system tells it: what is resident now
// and the most that was since the last reset, in KiB.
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
