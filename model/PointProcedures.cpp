#include <span>
#include <string>

#include "model/IntConv.h"
#include "model/ItemReader.h"
#include "model/ItemText.h"
#include "model/ProcedureText.h"
#include "model/Procedures.h"

namespace {

enum PointProcedure { kNewPoint, kNewNumericPoint, kDeletePoint, kEditPoint };

using Check = ParameterCheck;
constexpr Check kNewPointChecks[] = {
    {Check::kWholeNumber, "Ошибка06: неверная запись первого параметра в процедуре NewPoint"},
    {Check::kWholeNumber, "Ошибка06: неверная запись второго параметра в процедуре NewPoint"},
    {Check::kWholeNumber, "Ошибка06: неверная запись третьего параметра в процедуре NewPoint"},
    {Check::kColorName, "Ошибка06: неверная запись четвёртого параметра в процедуре NewPoint"},
};
constexpr Check kNewNumericPointChecks[] = {
    {Check::kWholeNumber, "Ошибка07: неверная запись первого параметра в процедуре NewNumericPoint"},
    {Check::kWholeNumber, "Ошибка07: неверная запись второго параметра в процедуре NewNumericPoint"},
    {Check::kWholeNumber, "Ошибка07: неверная запись третьего параметра в процедуре NewNumericPoint"},
    {Check::kWholeNumber, "Ошибка07: неверная запись четвёртого параметра в процедуре NewNumericPoint"},
    {Check::kColorName, "Ошибка07: неверная запись пятого параметра в процедуре NewNumericPoint"},
};
constexpr Check kDeletePointChecks[] = {
    {Check::kWholeNumber, "Ошибка08: неверная запись единственного параметра в процедуре DeletePoint"},
};
constexpr Check kEditPointChecks[] = {
    {Check::kWholeNumber, "Ошибка09: неверная запись первого параметра в процедуре EditPoint"},
    {Check::kWholeNumber, "Ошибка09: неверная запись второго параметра в процедуре EditPoint"},
    {Check::kWholeNumber, "Ошибка09: неверная запись третьего параметра в процедуре EditPoint"},
    {Check::kWholeNumber, "Ошибка09: неверная запись четвёртого параметра в процедуре EditPoint"},
    {Check::kColorName, "Ошибка09: неверная запись пятого параметра в процедуре EditPoint"},
};

// In the order in which the names are looked for: "newpoint" before the others.
constexpr ProcedureSyntax kPointLanguage[] = {
    {"newpoint", kNewPointChecks},
    {"newnumericpoint", kNewNumericPointChecks},
    {"deletepoint", kDeletePointChecks},
    {"editpoint", kEditPointChecks},
};

}  // namespace

const ProcedureSyntax kNewPointSyntax = kPointLanguage[kNewPoint];

namespace {

constexpr const char* kIndexBeyondCount =
    "Ошибка13: превышение индекса (процедура NewNumericPoint служит для создания точек, вместо удалённых)";

// Removes point `number` and every line whose P1 or P2 names it by value. A stored P1
// or P2 that is no whole number ends the procedure with a conversion error; what was
// removed before stays removed.
// The values are those kept beside the list; the text of an item that holds no
// whole number is read again to fail where it fails.
void DeletePointAndItsLines(WireModel& model, int number) {
  model.PointUsed.Set(number, false);
  model.PointList.Set(number, std::string());
  const std::span<const KeptLine> lines = model.keptLines.Entries();
  for (int j = 0; j < model.LineList.Count(); ++j) {
    const KeptLine& line = lines[static_cast<std::size_t>(j)];
    if (line.reading == ItemReading::Empty) continue;
    if (line.reading == ItemReading::NoNumber) ReadLineNumbers(model.LineList.Text(j));  // raises its ConvertError
    if (line.p1 != number && line.p2 != number) continue;
    model.LineUsed.Set(j, false);
    model.LineList.Set(j, std::string());
  }
}

// The checks of the point number and the change itself; returns the failure message,
// or nullptr once the model has been changed.
const char* ApplyParsed(WireModel& model, const ParsedProcedure& parsed) {
  const auto& p = parsed.parameters;
  switch (parsed.procedure) {
    case kNewPoint: {
      const int number = model.PointUsed.LowestFree();
      if (number == kNumberCount) return kTooManyPoints;
      model.PointList.Set(number, PointItemText(number, p[0], p[1], p[2], p[3]));
      model.PointUsed.Set(number, true);
      return nullptr;
    }
    case kNewNumericPoint: {
      const std::int32_t number = StrToInt(p[0]);
      if (model.PointUsed.Get(number)) return kCreatingExisting;
      // Only a free number below the count can be refilled; numbers beyond the
      // flag table are refused here as well.
      if (number < 0 || number > kMaxNumber || number >= model.PointList.Count()) return kIndexBeyondCount;
      model.PointList.Set(number, PointItemText(number, p[1], p[2], p[3], p[4]));
      model.PointUsed.Set(number, true);
      return nullptr;
    }
    case kDeletePoint: {
      const std::int32_t number = StrToInt(p[0]);
      if (!model.PointUsed.Get(number)) return kDeletingMissing;
      DeletePointAndItsLines(model, number);
      return nullptr;
    }
    default: {  // kEditPoint
      const std::int32_t number = StrToInt(p[0]);
      if (!model.PointUsed.Get(number)) return kEditingMissing;
      model.PointList.Set(number, PointItemText(number, p[1], p[2], p[3], p[4]));
      return nullptr;
    }
  }
}

}  // namespace

void ApplyPointProcedure(ProcedureHost& host) {
  RunProcedure(host, host.PointProcedureText(), kPointLanguage, ApplyParsed);
}
