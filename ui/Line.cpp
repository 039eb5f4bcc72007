#include "ui/Line.h"

TForm6* Form6 = nullptr;

TForm6::TForm6() : tk::Form("TForm6") { OnCreate = [this] { FormCreate(); }; }

void TForm6::FormCreate() {}
