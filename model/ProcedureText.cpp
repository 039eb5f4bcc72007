/*
 * Takes a typed procedure from raw text to a changed model and an answer in the status line.
 * RunProcedure normalises the text, has ParseProcedure check and split it, and passes the result
 * to the interpreter's own apply function. The first failure message ends the run, so the apply
 * function sees nothing but procedures that passed the format checks. The parsed parameters are
 * views, which ties them to the life of the normalised text.
 */
#include "model/ProcedureText.h"

#include <algorithm>

#include "model/Colors.h"
#include "model/IntConv.h"

std::string NormalizeProcedureText(std::string_view text) {
  std::string normalized;
  NormalizeProcedureText(text, normalized);
  return normalized;
}

// `text` must not view `normalized`, which is emptied before the reading starts. Bytes outside
// ASCII pass through unchanged.
void NormalizeProcedureText(std::string_view text, std::string& normalized) {
  normalized.clear();
  normalized.reserve(text.size());
  for (const char c : text) {
    // Blanks go even from inside names and numbers: "New Point (1 2" becomes "newpoint(12".
    if (c == ' ') continue;
    normalized.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
  }
}

namespace {

// Separates message 00 from 01: "abc" holds no name at all, while "xnewpoint" holds one in the
// wrong place.
bool ContainsAnyName(std::string_view text, std::span<const ProcedureSyntax> language) {
  return std::any_of(language.begin(), language.end(), [text](const ProcedureSyntax& syntax) {
    return text.find(syntax.name) != std::string_view::npos;
  });
}

bool StartsWithAnyName(std::string_view text, std::span<const ProcedureSyntax> language) {
  return std::any_of(language.begin(), language.end(),
                     [text](const ProcedureSyntax& syntax) { return text.starts_with(syntax.name); });
}

// The first procedure of the language, in table order, whose name occurs anywhere in
// the text. It need not be the name that begins the text.
std::size_t FindProcedure(std::string_view text, std::span<const ProcedureSyntax> language) {
  // The loop has no bound of its own; ContainsAnyName must have found a name first.
  std::size_t i = 0;
  while (text.find(language[i].name) == std::string_view::npos) ++i;
  return i;
}

// Cuts the text between the first "(" and the closing ")" at its commas. Commas that
// stand before the "(" count for the comma check but leave parameters missing here.
void SplitParameters(std::string_view text, std::size_t open, ParsedProcedure& parsed) {
  // Relies on ")" being the last character. In "deletepoint(7)" the bracket is at 11 and the size
  // is 14, so one character is taken from position 12.
  std::string_view rest = text.substr(open + 1, text.size() - open - 2);
  for (std::string_view& parameter : parsed.parameters) {
    const std::size_t comma = rest.find(',');
    parameter = rest.substr(0, comma);
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
}

// Checks run from left to right, so the leftmost bad parameter decides the message. A missing
// parameter is checked as an empty text.
const char* FirstBadParameter(const ParsedProcedure& parsed, std::span<const ParameterCheck> checks) {
  for (std::size_t i = 0; i < checks.size(); ++i) {
    const std::string_view parameter = parsed.parameters[i];
    const bool ok = checks[i].kind == ParameterCheck::kWholeNumber ? IsWholeNumber(parameter)
                                                                   : IsColorName(parameter);
    if (!ok) return checks[i].message;
  }
  return nullptr;
}

}  // namespace

const char* ParseProcedure(std::string_view text, std::span<const ProcedureSyntax> language,
                           ParsedProcedure& parsed) {
  if (!ContainsAnyName(text, language)) return "Ошибка00: процедура записана неверно";
  if (!StartsWithAnyName(text, language)) return "Ошибка01: неверная запись процедуры";
  const std::size_t open = text.find('(');
  const std::size_t close = text.find(')');
  if (open == std::string_view::npos || close == std::string_view::npos)
    return "Ошибка02: скобка отсутствует";

  const std::size_t procedure = FindProcedure(text, language);
  const ProcedureSyntax& syntax = language[procedure];
  // The name found may differ from the one that begins the text: "deletepoint(newpoint)" finds
  // "newpoint" of length 8, but the bracket is at 11, so it fails here.
  if (open != syntax.name.size()) return "Ошибка03: неправильная постановка открывающей скобки";
  const auto commas = static_cast<std::size_t>(std::count(text.begin(), text.end(), ','));
  if (commas + 1 != syntax.parameters.size()) return "Ошибка04: неверная постановка запятых в процедуре";
  // `close` is the first ")", so a second one is refused just like any text after it.
  if (close != text.size() - 1)
    return "Ошибка05: неправильная постановка закрывающей скобки или дополнительная ненужная "
           "запись в конце процедуры";

  // `parsed` is reset after the format checks; an earlier failure leaves its former content in
  // place.
  parsed = ParsedProcedure{};
  parsed.procedure = static_cast<int>(procedure);
  SplitParameters(text, open, parsed);
  return FirstBadParameter(parsed, syntax.parameters);
}

void RunProcedure(ProcedureHost& host, std::string_view typed, std::span<const ProcedureSyntax> language,
                  ApplyParsedProcedure apply) {
  // Has to live until `apply` returns, because the parameters in `parsed` point into it.
  const std::string text = NormalizeProcedureText(typed);
  if (text.empty()) {
    host.SetStatusText("");
    return;
  }
  ParsedProcedure parsed;
  const char* error = ParseProcedure(text, language, parsed);
  if (!error) error = apply(host.Model(), parsed);
  if (error) {
    host.SetStatusText(error);
    return;
  }
  if (host.IsInterpretative()) host.RebuildObject();
  host.SetStatusText(kProcedureAccepted);
}
