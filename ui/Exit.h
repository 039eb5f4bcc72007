#pragma once
#include "toolkit/Form.h"

// The exit confirmation: asks before leaving with unsaved changes. "Да" ends it
// with mrOk; "Нет" and its own close box with mrCancel.
class TForm3 : public tk::Form {
 public:
  TForm3();
  void FormCreate();

  tk::Label Label1{this, "Label1"};
  tk::Button Button1{this, "Button1"};
  tk::Button Button2{this, "Button2"};
};

extern TForm3* Form3;
