#pragma once
// What the OBJ and the MTL readers share: the statements of the text and its numbers.
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline bool IsObjBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r'; }

// The text without the blanks around it.
inline std::string_view TrimmedObjText(std::string_view text) {
  while (!text.empty() && IsObjBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsObjBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Hands out the statements of an OBJ or MTL text: a line ends at LF; a backslash at
// its end joins the next line to it. Each statement comes as its words, a "#" at the
// start of a word ending them, and keeps the line it starts on.
class StatementReader {
 public:
  explicit StatementReader(std::string_view text) : text_(text) {}

  // The next statement; false at the end of the text.
  bool Next();

  int Line() const { return line_; }
  const std::vector<std::string_view>& Words() const { return words_; }
  // The text after the first word, blanks around it taken away: a name that may hold blanks.
  std::string_view Rest() const { return rest_; }

 private:
  std::string_view PhysicalLine();
  static bool EndsInBackslash(std::string_view line);
  void Split(std::string_view statement);

  std::string_view text_;
  std::size_t pos_ = 0;
  int nextLine_ = 1;
  int line_ = 0;
  std::vector<std::string_view> words_;
  std::string joined_;
  std::string_view rest_;
};

// Whether a decimal number that cannot be held in a double is too small for one
// rather than too large.
bool ObjNumberUnderflows(std::string_view word);

// The statements are read for every line of a file of tens of thousands: inline.
inline bool StatementReader::Next() {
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

inline std::string_view StatementReader::PhysicalLine() {
  const std::size_t end = text_.find('\n', pos_);
  std::string_view line = end == std::string_view::npos ? text_.substr(pos_) : text_.substr(pos_, end - pos_);
  pos_ = end == std::string_view::npos ? text_.size() : end + 1;
  ++nextLine_;
  while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

inline bool StatementReader::EndsInBackslash(std::string_view line) {
  line = TrimmedObjText(line);
  return !line.empty() && line.back() == '\\';
}

inline void StatementReader::Split(std::string_view statement) {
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
  for (std::size_t hash = rest_.find('#'); hash != std::string_view::npos; hash = rest_.find('#', hash + 1)) {
    if (hash == 0 || !IsObjBlank(rest_[hash - 1])) continue;
    rest_ = rest_.substr(0, hash);
    break;
  }
  rest_ = TrimmedObjText(rest_);
}

// A decimal number as OBJ and MTL files write it; nothing for one that cannot be read
// or is not finite. A number too small for a double is 0, as close as a double comes
// to it.
inline std::optional<double> ReadObjNumber(std::string_view word) {
  if (word.size() > 1 && word[0] == '+' && word[1] != '-') word.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (end != word.data() + word.size()) return std::nullopt;
  if (error == std::errc::result_out_of_range && ObjNumberUnderflows(word)) return word[0] == '-' ? -0.0 : 0.0;
  if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
  return value;
}
