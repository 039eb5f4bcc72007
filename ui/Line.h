#pragma once
#include "toolkit/Form.h"

// The line dialog: creates, deletes and edits lines.
class TForm6 : public tk::Form {
 public:
  TForm6();
  void FormCreate();
};

// What the line dialog does when it opens: 0 create, 1 delete, 2 edit. The main
// menu sets it right before it shows the dialog.
extern int LineDialogMode;

extern TForm6* Form6;
