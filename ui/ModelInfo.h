#pragma once
#include "toolkit/Form.h"
#include "ui/common/MainWindowPort.h"

// What the model holds, in a few lines (geometry/ModelSummary): counts, box and
// centre, the segments' lengths, its parts and its odd items. Modal; Esc closes it.
class TForm16 : public tk::Form {
 public:
  explicit TForm16(MainWindowPort& main);
  void FormCreate();
  void FormShow();

  tk::Memo Memo1{this, "Memo1"};
  tk::Button Button1{this, "Button1"};  // "Закрыть"

 private:
  // The main window, whose model it tells of.
  MainWindowPort& main_;
};

extern TForm16* Form16;
