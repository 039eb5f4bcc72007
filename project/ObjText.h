#pragma once
// What the OBJ and the MTL readers share: the statements of the text and its numbers.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text without the blanks around it.
std::string_view TrimmedObjText(std::string_view text);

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

// A decimal number as OBJ and MTL files write it; nothing for one that cannot be read
// or is not finite.
std::optional<double> ReadObjNumber(std::string_view word);
