#pragma once
// The largest model the benchmarks draw, built the same way every time.
#include <random>
#include <string>
#include <vector>

#include "base/ItemList.h"
#include "base/Points.h"
#include "model/Colors.h"
#include "model/KeptNumbers.h"
#include "toolkit/Bitmap.h"

inline constexpr int kPointCount = 20001;
inline constexpr int kLineCount = 20001;
// Points fill a ball that the view keeps inside the image, even enlarged by the perspective.
inline constexpr int kBallRadius = 190;

// The largest model: 20001 points spread through a ball and 20001 segments, each
// joining two points chosen at random, in random colours. Always the same model.
// The numbers of the items are kept beside the lists, as the main window keeps them.
struct LargestModel {
  ItemList points;
  ItemList lines;
  KeptPoints keptPoints{points};
  KeptLines keptLines{lines};
  std::vector<TPoint3D> modelPoints;
  std::vector<int> firstPoints, secondPoints;
  std::vector<tk::Color> lineColors;

  LargestModel() {
    std::mt19937 random(20001);
    std::uniform_int_distribution<int> coordinate(-kBallRadius, kBallRadius);
    std::uniform_int_distribution<int> pointNumber(0, kPointCount - 1);
    std::uniform_int_distribution<int> colorIndex(0, kColorCount - 1);
    std::string color;
    std::vector<std::string> pointItems, lineItems;
    while (static_cast<int>(pointItems.size()) < kPointCount) {
      const int x = coordinate(random), y = coordinate(random), z = coordinate(random);
      if (x * x + y * y + z * z > kBallRadius * kBallRadius) continue;
      ColorNameByIndex(colorIndex(random), color);
      const int n = static_cast<int>(pointItems.size());
      pointItems.push_back(std::to_string(n) + "| X=" + std::to_string(x) + "| Y=" + std::to_string(y) +
                           "| Z=" + std::to_string(z) + "| COL=" + color);
      modelPoints.push_back({static_cast<double>(x), static_cast<double>(y), static_cast<double>(z)});
    }
    for (int n = 0; n < kLineCount; ++n) {
      const int a = pointNumber(random), b = pointNumber(random);
      ColorNameByIndex(colorIndex(random), color);
      lineItems.push_back(std::to_string(n) + "| P1=" + std::to_string(a) + "| P2=" + std::to_string(b) +
                          "| COL=" + color);
      firstPoints.push_back(a);
      secondPoints.push_back(b);
      lineColors.push_back(ColorByName(color));
    }
    points.Assign(std::move(pointItems));
    lines.Assign(std::move(lineItems));
  }
};

inline const LargestModel& Model() {
  static const LargestModel model;
  return model;
}

