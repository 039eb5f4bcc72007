#include "app/CommandLine.h"

// Each command lives in a file of its own.
int RunRender(const std::vector<std::string>& args);
int RunRecord(const std::vector<std::string>& args);

// The commands, in the order --help lists them.
const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"render", "render FILE -o OUT.png|OUT.svg   the picture of FILE as the window shows it", RunRender},
      {"record",
       "record FILE -o OUT.gif [--frames N] [--interval MS] [--size WxH]\n"
       "                 [--origin-steps X,Y,Z] [--pivot X,Y,Z] [--pivot-steps X,Y,Z]\n"
       "                 [--centre X,Y] [--distance D | --parallel] [--title TEXT]\n"
       "                 [--legend] [--no-points] [--no-lines]\n"
       "                          the demonstration of FILE as an animated GIF (72 frames of\n"
       "                          1024 x 768 unless given, the settings view's values besides)",
       RunRecord},
  };
  return commands;
}
