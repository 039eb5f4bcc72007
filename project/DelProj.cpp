/*
 * Hooks FormCreate to OnCreate to set the caption; Form13 starts out null.
 */
#include "project/DelProj.h"

TForm13* Form13 = nullptr;

TForm13::TForm13() : tk::Form("TForm13") { OnCreate = [this] { FormCreate(); }; }

void TForm13::FormCreate() { SetCaption("Orvanta - Разгруппировать проект"); }
