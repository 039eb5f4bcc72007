/*
 * Sets up a yes/no question that needs no click handlers: each button carries a modal result, and
 * the code that shows the dialog acts on it.
 */
#include "ui/Exit.h"

TForm3* Form3 = nullptr;

// The controls get their places and texts when OnCreate runs, not here.
TForm3::TForm3() : tk::Form("TForm3") { OnCreate = [this] { FormCreate(); }; }

void TForm3::FormCreate() {
  SetCaption("Orvanta - Выход");
  SetBounds(0, 0, 336, 111);
  SetBorderStyle(tk::BorderStyle::Single);
  SetBorderIcons({.systemMenu = true, .minimize = false, .maximize = false});
  SetPosition(tk::FormPosition::ScreenCenter);

  Label1.SetBounds(8, 8, 320, 16);
  Label1.SetFontHeight(12);
  Label1.SetCaption("Рабочий файл не сохранён. Вы действительно хотите выйти?");
  Button1.SetBounds(40, 40, 97, 25);
  Button1.SetCaption("Да");
  Button1.SetModalResult(tk::mrOk);
  Button2.SetBounds(184, 40, 97, 25);
  Button2.SetCaption("Нет");
  Button2.SetModalResult(tk::mrCancel);
}
