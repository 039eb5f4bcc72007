#pragma once
// Moving, turning, scaling and mirroring chosen points of the model, in place or as
// copies: the places worked out first, checked whole, and only then written.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "geometry/M3D.h"
#include "geometry/Preview.h"
#include "model/Model.h"
#include "model/NumberRanges.h"

enum class TransformKind { Shift, Turn, Scale, MirrorX, MirrorY, MirrorZ };

// One step of a transformation.
struct Transformation {
  TransformKind kind = TransformKind::Shift;
  // A shift's dX, dY, dZ; a turn's angles about X, Y and Z in degrees, turned in the
  // order the view turns (X, then Y, then Z, about fixed axes); a scale's factors
  // along X, Y and Z.
  TPoint3D amount;
  // What a turn and a scale keep in place, and what a mirror's plane goes through.
  TPoint3D centre;

  // Every point taken one step.
  void Apply(std::span<TPoint3D> points) const;
};

// The points of the model that the ranges name, in ascending order: those in use
// whose items hold whole numbers. No ranges name every such point. When a range
// names none of them, `namingNone` is its text and `numbers` is empty.
struct ChosenPoints {
  std::vector<int> numbers;
  std::string_view namingNone;
};
ChosenPoints ChoosePoints(const WireModel& model, std::span<const NumberRange> ranges);

// The middle of the box around the points.
TPoint3D BoxCentre(const WireModel& model, std::span<const int> points);

// What a transformation makes of the chosen points, before anything is written.
struct TransformPlan {
  std::vector<int> chosen;
  // 0: the chosen points move; else the number of copies, copy k being the
  // transformation applied k times to the chosen points, which stay.
  int copies = 0;
  // The new places, rounded to whole numbers: a move's one a chosen point in their
  // order, the copies' one after the other.
  std::vector<TPoint3D> places;
  // The segments between two chosen points, which every copy takes with it.
  std::vector<int> copiedLines;
  // What the picture shows of the result: a move's segments with a chosen end, each
  // copy's copied segments, their ends being indices into `places` or -1 - n for a
  // point n that stays where it is.
  std::vector<PreviewSegment> segments;
};

enum class PlanResult {
  Done,
  OutOfRange,     // a place beyond the 32-bit whole numbers
  TooManyPoints,  // the copies would number a point above 20000
  TooManyLines,   // or a segment
};

// Works the plan out for the chosen points of ChoosePoints; `copies` 0 moves them.
PlanResult PlanTransform(const WireModel& model, std::vector<int> chosen, const Transformation& step, int copies,
                         TransformPlan& plan);

// Writes a plan that PlanTransform made for this model as it still is: moved points
// get their new coordinates, copies are appended in the colours of their originals,
// and the copied segments after them in theirs. The numbers of the points and the
// segments written, in ascending order.
struct WrittenItems {
  std::vector<int> points, lines;
};
WrittenItems ApplyPlan(WireModel& model, const TransformPlan& plan);
