/*
 * Turns the byte strings of a command line into a checked ParsedCommand. Arguments pass through
 * ArgumentText on their way into Qt's parser, and ArgumentBytes undoes that for file names, values
 * and quoted options on the way out. ParseArguments runs a parser whose options are already in
 * place and words the usage faults; CommandParser builds such a parser from a Command, then checks
 * the number of arguments and the output before filling CommandArgs. SameFile stands apart and
 * compares two names through the file system.
 */
#include "app/CommandArgs.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <filesystem>

namespace {

// An escape is 0xDC00 plus the byte. Bytes below 0x80 are characters by themselves, so escapes
// begin at 0xDC80.
constexpr char16_t kFirstEscape = 0xDC80;
constexpr char16_t kLastEscape = 0xDCFF;

// The end of the bytes counts as no continuation, so a character cut short gets length 0 instead
// of being read past the end.
bool Continues(std::string_view bytes, std::size_t at, unsigned char low = 0x80, unsigned char high = 0xBF) {
  if (at >= bytes.size()) return false;
  const auto byte = static_cast<unsigned char>(bytes[at]);
  return byte >= low && byte <= high;
}

// The length of the UTF-8 character that begins the bytes; 0 when they begin none.
std::size_t CharacterLength(std::string_view bytes) {
  // The bytes must not be empty; ArgumentText calls this only while some are left.
  const auto first = static_cast<unsigned char>(bytes[0]);
  if (first < 0x80) return 1;
  // 0xC0 and 0xC1 are left out, as they could begin only overlong forms; they fall through to 0.
  if (first >= 0xC2 && first <= 0xDF) return Continues(bytes, 1) ? 2 : 0;
  if (first >= 0xE0 && first <= 0xEF) {
    // No overlong forms and no surrogates.
    const unsigned char low = first == 0xE0 ? 0xA0 : 0x80, high = first == 0xED ? 0x9F : 0xBF;
    return Continues(bytes, 1, low, high) && Continues(bytes, 2) ? 3 : 0;
  }
  if (first >= 0xF0 && first <= 0xF4) {
    // After 0xF0 a second byte below 0x90 would be overlong; after 0xF4 one above 0x8F would pass
    // U+10FFFF.
    const unsigned char low = first == 0xF0 ? 0x90 : 0x80, high = first == 0xF4 ? 0x8F : 0xBF;
    return Continues(bytes, 1, low, high) && Continues(bytes, 2) && Continues(bytes, 3) ? 4 : 0;
  }
  return 0;
}

// An option as it is written: "-o", "--scale".
QString Written(const QString& name) { return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name; }

std::string Utf8(const QString& text) { return text.toStdString(); }

// The option as given among the arguments, up to a "=" and its value; the name with
// dashes when it is not among them.
std::string AsGiven(const std::vector<std::string>& args, const QString& name) {
  // Looks for the argument itself so that a message repeats the dashes the user typed: both
  // "-scale" and "--scale" match the name "scale".
  for (const std::string& arg : args) {
    if (arg == "--") break;
    const QString text = ArgumentText(arg);
    if (!text.startsWith(QLatin1Char('-'))) continue;
    QString bare = text.mid(text.startsWith(QStringLiteral("--")) ? 2 : 1);
    // Without a "=" indexOf gives -1, and left(-1) keeps the whole text; "--scale=2" is cut to
    // "scale".
    bare = bare.left(bare.indexOf(QLatin1Char('=')));
    if (bare == name) return ArgumentBytes(text.left(text.indexOf(QLatin1Char('='))));
  }
  return Utf8(Written(name));
}

}  // namespace

// Collects runs of whole characters and converts each run at once. The bytes 61 FF 62 become "a",
// U+DCFF, "b".
QString ArgumentText(std::string_view bytes) {
  QString text;
  std::size_t run = 0;  // where the bytes not yet converted begin
  std::size_t at = 0;
  const auto flush = [&] {
    const std::string_view valid = bytes.substr(run, at - run);
    text += QString::fromUtf8(valid.data(), static_cast<qsizetype>(valid.size()));
  };
  while (at < bytes.size()) {
    const std::size_t length = CharacterLength(bytes.substr(at));
    if (length > 0) {
      at += length;
      continue;
    }
    // The valid run before the stray byte has to go in first, or the order would change.
    flush();
    text += QChar(static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(bytes[at])));
    // Only one byte is passed over, so a character right after a broken beginning is still found:
    // E2 41 gives U+DCE2 and "A".
    run = ++at;
  }
  flush();
  return text;
}

std::string ArgumentBytes(const QString& text) {
  std::string bytes;
  qsizetype run = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i].unicode();
    // A low surrogate after a high one is the second half of an ordinary character, not an escape.
    // ArgumentText converts whole characters, so its escapes never follow a lone high surrogate.
    const bool escape = unit >= kFirstEscape && unit <= kLastEscape && (i == 0 || !text[i - 1].isHighSurrogate());
    if (!escape) continue;
    bytes += text.mid(run, i - run).toStdString();
    bytes += static_cast<char>(unit - 0xDC00);
    run = i + 1;
  }
  bytes += text.mid(run).toStdString();
  return bytes;
}

