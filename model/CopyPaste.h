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

// A text read for pasting: the item texts of its points and segments as they are
// appended after the ends of the lists, with the parameter texts as the interpreters
// store them (lower case, without blanks) and each segment's ends on the new numbers
// of the points it names.
struct PastedItems {
  int firstPoint = 0, firstLine = 0;
  std::vector<std::string> points, lines;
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
// line may end in CR LF. A segment's ends are places among the text's points, counted
// from 0, and must name one of them. The items are numbered from the counts the lists
// have: a text with more points or segments than the numbers left is refused with
// the message of the limit.
std::optional<PasteRefusal> ReadPastedText(std::string_view text, int pointCount, int lineCount, PastedItems& items);

// Appends the items read for this model as it still is after the ends of its lists.
void AppendPasted(WireModel& model, PastedItems&& items);
