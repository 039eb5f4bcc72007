#pragma once
#include "toolkit/Form.h"

// The point dialog: creates, deletes and edits points.
class TForm5 : public tk::Form {
 public:
  TForm5();
  void FormCreate();
};

extern TForm5* Form5;
