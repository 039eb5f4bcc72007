#pragma once
#include "toolkit/Form.h"

// The solid constructor.
class TForm10 : public tk::Form {
 public:
  TForm10();
  void FormCreate();
};

extern TForm10* Form10;
