#pragma once
#include "toolkit/Form.h"

// The point dialog: creates, deletes and edits points.
class TForm5 : public tk::Form {
 public:
  TForm5();
  void FormCreate();
};

// What the point dialog does when it opens: 0 create, 1 delete, 2 edit. The main
// menu sets it right before it shows the dialog.
extern int PointDialogMode;

extern TForm5* Form5;
