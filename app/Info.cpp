// orvanta info FILE: what "Сведения о модели" shows of a project, one line each, on
// standard output.
#include <iostream>
#include <string>

#include "app/CommandArgs.h"
#include "app/Commands.h"
#include "app/CommandProject.h"
#include "geometry/ModelSummary.h"

namespace {

int RunInfo(const CommandArgs& args) {
  CommandProject program;
  if (!program.Open(args.Input())) return kExitFailure;
  for (const std::string& line : ModelSummaryLines(program.Model())) std::cout << line << "\n";
  return kExitSuccess;
}

}  // namespace

const Command& InfoCommand() {
  static const Command command = {
      .name = "info",
      .input = "ФАЙЛ",
      .output = "",
      .summary = "что содержит модель проекта ФАЙЛ",
      .options = {},
      .run = RunInfo,
      .argumentsFault = "укажите один файл проекта",
  };
  return command;
}
