/*
 * Sends the command line either to a command or to the window. When the first argument is a
 * command's name, the rest goes through ParseCommand and on to the command's run; otherwise the
 * whole line is parsed as the window's own. Usage and help are built from the same Command entries
 * that the parser uses, and go to standard output with success. Faults go to standard error and
 * end with kExitUsage.
 */
#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <algorithm>
#include <iostream>

#include "app/CommandArgs.h"
#include "app/QtModules.h"
#include "project/WholeFile.h"

namespace {

constexpr std::string_view kProgram = "orvanta";

// A text's width in characters: UTF-8 continuation bytes take no column.
std::size_t Width(std::string_view text) {
  // Continuation bytes have 10 as their top two bits. "ФАЙЛ" is eight bytes but four columns wide.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Rows of two columns, the second one starting after the widest first.
void PrintColumns(std::ostream& out, const std::vector<std::pair<std::string, std::string>>& rows) {
  // The widest left text is found first, so the unsigned subtraction below cannot go under zero.
  // Beside "-o ВЫХОД.obj" (12 columns), "-h, --help" (10) gets 12 + 2 - 10 = 4 spaces.
  std::size_t widest = 0;
  for (const auto& [left, right] : rows) widest = std::max(widest, Width(left));
  for (const auto& [left, right] : rows) {
    out << "  " << left;
    if (!right.empty()) out << std::string(widest + 2 - Width(left), ' ') << right;
    out << "\n";
  }
}

// Optional parts appear only when the command has them: the export command gives "export ФАЙЛ -o
// ВЫХОД.obj" after the program's name, with no mark for options.
std::string Synopsis(const Command& command) {
  std::string line = std::string(kProgram) + " " + std::string(command.name) + " " + std::string(command.input);
  if (!command.output.empty()) line += " -o " + std::string(command.output);
  if (!command.options.empty()) line += " [параметры]";
  return line;
}

void PrintUsage(std::ostream& out) {
  std::vector<std::pair<std::string, std::string>> rows = {
      {std::string(kProgram), "окно программы"},
      {std::string(kProgram) + " ФАЙЛ", "окно с открытым проектом ФАЙЛ"},
  };
  // Taken from the command list, so a newly listed command appears here by itself.
  for (const Command& command : Commands()) rows.emplace_back(Synopsis(command), command.summary);
  rows.emplace_back(std::string(kProgram) + " --help | --version", "эта справка | версия программы");
  out << "Использование:\n";
  PrintColumns(out, rows);
  out << "Параметры команды: " << kProgram << " КОМАНДА --help\n";
}

void PrintCommandHelp(std::ostream& out, const Command& command) {
  // The summary as a sentence of its own.
  QString summary = ArgumentText(command.summary);
  // Done on QString because a Cyrillic letter is two bytes in UTF-8 and cannot be raised byte by
  // byte. The summary must not be empty.
  summary[0] = summary[0].toUpper();
  out << "Использование: " << Synopsis(command) << "\n" << summary.toStdString() << ".\n\nПараметры:\n";
  std::vector<std::pair<std::string, std::string>> rows;
  if (!command.output.empty()) rows.emplace_back("-o " + std::string(command.output), "файл, который будет записан");
  for (const CommandOption& option : command.options) {
    std::string left = "--" + std::string(option.name);
    if (!option.value.empty()) left += " " + std::string(option.value);
    rows.emplace_back(left, option.description);
  }
  rows.emplace_back("-h, --help", "эта справка");
  PrintColumns(out, rows);
}

// Returns the exit status so that callers can hand it straight back.
int Fault(const std::string& message, const std::string& help) {
  std::cerr << kProgram << ": " << message << "\n"
            << "Справка: " << help << "\n";
  return kExitUsage;
}

// The command runs only when its arguments were accepted, and its own result becomes the exit
// status.
int RunCommand(const Command& command, const std::vector<std::string>& args) {
  const ParsedCommand parsed = ParseCommand(command, args);
  switch (parsed.outcome) {
    case ParsedCommand::Outcome::Help:
      PrintCommandHelp(std::cout, command);
      return kExitSuccess;
    case ParsedCommand::Outcome::Fault:
      return UsageError(command, parsed.fault);
    case ParsedCommand::Outcome::Arguments:
      break;
  }
  return command.run(parsed.args);
}

}  // namespace

// Commands also call this from their run, for faults that the parser cannot see, such as an output
// name with the wrong extension.
int UsageError(const Command& command, const std::string& message) {
  return Fault(message, std::string(kProgram) + " " + std::string(command.name) + " --help");
}

int RunCommandLine(int argc, char* argv[]) {
  // Comes before the dispatch, so it applies to the commands and the window alike.
  FailWritesAtTheFileSizeLimit();
  const std::vector<std::string> args(argv + 1, argv + argc);
  // Only an exact match of the first argument names a command. A project file called "export" can
  // still be opened as "./export" or after "--".
  if (!args.empty())
    for (const Command& command : Commands())
      if (args.front() == command.name) return RunCommand(command, std::vector<std::string>(args.begin() + 1, args.end()));

  // The window: at most one project file, "--" before a name that begins with "-".
  QCommandLineParser parser;
  parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
  parser.addOption(QCommandLineOption(QStringLiteral("version")));
  // None of the window's options takes a value, so "--version=1" is reported as a switch given
  // one.
  const std::string fault = ParseArguments(parser, args, [](const QString&) { return false; });
  const std::string help = std::string(kProgram) + " --help";
  if (!fault.empty()) return Fault(fault, help);
  if (parser.isSet(QStringLiteral("help"))) {
    PrintUsage(std::cout);
    return kExitSuccess;
  }
  if (parser.isSet(QStringLiteral("version"))) {
    std::cout << "Orvanta " << ORVANTA_VERSION << "\n";
    return kExitSuccess;
  }
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) return Fault("укажите один файл проекта", help);
  // An empty name stands for no file; a given one is turned back into its original bytes.
  return RunWindow(argc, argv, files.isEmpty() ? std::string() : ArgumentBytes(files.first()));
}
