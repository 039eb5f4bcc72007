#include "simplify/Recreate.h"

TForm11* Form11 = nullptr;

TForm11::TForm11() : tk::Form("TForm11") { OnCreate = [this] { FormCreate(); }; }

void TForm11::FormCreate() { SetCaption("Orvanta - Упрощение проекта"); }
