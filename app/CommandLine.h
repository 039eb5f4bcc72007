#pragma once
#include <string>
#include <vector>

// The program's command line: the window, with or without a project to open,
// and the commands that work on project files without a display.

enum ExitStatus : int {
  kExitSuccess = 0,
  kExitFailure = 1,  // the command ran and failed; the reason is on standard error
  kExitUsage = 2,    // the command line itself is wrong
};

// A command named by the first argument; it gets the arguments after its name.
struct Command {
  const char* name;
  const char* synopsis;  // the usage line after "orvanta "
  int (*run)(const std::vector<std::string>& args);
};

// The commands besides the window, in the order --help lists them.
const std::vector<Command>& Commands();

// Starts the window; `file`, when not empty, is opened as "Открыть..." would.
int RunWindow(int& argc, char* argv[], const std::string& file);

int RunCommandLine(int argc, char* argv[]);

// For the commands: a usage fault, said on standard error with a pointer to --help.
int UsageError(const std::string& message);
