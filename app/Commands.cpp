#include "app/Commands.h"

// The commands, in the order --help lists them. A new command is a file of its own
// defining its Command, declared in Commands.h and named here.
const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {RenderCommand(), ExportCommand(),  ImportCommand(),
                                                RecordCommand(), MeasureCommand(), InfoCommand()};
  return commands;
}
