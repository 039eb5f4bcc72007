#include "ui/About.h"

TForm2* Form2 = nullptr;

TForm2::TForm2() : tk::Form("TForm2") { OnCreate = [this] { FormCreate(); }; }

void TForm2::FormCreate() {}
