#pragma once
#include <string>
#include <vector>

#include "model/Procedures.h"

// A main window reduced to what the interpreters use: the two edit texts, the status
// line and a count of redraws.
class FakeProcedureHost : public ProcedureHost {
 public:
  WireModel model;
  std::string edit1, edit2;
  std::string status = "untouched";
  bool interpretative = true;
  int rebuilds = 0;

  WireModel& Model() override { return model; }
  std::string PointProcedureText() const override { return edit1; }
  std::string LineProcedureText() const override { return edit2; }
  void SetStatusText(const std::string& text) override { status = text; }
  bool IsInterpretative() const override { return interpretative; }
  void RebuildObject() override { ++rebuilds; }

  // Types a procedure into the edit, applies it and returns the status line.
  std::string Point(const std::string& text) {
    edit1 = text;
    ApplyPointProcedure(*this);
    return status;
  }
  std::string Line(const std::string& text) {
    edit2 = text;
    ApplyLineProcedure(*this);
    return status;
  }

  // Points 0 .. count-1 at the origin, written as the interpreter writes them.
  void AddPoints(int count) {
    for (int n = model.PointList.Count(); n < count; ++n) {
      model.PointList.Append(std::to_string(n) + "| X=0| Y=0| Z=0| COL=clred");
      model.PointUsed.Set(n, true);
    }
  }
  void RemovePoint(int n) {
    model.PointList.Set(n, "");
    model.PointUsed.Set(n, false);
  }
  // Appends a line with the given end point texts.
  void AddLine(const std::string& p1, const std::string& p2) {
    const int n = model.LineList.Count();
    model.LineList.Append(std::to_string(n) + "| P1=" + p1 + "| P2=" + p2 + "| COL=clwhite");
    model.LineUsed.Set(n, true);
  }
  void RemoveLine(int n) {
    model.LineList.Set(n, "");
    model.LineUsed.Set(n, false);
  }
  // Every one of the 20001 numbers in use.
  static void FillAll(ItemList& list, FlagTable& flags) {
    std::vector<std::string> items(kNumberCount, "x| P1=0| P2=0| COL=clred");
    list.Assign(std::move(items));
    for (int n = 0; n < kNumberCount; ++n) flags.Set(n, true);
  }
};

// The visible state of a model, for checking that a refused procedure changed nothing.
struct ModelSnapshot {
  std::vector<std::string> points, lines;
  std::vector<int> pointFlags, lineFlags;

  explicit ModelSnapshot(const WireModel& model)
      : points(model.PointList.Items()), lines(model.LineList.Items()) {
    for (int n = 0; n < kNumberCount; ++n) {
      if (model.PointUsed.Get(n)) pointFlags.push_back(n);
      if (model.LineUsed.Get(n)) lineFlags.push_back(n);
    }
  }
  bool operator==(const ModelSnapshot&) const = default;
};
