#pragma once
// The line reading every reader of the project file layout shares: the loader,
// the grouping and the sub-projects drawn in the image.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/IntConv.h"

// Hands out the lines of a text one by one; a line ends at LF, and a CR right
// before that LF belongs to the line end.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {}

  std::optional<std::string_view> Next() {
    if (pos_ >= text_.size()) return std::nullopt;
    std::size_t end = text_.find('\n', pos_);
    std::string_view line;
    if (end == std::string_view::npos) {
      line = text_.substr(pos_);
      pos_ = text_.size();
      return line;
    }
    line = text_.substr(pos_, end - pos_);
    pos_ = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
  }

  // Where the next line begins.
  std::size_t Position() const { return pos_; }

  // Passes over `count` lines; false when the text ends before.
  bool Skip(int count) {
    for (int i = 0; i < count; ++i)
      if (!Next()) return false;
    return true;
  }

  // Reads a count line: a whole number from 0 to `limit`.
  std::optional<int> ReadCount(int limit) {
    std::optional<std::string_view> line = Next();
    if (!line) return std::nullopt;
    std::optional<std::int32_t> count = TryStrToInt(*line);
    if (!count || *count < 0 || *count > limit) return std::nullopt;
    return *count;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};
