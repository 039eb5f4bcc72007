#pragma once
#include "toolkit/Form.h"

// The about box.
class TForm2 : public tk::Form {
 public:
  TForm2();
  void FormCreate();
};

extern TForm2* Form2;
