#pragma once
// What is measured between up to four points of the model, A, B, C and D, given as
// the texts of their numbers: the lines the measurement window shows and `orvanta
// measure` prints, every value exact (geometry/ExactValues). No window code.
#include <gmpxx.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/ItemReader.h"
#include "model/Model.h"

inline constexpr int kMeasuredPoints = 4;
inline constexpr std::array<char, kMeasuredPoints> kPointLetters = {'A', 'B', 'C', 'D'};

// The coordinates of point `number`, when the model has that point and its item
// reads as whole numbers.
std::optional<PointNumbers> ExistingPoint(const WireModel& model, long long number);

// The point a text of a number names, or nothing: no whole number, or no such point.
std::optional<PointNumbers> NamedPoint(const WireModel& model, const std::string& text);

// The lines for the texts of A, B, C and D (an empty text names no point): a line a
// point given, then the measurements of the points A, B, ... given one after the
// other from A on, as many as there are:
//   "Точка A: 3 (10, -20, 30)" or "Точка C: нет такой точки";
//   two points: "|AB| = 5√2 ≈ 7,071", "ΔX = 5, ΔY = -5, ΔZ = 0";
//   three: "∠ABC = 90°", "cos ∠ABC = -1/√3", "S(ABC) = √6/2 ≈ 1,225";
//   four: "∠(AB, CD) ≈ 54,736°", "cos ∠(AB, CD) = 1/√3", "Прямые AB и CD
//   скрещиваются", "d(AB, CD) = √2/2 ≈ 0,707", "∠(ABC, ABD) ≈ 70,529°",
//   "cos ∠(ABC, ABD) = 1/3".
// Points that coincide or lie on one line say so where a value would be undefined.
std::vector<std::string> MeasurementLines(const WireModel& model, const std::array<std::string, kMeasuredPoints>& points);

// The distance between two points: "5√2 ≈ 7,071", "5"; and its square.
std::string DistanceText(const PointNumbers& a, const PointNumbers& b);
mpz_class SquaredDistance(const PointNumbers& a, const PointNumbers& b);
