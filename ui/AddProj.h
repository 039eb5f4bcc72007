#pragma once
#include "toolkit/Form.h"
#include "ui/common/MainWindowPort.h"

// The group placement dialog: where the chosen project file is placed as a
// sub-project, its centre in the base project and its three turning angles.
class TForm12 : public tk::Form {
 public:
  explicit TForm12(MainWindowPort& main);
  void FormCreate();
  void FormActivate();
  void Button1Click();

  tk::Label Label00{this, "Label00"};
  tk::Label Label01{this, "Label01"};
  tk::Label Label02{this, "Label02"};
  tk::Label Label03{this, "Label03"};
  tk::Label Label1{this, "Label1"};
  tk::Edit Edit1{this, "Edit1"};  // X
  tk::Label Label2{this, "Label2"};
  tk::Edit Edit2{this, "Edit2"};  // Y
  tk::Label Label3{this, "Label3"};
  tk::Edit Edit3{this, "Edit3"};  // Z
  tk::Label Label4{this, "Label4"};
  tk::Edit Edit4{this, "Edit4"};  // A, about X
  tk::Label Label5{this, "Label5"};
  tk::Edit Edit5{this, "Edit5"};  // B, about Y
  tk::Label Label6{this, "Label6"};
  tk::Edit Edit6{this, "Edit6"};  // G, about Z
  tk::Button Button1{this, "Button1"};  // "Группировать"
  tk::Button Button2{this, "Button2"};  // "Отмена"

 private:
  MainWindowPort& main_;
};

extern TForm12* Form12;
