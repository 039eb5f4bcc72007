// The main window's menu "Сервис": the measurements beside the main window, and what
// the model holds.
#include "ui/BaseM.h"

// It stands after the menus of editing and viewing, before "Компонент".
void TForm1::BuildServiceMenu() {
  N110 = &MainMenu1.AddBefore(*N8, "N110", "Сервис");
  N111 = &N110->Add("N111", "Измерения...", "Ctrl+M");
  N112 = &N110->Add("N112", "Сведения о модели...");
  N111->OnClick = [this] { N111Click(); };
  N112->OnClick = [this] { N112Click(); };
}

void TForm1::N111Click() {
  if (ProjectOpen) children_.measurements->Open();
}

void TForm1::N112Click() {
  if (ProjectOpen) children_.modelInformation->ShowModal();
}
