#pragma once
#include "toolkit/Form.h"

// The line dialog: creates, deletes and edits lines.
class TForm6 : public tk::Form {
 public:
  TForm6();
  void FormCreate();
};

extern TForm6* Form6;
