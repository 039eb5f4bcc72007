#include "ui/Help.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/Resources.h"

TForm8* Form8 = nullptr;

namespace {

// The lines of a text, each ended by LF; the blanks at the line ends are kept.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    if (end == std::string_view::npos) end = text.size();
    lines.emplace_back(text.substr(0, end));
    // Drops the LF with its line; the last line may lack one. So "a\n\nb\n" gives "a", "" and "b",
    // with no empty line after the final LF.
    text.remove_prefix(end < text.size() ? end + 1 : end);
  }
  return lines;
}

}  // namespace

TForm8::TForm8() : tk::Form("TForm8") { OnCreate = [this] { FormCreate(); }; }

void TForm8::FormCreate() {
  SetCaption("Orvanta - Справка");
  SetBounds(0, 0, 600, 700);
  SetBorderStyle(tk::BorderStyle::Single);
  SetBorderIcons({.systemMenu = true, .minimize = true, .maximize = false});
  SetPosition(tk::FormPosition::ScreenCenter);

  Memo1.SetBounds(0, 0, ClientWidth(), ClientHeight());
  Memo1.SetReadOnly(true);
  Memo1.SetVerticalScrollBar(true);
  Memo1.SetWordWrap(true);
  // The manual, then what the program has beyond it.
  std::vector<std::string> lines = SplitLines(ResourceData("manual.txt"));
  for (std::string& line : SplitLines(ResourceData("features.txt"))) lines.push_back(std::move(line));
  Memo1.SetLines(std::move(lines));
}
