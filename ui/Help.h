#pragma once
#include "toolkit/Form.h"

// The help window with the user manual.
class TForm8 : public tk::Form {
 public:
  TForm8();
  void FormCreate();
};

extern TForm8* Form8;
