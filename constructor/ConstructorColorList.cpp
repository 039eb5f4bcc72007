#include "constructor/ConstructorColorList.h"

ConstructorColorList::ConstructorColorList(tk::Form& window, tk::ListBox& list, tk::Edit& colorEdit)
    : window_(window), list_(list), picker_(window, list, colorEdit, ColorPicker::Shut::ZeroWidth) {}

void ConstructorColorList::AddLabels() { picker_.AddLabels(); }

void ConstructorColorList::Reset() {
  picker_.Reset();
  ShowWhileOpen();
}

void ConstructorColorList::Open(int targetWidth) { picker_.Open(targetWidth); }

// A pick ends the opening at once. Left running, the opening timer would tick
// before the first tick of the shutting one and stop it: the list would stay open.
void ConstructorColorList::Pick() {
  picker_.Pick();
  window_.KillTimer(ColorPicker::kOpenTimer);
}

void ConstructorColorList::Tick(int timerId) {
  picker_.Tick(timerId);
  ShowWhileOpen();
}

void ConstructorColorList::ShowWhileOpen() { list_.SetVisible(list_.Width() > 0); }
