#include "ui/Help.h"

TForm8* Form8 = nullptr;

TForm8::TForm8() : tk::Form("TForm8") { OnCreate = [this] { FormCreate(); }; }

void TForm8::FormCreate() {}
