#include "project/ObjText.h"

#include <charconv>
#include <cmath>

namespace {

bool IsObjBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace

std::string_view TrimmedObjText(std::string_view text) {
  while (!text.empty() && IsObjBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsObjBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool StatementReader::Next() {
  words_.clear();
  joined_.clear();
  if (pos_ >= text_.size()) return false;
  line_ = nextLine_;
  std::string_view statement = PhysicalLine();
  // Continued lines are joined with a blank in place of the backslash; the
  // common statement without one is read in place.
  while (EndsInBackslash(statement) && pos_ < text_.size()) {
    if (joined_.empty()) joined_.assign(statement);
    while (IsObjBlank(joined_.back())) joined_.pop_back();
    joined_.back() = ' ';
    joined_.append(PhysicalLine());
    statement = joined_;
  }
  if (EndsInBackslash(statement))
    statement = TrimmedObjText(statement).substr(0, TrimmedObjText(statement).size() - 1);
  Split(statement);
  return true;
}

std::string_view StatementReader::PhysicalLine() {
  const std::size_t end = text_.find('\n', pos_);
  std::string_view line = end == std::string_view::npos ? text_.substr(pos_) : text_.substr(pos_, end - pos_);
  pos_ = end == std::string_view::npos ? text_.size() : end + 1;
  ++nextLine_;
  while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

bool StatementReader::EndsInBackslash(std::string_view line) {
  line = TrimmedObjText(line);
  return !line.empty() && line.back() == '\\';
}

void StatementReader::Split(std::string_view statement) {
  rest_ = {};
  std::size_t at = 0;
  while (true) {
    while (at < statement.size() && IsObjBlank(statement[at])) ++at;
    if (at >= statement.size() || statement[at] == '#') break;
    const std::size_t start = at;
    while (at < statement.size() && !IsObjBlank(statement[at])) ++at;
    words_.push_back(statement.substr(start, at - start));
    if (words_.size() == 1) rest_ = statement.substr(at);
  }
  // A comment after a name ends it.
  const std::size_t comment = rest_.find(" #");
  if (comment != std::string_view::npos) rest_ = rest_.substr(0, comment);
  rest_ = TrimmedObjText(rest_);
}

std::optional<double> ReadObjNumber(std::string_view word) {
  if (word.size() > 1 && word[0] == '+' && word[1] != '-') word.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

