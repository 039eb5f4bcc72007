#include "ui/Line.h"

int LineDialogMode = 0;
TForm6* Form6 = nullptr;

TForm6::TForm6() : tk::Form("TForm6") { OnCreate = [this] { FormCreate(); }; }

void TForm6::FormCreate() { SetCaption("Orvanta"); }
