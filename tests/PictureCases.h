#pragma once
// What the tests that keep pictures and documents as they were share: a fingerprint
// of their bytes, a random model that reaches beyond the picture, two sub-projects and
// the view settings of the main window.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "base/ItemList.h"
#include "geometry/ObjectImage.h"
#include "model/Colors.h"
#include "project/GroupEntry.h"
#include "tests/ProjectFileTestSupport.h"

// FNV-1a over the bytes.
inline std::uint64_t Fingerprint(const void* data, std::size_t size) {
  std::uint64_t hash = 14695981039346656037ull;
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) {
    hash ^= bytes[i];
    hash *= 1099511628211ull;
  }
  return hash;
}

// A model of random points in a ball reaching beyond the picture and random
// segments between them, in every colour; always the same.
struct RandomModel {
  std::vector<std::string> points, lines;
  explicit RandomModel(unsigned seed, int count = 300, int radius = 320) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> coordinate(-radius, radius);
    std::uniform_int_distribution<int> colorIndex(0, kColorCount - 1);
    std::string color;
    while (static_cast<int>(points.size()) < count) {
      const int x = coordinate(random), y = coordinate(random), z = coordinate(random);
      ColorNameByIndex(colorIndex(random), color);
      points.push_back(std::to_string(points.size()) + "| X=" + std::to_string(x) + "| Y=" + std::to_string(y) +
                       "| Z=" + std::to_string(z) + "| COL=" + color);
    }
    // A deleted point among them, never the end of a segment.
    points[13].clear();
    std::uniform_int_distribution<int> number(0, count - 1);
    while (static_cast<int>(lines.size()) < count) {
      int a = number(random), b = number(random);
      if (a == 13 || b == 13) continue;
      ColorNameByIndex(colorIndex(random), color);
      lines.push_back(std::to_string(lines.size()) + "| P1=" + std::to_string(a) + "| P2=" + std::to_string(b) +
                      "| COL=" + color);
    }
  }
};

// A random sub-project in `dir`, placed twice as the entries of `groups`.
inline void PlaceTwoSubProjects(const TempDir& dir, ItemList& groups) {
  const RandomModel sub(7, 120, 150);
  WriteBytes(dir.File("a.txt"), ProjectFileBytes(sub.points, sub.lines));
  groups.Append(GroupEntryText(TFLType{dir.File("a.txt"), 40, -60, 20, 10, 20, 30}));
  groups.Append(GroupEntryText(TFLType{dir.File("a.txt"), -100, 150, -90, 0, 0, 90}));
}

// The input of a picture of an open project with these settings of the main window,
// its lists still to be given.
inline ObjectImageInput ViewInput(bool perspective, const char* distance, const char* const (&angles)[3], bool axes,
                                  bool showPoints, bool showLines) {
  ObjectImageInput input;
  input.projectOpen = true;
  input.perspective = perspective;
  input.distance = distance;
  input.angleX = angles[0];
  input.angleY = angles[1];
  input.angleZ = angles[2];
  input.axisLines = axes;
  input.showPoints = showPoints;
  input.showLines = showLines;
  return input;
}