// The faults are tried from the most definite to the least: an unknown name, a missing value, an
// unwanted value, then Qt's own text. Repeated options are looked for only once the parse has
// succeeded.
std::string ParseArguments(QCommandLineParser& parser, const std::vector<std::string>& args,
                           const std::function<bool(const QString&)>& takesValue) {
  // "-o" and "--scale" are both long options: "-ofile" is no "-o file".
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  // The parser takes the first text for the program's name and skips it.
  QStringList texts = {QStringLiteral("orvanta")};
  for (const std::string& arg : args) texts.append(ArgumentText(arg));
  if (!parser.parse(texts)) {
    if (!parser.unknownOptionNames().isEmpty())
      return "неизвестный параметр " + AsGiven(args, parser.unknownOptionNames().first());
    // The parser's other faults: an option that takes a value ends the arguments, or
    // a switch is given one ("--legend=1").
    const QString last = texts.last();
    // With "--scale" last the name is "scale" and its value is missing; "--scale=2" gives
    // "scale=2", which names no option.
    const QString lastName = last.mid(last.startsWith(QStringLiteral("--")) ? 2 : 1);
    if (last.startsWith(QLatin1Char('-')) && takesValue(lastName)) return "после " + ArgumentBytes(last) + " нужно значение";
    for (const QString& text : texts) {
      const qsizetype equals = text.indexOf(QLatin1Char('='));
      if (!text.startsWith(QLatin1Char('-')) || equals < 0) continue;
      const QString name = text.left(equals).mid(text.startsWith(QStringLiteral("--")) ? 2 : 1);
      if (!takesValue(name)) return "параметр " + Utf8(Written(name)) + " не принимает значения";
    }
    return Utf8(parser.errorText());
  }
  // The parser lists a name once for each time it was given, in the spelling used, so "-h" with
  // "--help" is no repetition.
  const QStringList given = parser.optionNames();
  for (qsizetype i = 0; i < given.size(); ++i)
    if (given.indexOf(given[i], i + 1) >= 0) return "параметр " + AsGiven(args, given[i]) + " указан дважды";
  return {};
}

// CommandArgs lets only this struct fill its private fields. The outcome starts as Fault, so an
// early return needs to set just the fault's text.
struct CommandParser {
  static ParsedCommand Parse(const Command& command, const std::vector<std::string>& args) {
    ParsedCommand parsed;
    QCommandLineParser parser;
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
    // For a command that writes nothing, "-o" stays unregistered and is reported as an unknown
    // option.
    if (!command.output.empty()) parser.addOption(QCommandLineOption(QStringLiteral("o"), {}, QStringLiteral("o")));
    for (const CommandOption& option : command.options) {
      const QString name = ArgumentText(option.name);
      // A value name is what makes Qt's option take a value; without one it is a switch.
      parser.addOption(option.value.empty() ? QCommandLineOption(name) : QCommandLineOption(name, {}, name));
    }
    // Has to agree with the options registered above, since the wording of a fault rests on it.
    // Help ends at the final false.
    const auto takesValue = [&](const QString& name) {
      if (name == QLatin1String("o")) return !command.output.empty();
      for (const CommandOption& option : command.options)
        if (name == ArgumentText(option.name)) return !option.value.empty();
      return false;
    };
    // In this mode the first argument ends the options, so a later "-5" is an argument and "-o"
    // must come before the file.
    if (command.optionsBeforeTheFile)
      parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    parsed.fault = ParseArguments(parser, args, takesValue);
    if (!parsed.fault.empty()) return parsed;
    // Help is answered before the arguments are counted, so it needs neither a file nor "-o".
    if (parser.isSet(QStringLiteral("help"))) {
      parsed.outcome = ParsedCommand::Outcome::Help;
      return parsed;
    }
    const QStringList arguments = parser.positionalArguments();
    const auto count = static_cast<std::size_t>(arguments.size());
    // Input() takes the front of the arguments, so the lower bound must hold before they are
    // accepted.
    if (count < command.fewestArguments || count > command.mostArguments) {
      parsed.fault = command.argumentsFault;
      return parsed;
    }
    CommandArgs& result = parsed.args;
    for (const QString& argument : arguments) result.arguments_.push_back(ArgumentBytes(argument));
    if (!command.output.empty()) {
      if (!parser.isSet(QStringLiteral("o"))) {
        parsed.fault = "укажите после -o файл для записи";
        return parsed;
      }
      result.output_ = ArgumentBytes(parser.value(QStringLiteral("o")));
      // An option can be set with an empty value, as "-o=" does, so being set is not enough.
      if (result.output_.empty()) {
        parsed.fault = "после -o нужно имя файла для записи";
        return parsed;
      }
    }
    for (const CommandOption& option : command.options) {
      const QString name = ArgumentText(option.name);
      // A switch is kept with an empty value: Has finds it, and Value gives an empty text, not
      // nothing.
      if (parser.isSet(name)) result.given_.emplace_back(option.name, ArgumentBytes(parser.value(name)));
    }
    parsed.outcome = ParsedCommand::Outcome::Arguments;
    return parsed;
  }
};

ParsedCommand ParseCommand(const Command& command, const std::vector<std::string>& args) {
  return CommandParser::Parse(command, args);
}

bool CommandArgs::Has(std::string_view option) const {
  for (const auto& [name, value] : given_)
    if (name == option) return true;
  return false;
}

std::optional<std::string> CommandArgs::Value(std::string_view option) const {
  for (const auto& [name, value] : given_)
    if (name == option) return value;
  return std::nullopt;
}

// equivalent sees through links and different spellings but needs existing files. Otherwise
// weakly_canonical resolves the part of each path that exists and tidies the rest, so "./a.obj"
// equals "a.obj" before the file is made. A path that cannot be resolved counts as different.
bool SameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  if (std::filesystem::equivalent(a, b, error)) return true;
  const std::filesystem::path wholeA = std::filesystem::weakly_canonical(a, error);
  if (error) return false;
  const std::filesystem::path wholeB = std::filesystem::weakly_canonical(b, error);
  return !error && wholeA == wholeB;
}
