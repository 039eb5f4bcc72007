#pragma once
#include "toolkit/Form.h"

// The demonstration window.
class TForm7 : public tk::Form {
 public:
  TForm7();
  void FormCreate();
};

extern TForm7* Form7;
