#pragma once
#include "toolkit/Form.h"

// The exit confirmation: asks before leaving with unsaved changes.
class TForm3 : public tk::Form {
 public:
  TForm3();
  void FormCreate();
};

extern TForm3* Form3;
