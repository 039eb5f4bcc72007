// orvanta info FILE: what "Сведения о модели" shows of a project, one line each, on
// standard output.
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessProgram.h"
#include "geometry/ModelSummary.h"
#include "ui/BaseM.h"

int RunInfo(const std::vector<std::string>& args) {
  // "--" may stand before a file whose name begins with "-".
  const std::size_t first = !args.empty() && args[0] == "--" ? 1 : 0;
  if (args.size() != first + 1) return UsageError("give one project file");
  const std::string& file = args[first];
  HeadlessProgram program;
  if (!program.Open(file)) return kExitFailure;
  for (const std::string& line : ModelSummaryLines(program.MainForm().model)) std::cout << line << "\n";
  return kExitSuccess;
}
