#pragma once
#include <functional>
#include <string>

namespace tk {

// An open or a save file dialog. The filter is in the form
// "Текстовый файл (*.txt)|*.txt|Любой файл (*.*)|*.*".
class FileDialog {
 public:
  enum class Kind { Open, Save };
  FileDialog(std::string name, Kind kind) : name_(std::move(name)), kind_(kind) {}

  const std::string& Name() const { return name_; }
  Kind GetKind() const { return kind_; }

  std::string Title;
  std::string Filter;
  std::string InitialDir;
  // The filter shown, counted from 1; after confirming, the one the user had chosen.
  int FilterIndex = 1;
  // The name offered (may be empty); after confirming, the full path the user chose.
  std::string FileName;

  // Runs when the user confirms a file; setting canClose false keeps the dialog open.
  std::function<void(bool& canClose)> OnCanClose;

  // Shows the dialog; true when the user confirmed a file (after OnCanClose).
  bool Execute();

 private:
  std::string name_;
  Kind kind_;
};

enum class MessageIcon { None, Information, Warning, Error };

// A message box with one OK button, titled with the program's name by default.
void ShowMessage(const std::string& text, MessageIcon icon = MessageIcon::None,
                 const std::string& title = "Orvanta");

// A question with the buttons "Да" and "Нет", where the keyboard starts on "Нет" and
// Esc or the close box answer "Нет"; true when the user answered "Да".
bool AskYesNo(const std::string& text, const std::string& title = "Orvanta");

}  // namespace tk
