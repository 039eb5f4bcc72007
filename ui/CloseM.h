#pragma once
#include "toolkit/Form.h"
#include "ui/common/MainWindowPort.h"

// The close confirmation: asks before closing a project with unsaved changes.
// "Да" drops the changes and closes the project; "Нет" keeps it open.
class TForm4 : public tk::Form {
 public:
  explicit TForm4(MainWindowPort& main);
  void FormCreate();
  void Button2Click();

  tk::Label Label1{this, "Label1"};
  tk::Button Button2{this, "Button2"};  // "Да", on the left
  tk::Button Button1{this, "Button1"};  // "Нет", on the right

 private:
  MainWindowPort& main_;
};

extern TForm4* Form4;
