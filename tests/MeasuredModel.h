#pragma once
// Models for the measurements, written as the procedures write their items.
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/Model.h"

using Coordinates = std::optional<std::array<long, 3>>;

// Points by number, nullopt for a deleted one; segments as pairs of point numbers.
inline void FillModel(WireModel& model, const std::vector<Coordinates>& points,
                      const std::vector<std::optional<std::pair<int, int>>>& segments = {}) {
  for (std::size_t n = 0; n < points.size(); ++n) {
    const int number = static_cast<int>(n);
    std::string item;
    if (points[n])
      item = std::to_string(n) + "| X=" + std::to_string((*points[n])[0]) + "| Y=" + std::to_string((*points[n])[1]) +
             "| Z=" + std::to_string((*points[n])[2]) + "| COL=clwhite";
    model.PointList.Append(item);
    model.PointUsed.Set(number, points[n].has_value());
  }
  for (std::size_t j = 0; j < segments.size(); ++j) {
    const int number = static_cast<int>(j);
    std::string item;
    if (segments[j])
      item = std::to_string(j) + "| P1=" + std::to_string(segments[j]->first) +
             "| P2=" + std::to_string(segments[j]->second) + "| COL=clwhite";
    model.LineList.Append(item);
    model.LineUsed.Set(number, segments[j].has_value());
  }
}

// A cube of side 2 with a corner at the origin: 0 (0, 0, 0), 1 (2, 0, 0), 2 (2, 2, 0),
// 3 (0, 2, 0), 4 (0, 0, 2), 5 (2, 0, 2), 6 (2, 2, 2), 7 (0, 2, 2).
inline std::vector<Coordinates> CubePoints() {
  return {std::array<long, 3>{0, 0, 0}, std::array<long, 3>{2, 0, 0}, std::array<long, 3>{2, 2, 0},
          std::array<long, 3>{0, 2, 0}, std::array<long, 3>{0, 0, 2}, std::array<long, 3>{2, 0, 2},
          std::array<long, 3>{2, 2, 2}, std::array<long, 3>{0, 2, 2}};
}
