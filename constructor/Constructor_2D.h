#pragma once
#include "toolkit/Form.h"

// The plane-figure constructor.
class TForm9 : public tk::Form {
 public:
  TForm9();
  void FormCreate();
};

// The figure chosen in the main menu: 1 square, 2 rectangle, 3 regular polygon,
// 4 circle; 0 until one is chosen.
extern int FigureKind;

extern TForm9* Form9;
