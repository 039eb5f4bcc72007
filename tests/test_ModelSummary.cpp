// What "Сведения о модели" tells of a model: its counts, its box and centre, the
// lengths of its segments, its parts and its odd points and segments.
#include "geometry/ModelSummary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/MeasuredModel.h"

namespace {

using Lines = std::vector<std::string>;
using Segments = std::vector<std::optional<std::pair<int, int>>>;

// The added entries give the odd-item lines something to report without changing the box of the
// cube. Numbers in brackets are entry numbers counted from 0, with deleted entries included.
TEST(ModelSummary, ACubeWithItsOddItems) {
  std::vector<Coordinates> points = CubePoints();
  // These become points 8, 9 and 10: a lone point inside the box, a deleted entry, and a second
  // point where point 0 lies.
  points.insert(points.end(), {std::array<long, 3>{1, 1, 1}, std::nullopt, std::array<long, 3>{0, 0, 0}});
  Segments segments = {std::pair{0, 1}, std::pair{1, 2}, std::pair{2, 3}, std::pair{3, 0},
                       std::pair{4, 5}, std::pair{5, 6}, std::pair{6, 7}, std::pair{7, 4},
                       std::pair{0, 4}, std::pair{1, 5}, std::pair{2, 6}, std::pair{3, 7}};
  // These become segments 12 to 15: a face diagonal of length 2√2, a deleted entry, a segment of
  // zero length from point 0 to point 10, and one that ends at the deleted point 9.
  segments.insert(segments.end(), {std::pair{0, 2}, std::nullopt, std::pair{0, 10}, std::pair{3, 9}});
  WireModel model;
  FillModel(model, points, segments);
  model.GroupList.Append("a.txt| X=0| Y=0| Z=0| A=0| B=0| G=0");
  model.GroupList.Append("b.txt| X=0| Y=0| Z=0| A=0| B=0| G=0");
  // Of the 16 segment entries the deleted one and number 15 are not counted, which leaves 14. The
  // lengths add up to 12 × 2 + 2√2 + 0. Segment 14 ties point 10 to the cube, so the two parts are
  // the cube and point 8.
  EXPECT_EQ(ModelSummaryLines(model), (Lines{
                                          "Точек: 10",
                                          "Отрезков: 14",
                                          "Удалено точек: 1, отрезков: 1",
                                          "Подпроектов: 2",
                                          "Габариты: X от 0 до 2, Y от 0 до 2, Z от 0 до 2",
                                          "Размеры: 2 × 2 × 2",
                                          "Центр: 1; 1; 1",
                                          "Сумма длин отрезков: 24 + 2√2 ≈ 26,828",
                                          "Связных частей: 2",
                                          "Точек без отрезков: 1 (8)",
                                          "Отрезков с совпадающими концами: 1 (14)",
                                          "Отрезков с несуществующими концами: 1 (15)",
                                      }));
}

// Without points the size and centre lines are left out: 10 lines instead of 12, with the later
// ones two places higher.
TEST(ModelSummary, AnEmptyModelHasNoBox) {
  WireModel model;
  EXPECT_EQ(ModelSummaryLines(model), (Lines{
                                          "Точек: 0",
                                          "Отрезков: 0",
                                          "Удалено точек: 0, отрезков: 0",
                                          "Подпроектов: 0",
                                          "Габариты: нет точек",
                                          "Сумма длин отрезков: 0",
                                          "Связных частей: 0",
                                          "Точек без отрезков: 0",
                                          "Отрезков с совпадающими концами: 0",
                                          "Отрезков с несуществующими концами: 0",
                                      }));
}

TEST(ModelSummary, ManyRootsAreSummedAsADecimalAndHalvesCentred) {
  WireModel model;
  FillModel(model,
            {std::array<long, 3>{0, 0, 0}, std::array<long, 3>{1, 1, 0}, std::array<long, 3>{1, 1, 1},
             std::array<long, 3>{2, 1, 0}, std::array<long, 3>{2, 1, 1}, std::array<long, 3>{1, 0, 0}},
            {std::pair{0, 1}, std::pair{0, 2}, std::pair{0, 3}, std::pair{0, 4}});
  const Lines four = ModelSummaryLines(model);
  EXPECT_EQ(four[6], "Центр: 1; 0,5; 0,5");
  EXPECT_EQ(four[7], "Сумма длин отрезков: √2 + √3 + √5 + √6 ≈ 7,832");
  EXPECT_EQ(four[9], "Точек без отрезков: 1 (5)");
  // A length of 1 beside the four roots makes the sum a decimal alone: 7,832 + 1. The entry
  // bypasses FillModel, so its flag is set here by hand.
  model.LineList.Append("4| P1=0| P2=5| COL=clwhite");
  model.LineUsed.Set(4, true);
  EXPECT_EQ(ModelSummaryLines(model)[7], "Сумма длин отрезков ≈ 8,832");
}

TEST(ModelSummary, ListsNameTheFirstTenNumbers) {
  WireModel model;
  // Points at one place with no segments stay separate parts, and a box of zero size still has a
  // centre.
  FillModel(model, std::vector<Coordinates>(12, std::array<long, 3>{-1, 0, 0}));
  const Lines lines = ModelSummaryLines(model);
  EXPECT_EQ(lines[6], "Центр: -1; 0; 0");
  EXPECT_EQ(lines[8], "Связных частей: 12");
  EXPECT_EQ(lines[9], "Точек без отрезков: 12 (0, 1, 2, 3, 4, 5, 6, 7, 8, 9, …)");
}

}  // namespace
