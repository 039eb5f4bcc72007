#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "model/Procedures.h"
#include "toolkit/Controls.h"

// Simplification of the open project: similar points (equal texts from "| X=" on)
// are merged into the one with the lowest number, and homogeneous segments (equal
// texts from "| P1=" on) are removed but for the one with the lowest number.

// The text of a point item from its first "| X=" to the end. An empty item, or one
// without that separator, has no key and is similar to nothing.
std::optional<std::string_view> PointKey(std::string_view item);

// The text of a line item from its first "| P1=" to the end; none as above.
std::optional<std::string_view> LineKey(std::string_view item);

// Where the end texts of a line item stand: the first between its first "| P1=" and
// the next "| P2=", the second between that and the next "| COL=". An end whose
// separators are missing has no text (`found` false).
struct TextSpan {
  bool found = false;
  std::size_t begin = 0, size = 0;
};
struct LineEndSpans {
  TextSpan first, second;
};
LineEndSpans FindLineEnds(std::string_view item);

// Rewrites the end texts of a line item that read `from` exactly (as texts, so "007"
// is not "7") to `to`, the first end before the second. Returns whether it changed.
bool RenameLineEnds(std::string& item, std::string_view from, std::string_view to);

// What the simplification needs from its surroundings: the main window with its
// model, status line, mode, rebuild and interpreters; its two procedure edits; and
// the dialog's two progress bars.
class SimplifyHost {
 public:
  virtual ~SimplifyHost() = default;
  virtual ProcedureHost& MainWindow() = 0;
  virtual void SetPointProcedureText(const std::string& text) = 0;  // Edit1
  virtual void SetLineProcedureText(const std::string& text) = 0;   // Edit2
  virtual tk::ProgressBar& ScanBar() = 0;                           // 0 .. 200, the outer scan
  virtual tk::ProgressBar& MatchBar() = 0;                          // 0 .. 100, where a merge or removal happens
};

// Merges the similar points, then removes the homogeneous segments. The result is that
// of comparing every pair in ascending order and applying each deletion through the
// interpreters at once ("deletepoint(j)" in Edit1, "deleteline(b)" in Edit2), segment
// ends that named a merged point by its decimal text being renamed first; but it costs
// about one pass over the lists and, in interpretative mode, two rebuilds. A stored
// number that is no whole number ends the run with one ConvertError, where the
// deletion-by-deletion run would end.
void SimplifyProject(SimplifyHost& host);
