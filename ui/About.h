#pragma once
#include "toolkit/Form.h"

// The about box: the program's picture, its name, where to reach the project and
// the version.
class TForm2 : public tk::Form {
 public:
  TForm2();
  void FormCreate();

  tk::Image Image1{this, "Image1"};
  tk::Label Label1{this, "Label1"};
  tk::Label Label2{this, "Label2"};
  tk::Label Label3{this, "Label3"};
  tk::Label Label4{this, "Label4"};
  tk::Label Label5{this, "Label5"};  // the version
};

extern TForm2* Form2;
