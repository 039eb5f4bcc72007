#pragma once
#include "toolkit/Form.h"
#include "ui/common/MainWindowPort.h"

// The ungrouping dialog: detaches one sub-project from the base project.
class TForm13 : public tk::Form {
 public:
  explicit TForm13(MainWindowPort& main);
  void FormCreate();
  void FormActivate();
  void Button1Click();

  tk::Label Label1{this, "Label1"};
  tk::ListBox ListBox1{this, "ListBox1"};  // the group entries
  tk::Button Button1{this, "Button1"};     // "Разгруппировать"
  tk::Button Button2{this, "Button2"};     // "Отмена"

 private:
  MainWindowPort& main_;
};

extern TForm13* Form13;
