#pragma once
#include "toolkit/Form.h"

// The simplification window.
class TForm11 : public tk::Form {
 public:
  TForm11();
  void FormCreate();
};

extern TForm11* Form11;
