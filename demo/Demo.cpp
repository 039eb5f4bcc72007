#include "demo/Demo.h"

TForm7* Form7 = nullptr;

TForm7::TForm7() : tk::Form("TForm7") { OnCreate = [this] { FormCreate(); }; }

void TForm7::FormCreate() { SetCaption("Orvanta - Демонстрационный режим "); }
