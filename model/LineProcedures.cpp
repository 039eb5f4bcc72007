/*
 * Carries out the procedures that add, delete and edit lines. A table pairs each name with one
 * check and error message per parameter, and RunProcedure gets it together with the host's text
 * and ApplyParsed. That function tests that the numbers named are in use, then changes the line
 * list and, where a line comes or goes, its in-use flag; if a test fails it returns a message
 * before changing anything.
 */
#include <string>

#include "model/IntConv.h"
#include "model/ItemText.h"
#include "model/ProcedureText.h"
#include "model/Procedures.h"

namespace {

// The values are positions in kLineLanguage, so both must keep the same order: kEditLine is 2 and
// its row is the third.
enum LineProcedure { kNewLine, kDeleteLine, kEditLine };

using Check = ParameterCheck;
constexpr Check kNewLineChecks[] = {
    {Check::kWholeNumber, "Ошибка14: неверная запись первого параметра в процедуре NewLine"},
    {Check::kWholeNumber, "Ошибка14: неверная запись второго параметра в процедуре NewLine"},
    {Check::kColorName, "Ошибка14: неверная запись третьего параметра в процедуре NewLine"},
};
constexpr Check kDeleteLineChecks[] = {
    {Check::kWholeNumber, "Ошибка15: неверная запись единственного параметра в процедуре DeleteLine"},
};
constexpr Check kEditLineChecks[] = {
    {Check::kWholeNumber, "Ошибка16: неверная запись первого параметра в процедуре EditLine"},
    {Check::kWholeNumber, "Ошибка16: неверная запись второго параметра в процедуре EditLine"},
    {Check::kWholeNumber, "Ошибка16: неверная запись третьего параметра в процедуре EditLine"},
    {Check::kColorName, "Ошибка16: неверная запись четвёртого параметра в процедуре EditLine"},
};

// In the order in which the names are looked for.
constexpr ProcedureSyntax kLineLanguage[] = {
    {"newline", kNewLineChecks},
    {"deleteline", kDeleteLineChecks},
    {"editline", kEditLineChecks},
};

// Names the parameter, not the end of the line: EditLine's third parameter is the line's second
// point.
constexpr const char* kMissingThirdPoint = "Ошибка17 : точка, указанная в третьем параметре, не существует";

}  // namespace

const ProcedureSyntax kNewLineSyntax = kLineLanguage[kNewLine];

namespace {

// The existence checks and the change itself; returns the failure message, or
// nullptr once the model has been changed.
const char* ApplyParsed(WireModel& model, const ParsedProcedure& parsed) {
  const auto& p = parsed.parameters;
  switch (parsed.procedure) {
    case kNewLine: {
      if (!model.PointUsed.Get(StrToInt(p[0]))) return kMissingFirstPoint;
      if (!model.PointUsed.Get(StrToInt(p[1]))) return kMissingSecondPoint;
      const int number = model.LineUsed.LowestFree();
      if (number == kNumberCount) return kTooManyLines;
      model.LineList.Set(number, LineItemText(number, p[0], p[1], p[2]));
      model.LineUsed.Set(number, true);
      return nullptr;
    }
    case kDeleteLine: {
      const std::int32_t number = StrToInt(p[0]);
      if (!model.LineUsed.Get(number)) return kDeletingMissing;
      model.LineUsed.Set(number, false);
      // The item is emptied, not removed, so that later items keep an index equal to their number.
      model.LineList.Set(number, std::string());
      return nullptr;
    }
    default: {  // kEditLine
      const std::int32_t number = StrToInt(p[0]);
      if (!model.LineUsed.Get(number)) return kEditingMissing;
      if (!model.PointUsed.Get(StrToInt(p[1]))) return kMissingSecondPoint;
      if (!model.PointUsed.Get(StrToInt(p[2]))) return kMissingThirdPoint;
      // The line keeps its number and its flag, so only the text changes.
      model.LineList.Set(number, LineItemText(number, p[1], p[2], p[3]));
      return nullptr;
    }
  }
}

}  // namespace

void ApplyLineProcedure(ProcedureHost& host) {
  RunProcedure(host, host.LineProcedureText(), kLineLanguage, ApplyParsed);
}
