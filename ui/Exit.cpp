#include "ui/Exit.h"

TForm3* Form3 = nullptr;

TForm3::TForm3() : tk::Form("TForm3") { OnCreate = [this] { FormCreate(); }; }

void TForm3::FormCreate() {}
