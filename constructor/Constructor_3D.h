#pragma once
#include "toolkit/Form.h"

// The solid constructor.
class TForm10 : public tk::Form {
 public:
  TForm10();
  void FormCreate();
};

// The solid chosen in the main menu: 1 cube, 2 rectangular box, 3 cone, 4 truncated
// cone, 5 cylinder, 6 sphere, 7 regular pyramid, 8 truncated regular pyramid,
// 9 regular prism; 0 until one is chosen.
extern int SolidKind;

extern TForm10* Form10;
