#include "constructor/Constructor_2D.h"

int FigureKind = 0;
TForm9* Form9 = nullptr;

TForm9::TForm9() : tk::Form("TForm9") { OnCreate = [this] { FormCreate(); }; }

void TForm9::FormCreate() { SetCaption("Orvanta"); }
