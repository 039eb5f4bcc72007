#pragma once
#include "toolkit/Form.h"

// The close confirmation: asks before closing a project with unsaved changes.
class TForm4 : public tk::Form {
 public:
  TForm4();
  void FormCreate();
};

extern TForm4* Form4;
