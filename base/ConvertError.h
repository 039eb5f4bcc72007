#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/Abridged.h"

// Raised when a stored number (inside an item text, a count in a project file, an
// edit stepped by an arrow key) fails the whole-number conversion. It ends the
// current user action; the event dispatch of the toolkit layer shows its message.
class ConvertError : public std::runtime_error {
 public:
  explicit ConvertError(std::string_view text) : std::runtime_error(Message(text)), text_(text) {}
  // The offending text exactly as it was, NUL and control characters included.
  const std::string& Text() const { return text_; }

  // The text as the message shows it: with every control character in a visible
  // form (NUL as "␀", a tab as "␉", U+0098 as "<U+0098>").
  static std::string VisibleText(std::string_view utf8);

 private:
  // A text longer than a message can quote is cut short (Abridged).
  static std::string Message(std::string_view text) {
    std::string message = "'";
    message.append(VisibleText(Abridged(text))).append("' is not a valid integer value.");
    return message;
  }

  std::string text_;
};
