#include "app/CommandLine.h"

#include <cstring>
#include <iostream>

#include "project/WholeFile.h"

namespace {

void PrintUsage(std::ostream& out) {
  out << "Usage:\n"
         "  orvanta                 the window\n"
         "  orvanta FILE            the window, with the project FILE opened\n";
  for (const Command& command : Commands()) out << "  orvanta " << command.synopsis << "\n";
  out << "  orvanta --help | --version\n";
}

}  // namespace

int UsageError(const std::string& message) {
  std::cerr << "orvanta: " << message << "\n"
            << "Try 'orvanta --help'.\n";
  return kExitUsage;
}

int RunCommandLine(int argc, char* argv[]) {
  FailWritesAtTheFileSizeLimit();
  if (argc < 2) return RunWindow(argc, argv, "");
  const std::string first = argv[1];
  if (first == "--help" || first == "-h") {
    PrintUsage(std::cout);
    return kExitSuccess;
  }
  if (first == "--version") {
    std::cout << "Orvanta " << ORVANTA_VERSION << "\n";
    return kExitSuccess;
  }
  for (const Command& command : Commands())
    if (first == command.name) return command.run(std::vector<std::string>(argv + 2, argv + argc));
  // "--" ends the options, so that a project whose name begins with "-" can be given.
  int fileArg = 1;
  if (first == "--") fileArg = 2;
  else if (!first.empty() && first[0] == '-')
    return UsageError("unknown option " + first);
  if (argc != fileArg + 1) return UsageError("give one project file to open");
  return RunWindow(argc, argv, argv[fileArg]);
}
