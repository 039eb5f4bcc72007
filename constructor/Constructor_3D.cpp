#include "constructor/Constructor_3D.h"

int SolidKind = 0;
TForm10* Form10 = nullptr;

TForm10::TForm10() : tk::Form("TForm10") { OnCreate = [this] { FormCreate(); }; }

void TForm10::FormCreate() { SetCaption("Orvanta"); }
