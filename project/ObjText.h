#pragma once
// What the OBJ and the MTL readers share: the statements of the text and its numbers.
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline bool IsObjBlank(char c) {
  // One look-up for the characters of every line.
  static constexpr auto kBlanks = [] {
    std::array<bool, 256> blanks{};
    for (unsigned char blank : {' ', '\t', '\v', '\f', '\r'}) blanks[blank] = true;
    return blanks;
  }();
  return kBlanks[static_cast<unsigned char>(c)];
}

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
  // The text after the first word, blanks around it taken away: a name that may hold
  // blanks. Found when asked for: few statements have one.
  std::string_view Rest() const;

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
  std::string_view afterKeyword_;  // the statement after its first word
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
  afterKeyword_ = {};
  std::size_t at = 0;
  while (true) {
    while (at < statement.size() && IsObjBlank(statement[at])) ++at;
    if (at >= statement.size() || statement[at] == '#') break;
    const std::size_t start = at;
    while (at < statement.size() && !IsObjBlank(statement[at])) ++at;
    words_.push_back(statement.substr(start, at - start));
    if (words_.size() == 1) afterKeyword_ = statement.substr(at);
  }
}

inline std::string_view StatementReader::Rest() const {
  std::string_view rest = afterKeyword_;
  // A comment after a name ends it: a "#" after a blank, a tab as well as a space.
  for (std::size_t hash = rest.find('#'); hash != std::string_view::npos; hash = rest.find('#', hash + 1)) {
    if (hash == 0 || !IsObjBlank(rest[hash - 1])) continue;
    rest = rest.substr(0, hash);
    break;
  }
  return TrimmedObjText(rest);
}

// A decimal number of the plain form "-12.375" (a sign, digits, a point, digits)
// whose digits make a whole number of at most 2^53 and that has at most 22 digits
// after the point: both that number and the power of ten are doubles exactly, and
// one division rounds their quotient as reading the text does. False for any other
// text, which is left to the general reading.
inline bool ReadPlainDecimal(std::string_view word, double& value) {
  static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                            1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  constexpr std::uint64_t kExactLimit = std::uint64_t{1} << 53;
  constexpr int kMostDigits = 19;  // held by 64 bits whatever they are
  const char* at = word.data();
  const char* const end = at + word.size();
  const bool negative = at != end && *at == '-';
  if (negative) ++at;
  std::uint64_t digits = 0;
  int count = 0, fraction = 0;
  bool point = false;
  for (; at != end; ++at) {
    const char c = *at;
    if (c >= '0' && c <= '9') {
      if (++count > kMostDigits) return false;
      digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
      fraction += point;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  if (count == 0 || digits > kExactLimit || fraction >= static_cast<int>(std::size(kPowersOfTen))) return false;
  const double quotient = static_cast<double>(digits) / kPowersOfTen[fraction];
  value = negative ? -quotient : quotient;
  return true;
}

// A decimal number as OBJ and MTL files write it; nothing for one that cannot be read
// or is not finite. A number too small for a double is 0, as close as a double comes
// to it.
inline std::optional<double> ReadObjNumber(std::string_view word) {
  if (word.size() > 1 && word[0] == '+' && word[1] != '-') word.remove_prefix(1);
  double value = 0;
  if (ReadPlainDecimal(word, value)) return value;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (end != word.data() + word.size()) return std::nullopt;
  if (error == std::errc::result_out_of_range && ObjNumberUnderflows(word)) return word[0] == '-' ? -0.0 : 0.0;
  if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
  return value;
}
