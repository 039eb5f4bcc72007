#include "ui/Point.h"

int PointDialogMode = 0;
TForm5* Form5 = nullptr;

TForm5::TForm5() : tk::Form("TForm5") { OnCreate = [this] { FormCreate(); }; }

void TForm5::FormCreate() { SetCaption("Orvanta"); }
