#pragma once
#include "toolkit/Form.h"

// The plane-figure constructor.
class TForm9 : public tk::Form {
 public:
  TForm9();
  void FormCreate();
};

extern TForm9* Form9;
