// orvanta measure FILE A B [C [D]]: what the measurement window shows for the points
// A to D of a project, one line each, on standard output.
#include <array>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessProgram.h"
#include "geometry/Measurements.h"
#include "ui/BaseM.h"

int RunMeasure(const std::vector<std::string>& args) {
  // "--" may stand before a file whose name begins with "-".
  const std::size_t first = !args.empty() && args[0] == "--" ? 1 : 0;
  const std::size_t given = args.size() - first;
  if (given < 3 || given > 1 + kMeasuredPoints) return UsageError("give the project file and two to four point numbers");
  const std::string& file = args[first];
  std::array<std::string, kMeasuredPoints> points;
  for (std::size_t i = 1; i < given; ++i) points[i - 1] = args[first + i];

  HeadlessProgram program;
  if (!program.Open(file)) return kExitFailure;
  const WireModel& model = program.MainForm().model;
  for (const std::string& line : MeasurementLines(model, points)) std::cout << line << "\n";
  // A number that names no point is a measurement that could not be made.
  bool all = true;
  for (std::size_t i = 0; i + 1 < given; ++i) {
    if (NamedPoint(model, points[i])) continue;
    HeadlessProgram::Say(file, std::string("Точка ") + kPointLetters[i] + ": нет такой точки");
    all = false;
  }
  return all ? kExitSuccess : kExitFailure;
}
