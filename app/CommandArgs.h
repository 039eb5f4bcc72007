#pragma once
// The arguments of a command that reads one file and writes another:
// "INPUT -o OUTPUT" with the options the command allows, in any order; "--" ends
// the options, so that a file whose name begins with "-" can be given.
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct CommandArgs {
  std::string input;
  std::string output;
  std::optional<std::string> scale;  // --scale S
  bool force = false;                // --force
};

// The value after an option, or nothing when the arguments end there.
using OptionValue = std::function<std::optional<std::string>()>;

struct CommandOptions {
  bool scale = false;
  bool force = false;
  // The command's options of its own: takes one, with its value from `value` when
  // it has one, and returns an empty text, or the fault to say.
  std::function<std::string(const std::string& option, const OptionValue& value)> more;
};

// The arguments taken apart; nothing, the fault said by UsageError, when they are wrong.
std::optional<CommandArgs> ParseCommandArgs(const std::vector<std::string>& args, CommandOptions allowed);

// Whether the two names are the same file: the same existing file, or the same
// whole path for files not there yet.
bool SameFile(const std::string& a, const std::string& b);
