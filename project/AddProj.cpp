/*
 * Sets the form's caption through its OnCreate handler; Form12 starts out null.
 */
#include "project/AddProj.h"

TForm12* Form12 = nullptr;

TForm12::TForm12() : tk::Form("TForm12") { OnCreate = [this] { FormCreate(); }; }

void TForm12::FormCreate() { SetCaption("Orvanta - Группировать проект - Настройка"); }
