#include "ui/CloseM.h"

TForm4* Form4 = nullptr;

TForm4::TForm4() : tk::Form("TForm4") { OnCreate = [this] { FormCreate(); }; }

void TForm4::FormCreate() {}
