#include "app/CommandLine.h"

// Each command lives in a file of its own.
int RunRender(const std::vector<std::string>& args);

// The commands, in the order --help lists them.
const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"render", "render FILE -o OUT.png|OUT.svg   the picture of FILE as the window shows it", RunRender},
  };
  return commands;
}
