#include "project/ObjText.h"

#include <charconv>
#include <algorithm>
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
  // A comment after a name ends it: a "#" after a blank, a tab as well as a space.
  for (std::size_t i = 1; i < rest_.size(); ++i) {
    if (rest_[i] != '#' || !IsObjBlank(rest_[i - 1])) continue;
    rest_ = rest_.substr(0, i);
    break;
  }
  rest_ = TrimmedObjText(rest_);
}

namespace {

// Whether a decimal number that cannot be held is too small rather than too large:
// the power of ten of its first significant digit, its exponent included, is negative.
bool Underflows(std::string_view word) {
  if (!word.empty() && (word[0] == '-' || word[0] == '+')) word.remove_prefix(1);
  const std::size_t exponentAt = word.find_first_of("eE");
  const std::string_view mantissa = word.substr(0, exponentAt);
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t first = mantissa.find_first_of("123456789");
  if (first == std::string_view::npos) return true;
  long long power = first < point ? static_cast<long long>(point - first) - 1 : -static_cast<long long>(first - point);
  if (exponentAt != std::string_view::npos) {
    std::string_view exponent = word.substr(exponentAt + 1);
    const bool negative = !exponent.empty() && exponent[0] == '-';
    if (!exponent.empty() && (exponent[0] == '-' || exponent[0] == '+')) exponent.remove_prefix(1);
    // Held far beyond any double's range, so that it cannot overflow.
    long long value = 0;
    for (char digit : exponent) value = std::min<long long>(value * 10 + (digit - '0'), 1'000'000'000);
    power += negative ? -value : value;
  }
  return power < 0;
}

}  // namespace

// A number too small for a double is 0, as close as a double comes to it; only a
// number that cannot be read or is not finite is refused.
std::optional<double> ReadObjNumber(std::string_view word) {
  if (word.size() > 1 && word[0] == '+' && word[1] != '-') word.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (end != word.data() + word.size()) return std::nullopt;
  if (error == std::errc::result_out_of_range && Underflows(word)) return word[0] == '-' ? -0.0 : 0.0;
  if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
  return value;
}
