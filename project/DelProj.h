#pragma once
#include "toolkit/Form.h"

// The ungrouping dialog: detaches sub-projects.
class TForm13 : public tk::Form {
 public:
  TForm13();
  void FormCreate();
};

extern TForm13* Form13;
