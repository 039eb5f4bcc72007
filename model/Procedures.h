#pragma once
#include <functional>
#include <string>

#include "model/Model.h"

// What the two procedure interpreters need from the main window.
class ProcedureHost {
 public:
  virtual ~ProcedureHost() = default;
  virtual WireModel& Model() = 0;
  virtual std::string PointProcedureText() const = 0;  // the text of Edit1
  virtual std::string LineProcedureText() const = 0;   // the text of Edit2
  virtual void SetStatusText(const std::string& text) = 0;
  // Interpretative mode: every accepted procedure redraws at once.
  virtual bool IsInterpretative() const = 0;
  virtual void RebuildObject() = 0;
  // Runs `changes`, whose rebuilds only the last of can be seen, drawing only that
  // one where the host can.
  virtual void RebuildOnce(const std::function<void()>& changes) { changes(); }
};

// Checks the point procedure of Edit1 and applies it to the model.
void ApplyPointProcedure(ProcedureHost& host);

// Checks the line procedure of Edit2 and applies it to the model.
void ApplyLineProcedure(ProcedureHost& host);
