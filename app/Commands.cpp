#include "app/CommandLine.h"

// Each command lives in a file of its own and is listed here.
const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {};
  return commands;
}
