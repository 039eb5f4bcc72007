#pragma once
#include "toolkit/Form.h"

// The help window with the user manual.
class TForm8 : public tk::Form {
 public:
  TForm8();
  void FormCreate();

  tk::Memo Memo1{this, "Memo1"};
};

extern TForm8* Form8;
