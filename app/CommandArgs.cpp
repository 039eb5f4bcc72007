/*
 * Turns a command's argument list into one input, one output and the options it allows, and tells
 * whether two names mean one file. Parsing is a single pass from left to right that stops at the
 * first fault, said through UsageError. That both files were given is checked after the pass.
 */
#include "app/CommandArgs.h"

#include <filesystem>

#include "app/CommandLine.h"

namespace {

std::optional<CommandArgs> Fail(const std::string& message) {
  UsageError(message);
  return std::nullopt;
}

}  // namespace

std::optional<CommandArgs> ParseCommandArgs(const std::vector<std::string>& args, CommandOptions allowed) {
  CommandArgs result;
  std::vector<std::string> files;
  bool output = false;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Moves i onto the value, so the loop does not take it for a file. The value may begin with a
    // dash: "-o --force" names the output "--force".
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) return std::nullopt;
      return args[++i];
    };
    if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
      files.push_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "-o") {
      std::optional<std::string> name = value();
      if (!name || name->empty()) return Fail("-o needs the name of the file to write");
      if (output) return Fail("-o is given twice");
      result.output = *name;
      output = true;
    } else if (arg == "--scale" && allowed.scale) {
      result.scale = value();
      if (!result.scale) return Fail("--scale needs a number");
    } else if (arg == "--force" && allowed.force) {
      result.force = true;
    } else if (allowed.more) {
      // Asked last, so a command's own options cannot take over -o or an allowed --scale.
      const std::string fault = allowed.more(arg, value);
      if (!fault.empty()) return Fail(fault);
    } else {
      return Fail("unknown option " + arg);
    }
  }
  if (files.size() != 1) return Fail("give one file to read");
  if (!output) return Fail("give the file to write with -o");
  result.input = files.front();
  return result;
}

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  // Matches links to one file, but not files that do not exist yet; those are compared by path
  // below.
  if (std::filesystem::equivalent(a, b, error)) return true;
  const std::filesystem::path wholeA = std::filesystem::weakly_canonical(a, error);
  if (error) return false;
  const std::filesystem::path wholeB = std::filesystem::weakly_canonical(b, error);
  return !error && wholeA == wholeB;
}
