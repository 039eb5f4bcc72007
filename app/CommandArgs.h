#pragma once
// Taking a command line apart: Qt's parser, one for each command, with the names of
// files kept as the system's bytes on their way through it.
#include <QString>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"

class QCommandLineParser;

// An argument as text for Qt's parser, and back, byte for byte. A byte that is no
// part of a UTF-8 character travels as one of U+DC80 .. U+DCFF, which no UTF-8 text
// gives.
QString ArgumentText(std::string_view bytes);
std::string ArgumentBytes(const QString& text);

// Parses the arguments (without the program's name) with `parser`, whose options
// are in place; `takesValue` tells whether an option named without its dashes takes
// a value. Returns the usage fault, or an empty text.
std::string ParseArguments(QCommandLineParser& parser, const std::vector<std::string>& args,
                           const std::function<bool(const QString&)>& takesValue);

struct ParsedCommand {
  enum class Outcome { Arguments, Help, Fault };
  Outcome outcome = Outcome::Fault;
  CommandArgs args;
  std::string fault;
};
// The command's arguments as its own parser takes them: its input, -o with the
// output when it writes one, its options each at most once, and -h or --help.
ParsedCommand ParseCommand(const Command& command, const std::vector<std::string>& args);

// Whether the two names are the same file: the same existing file, or the same
// whole path for files not there yet.
bool SameFile(const std::string& a, const std::string& b);
