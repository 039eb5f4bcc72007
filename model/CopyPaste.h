#pragma once
// Points and segments as the text of procedures, one a line, "NewPoint(X,Y,Z,colour)"
// and "NewLine(A,B,colour)", the segments' ends being the points' places in the text
// counted from 0: the clipboard's form of a selection, and what a paste reads.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/Model.h"

// The text of the points given, in their order, and of the segments given between
// them. The points must be in use and every segment's ends among them. A number that
// is no whole number in an item raises ConvertError before anything is written.
std::string CopyText(const WireModel& model, std::span<const int> points, std::span<const int> lines);

// A text read for pasting: the parameter texts as the interpreters store them (lower
// case, without blanks), and each segment's ends as places among the text's points.
struct PastedItems {
  struct Point {
    std::string x, y, z, color;
  };
  struct Line {
    int first = 0, second = 0;
    std::string color;
  };
  std::vector<Point> points;
  std::vector<Line> lines;
};

// Why a text cannot be pasted: the line that fails, counted from 1, with its reason,
// or line 0 for the text as a whole.
struct PasteRefusal {
  int line = 0;
  std::string reason;
  // The message box's text.
  std::string Message() const;
};

// Reads every line of the text as a NewPoint or a NewLine procedure, with the checks
// and messages of the interpreters; empty lines and blanks are passed over, and a
// line may end in CR LF. A segment's ends must name points of the text. The room is
// what the lists have left: a text with more points or segments is refused with the
// message of the limit.
std::optional<PasteRefusal> ReadPastedText(std::string_view text, int pointRoom, int lineRoom, PastedItems& items);

// Appends the points after the end of the point list and the segments after the end
// of the line list, their ends on the points' new numbers; the room was checked.
// Returns the number of the first new point and of the first new segment.
struct FirstNumbers {
  int point = 0, line = 0;
};
FirstNumbers AppendPasted(WireModel& model, const PastedItems& items);
