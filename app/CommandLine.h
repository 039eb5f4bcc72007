#pragma once
// The program's command line: the window, with or without a project to open, and
// the commands that work on files without a display. Its usage, help and faults are
// Russian, as everything the program says.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum ExitStatus : int {
  kExitSuccess = 0,
  kExitFailure = 1,  // the command ran and failed; the reason is on standard error
  kExitUsage = 2,    // the command line itself is wrong
};

// An option of a command: "--scale S" takes a value, "--force" is a switch.
struct CommandOption {
  std::string_view name;         // without its dashes: "scale"
  std::string_view value;        // the value's name in the usage ("S"); empty for a switch
  std::string_view description;  // for the command's --help
};

class CommandArgs;

// A command named by the first argument. It reads one file, INPUT, perhaps with more
// arguments after it, and writes another, the value of -o, with its options in any
// order; "--" ends the options, so that a file whose name begins with "-" can be given.
struct Command {
  std::string_view name;     // "render"
  std::string_view input;    // its arguments in the usage: "ФАЙЛ", "ФАЙЛ A B [C [D]]"
  std::string_view output;   // the file it writes after -o: "ВЫХОД.png|ВЫХОД.svg"; empty when it writes none
  std::string_view summary;  // what it does, for --help
  std::vector<CommandOption> options;
  int (*run)(const CommandArgs& args);
  // How many arguments it takes, and what is said when another number is given.
  std::size_t fewestArguments = 1, mostArguments = 1;
  std::string_view argumentsFault = "укажите один файл для чтения";
  // Whether everything after the file is an argument, also what begins with "-".
  bool optionsBeforeTheFile = false;
};

// The arguments of a command as its parser took them. Names and values are the
// system's bytes, exactly as they were given.
class CommandArgs {
 public:
  // The file it reads: its first argument.
  const std::string& Input() const { return arguments_.front(); }
  const std::vector<std::string>& Arguments() const { return arguments_; }
  const std::string& Output() const { return output_; }
  // Whether the option (named without its dashes) was given.
  bool Has(std::string_view option) const;
  // Its value; nothing when it was not given.
  std::optional<std::string> Value(std::string_view option) const;

 private:
  friend struct CommandParser;
  std::vector<std::string> arguments_;
  std::string output_;
  std::vector<std::pair<std::string, std::string>> given_;  // each option once, with its value
};

// The commands besides the window, in the order --help lists them.
const std::vector<Command>& Commands();

int RunCommandLine(int argc, char* argv[]);

// For the commands: a fault of their command line, said on standard error with where
// to find the command's usage. Returns kExitUsage.
int UsageError(const Command& command, const std::string& message);
