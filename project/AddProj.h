#pragma once
#include "toolkit/Form.h"

// The group placement dialog: attaches a project file as a sub-project.
class TForm12 : public tk::Form {
 public:
  TForm12();
  void FormCreate();
};

extern TForm12* Form12;
