#include "app/CommandLine.h"

// Each command lives in a file of its own.
int RunRender(const std::vector<std::string>& args);
int RunExport(const std::vector<std::string>& args);
int RunImport(const std::vector<std::string>& args);
int RunRecord(const std::vector<std::string>& args);
int RunMeasure(const std::vector<std::string>& args);
int RunInfo(const std::vector<std::string>& args);

// The commands, in the order --help lists them.
const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"render",
       "render FILE -o OUT.png|OUT.svg [--scale S | --fit] [--depth-cue] [--stereo]\n"
       "                                                       "
       "the picture of FILE as the window shows it",
       RunRender},
      {"export",
       "export FILE -o OUT.obj                       "
       "the model of FILE as Wavefront OBJ, with OUT.mtl beside it",
       RunExport},
      {"import",
       "import IN.obj -o FILE [--scale S] [--force]  "
       "a new project FILE of the points and lines of IN.obj",
       RunImport},
      {"record",
       "record FILE -o OUT.gif [--frames N] [--interval MS] [--size WxH]\n"
       "                 [--origin-steps X,Y,Z] [--pivot X,Y,Z] [--pivot-steps X,Y,Z]\n"
       "                 [--centre X,Y] [--distance D | --parallel] [--title TEXT]\n"
       "                 [--legend] [--no-points] [--no-lines]\n"
       "                                                       "
       "the demonstration of FILE as an animated GIF",
       RunRecord},
      {"measure",
       "measure FILE A B [C [D]]                     "
       "the distances and angles between the points A .. D of FILE",
       RunMeasure},
      {"info",
       "info FILE                                    "
       "what the model of FILE holds",
       RunInfo},
  };
  return commands;
}
