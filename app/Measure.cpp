// orvanta measure FILE A B [C [D]]: what the measurement window shows for the points
// A to D of a project, one line each, on standard output.
#include <array>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandArgs.h"
#include "app/Commands.h"
#include "app/CommandProject.h"
#include "geometry/Measurements.h"

namespace {

int RunMeasure(const CommandArgs& args) {
  const std::vector<std::string>& given = args.Arguments();
  std::array<std::string, kMeasuredPoints> points;
  for (std::size_t i = 1; i < given.size(); ++i) points[i - 1] = given[i];

  CommandProject program;
  if (!program.Open(args.Input())) return kExitFailure;
  const WireModel& model = program.Model();
  for (const std::string& line : MeasurementLines(model, points)) std::cout << line << "\n";
  // A number that names no point is a measurement that could not be made.
  bool all = true;
  for (std::size_t i = 0; i + 1 < given.size(); ++i) {
    if (NamedPoint(model, points[i])) continue;
    CommandProject::Say(args.Input(), std::string("Точка ") + kPointLetters[i] + ": нет такой точки");
    all = false;
  }
  return all ? kExitSuccess : kExitFailure;
}

}  // namespace

const Command& MeasureCommand() {
  static const Command command = {
      .name = "measure",
      .input = "ФАЙЛ A B [C [D]]",
      .output = "",
      .summary = "расстояния и углы между точками A .. D проекта ФАЙЛ",
      .options = {},
      .run = RunMeasure,
      .fewestArguments = 3,
      .mostArguments = 1 + kMeasuredPoints,
      .argumentsFault = "укажите файл проекта и от двух до четырёх номеров точек",
      // A point's text may begin with "-".
      .optionsBeforeTheFile = true,
  };
  return command;
}
