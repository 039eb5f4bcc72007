#pragma once
// The largest model as a plain Wavefront OBJ text, the file the import benchmarks
// and the comparison with other readers load: a "v" for each of its 20001 points at
// a hundredth of their coordinates, an "l" for each of its 20001 segments, no
// materials.
#include <string>

#include "bench/LargestModel.h"

inline std::string LargestObjText() {
  const LargestModel& model = Model();
  std::string text;
  for (const TPoint3D& point : model.modelPoints)
    text += "v " + std::to_string(point.X / 100) + " " + std::to_string(point.Y / 100) + " " +
            std::to_string(point.Z / 100) + "\n";
  for (std::size_t i = 0; i < model.firstPoints.size(); ++i)
    text += "l " + std::to_string(model.firstPoints[i] + 1) + " " + std::to_string(model.secondPoints[i] + 1) + "\n";
  return text;
}
