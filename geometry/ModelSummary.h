#pragma once
// What can be told of the model as a whole: the lines of "Сведения о модели" and of
// `orvanta info`. No window code.
#include <string>
#include <vector>

#include "model/Model.h"

// The lines, in this order (a point is one whose item reads as whole numbers, a
// segment one whose item reads and whose two ends are such points):
//   "Точек: 8", "Отрезков: 12", "Удалено точек: 1, отрезков: 0", "Подпроектов: 2",
//   "Габариты: X от -50 до 50, Y от -50 до 50, Z от 0 до 100" (or "Габариты: нет
//   точек", and then no size and centre), "Размеры: 100 × 100 × 100",
//   "Центр: 0; 0; 50" (halves as "0,5"),
//   "Сумма длин отрезков: 1200 + 400√2 ≈ 1765,685" (exact while it has at most four
//   roots, else "Сумма длин отрезков ≈ 1765,685"),
//   "Связных частей: 3" (a point without segments is a part of its own),
//   "Точек без отрезков: 2 (5, 7)", "Отрезков с совпадающими концами: 1 (4)",
//   "Отрезков с несуществующими концами: 0"; the lists name at most ten numbers.
std::vector<std::string> ModelSummaryLines(const WireModel& model);
