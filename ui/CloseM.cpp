/*
 * Sets up the close question's controls when OnCreate runs, and hands a "Да" answer to the main
 * window through its port.
 */
#include "ui/CloseM.h"

TForm4* Form4 = nullptr;

TForm4::TForm4(MainWindowPort& main) : tk::Form("TForm4"), main_(main) { OnCreate = [this] { FormCreate(); }; }

void TForm4::FormCreate() {
  SetCaption("Orvanta - Закрыть");
  SetBounds(0, 0, 373, 114);
  SetBorderStyle(tk::BorderStyle::Single);
  SetBorderIcons({.systemMenu = true, .minimize = false, .maximize = false});
  SetPosition(tk::FormPosition::ScreenCenter);

  Label1.SetBounds(8, 8, 357, 13);
  Label1.SetCaption("Рабочий файл не сохранён. Вы действительно хотите закрыть файл?");
  Button2.SetBounds(56, 40, 97, 25);
  Button2.SetCaption("Да");
  Button2.OnClick = [this] { Button2Click(); };
  Button2.SetModalResult(tk::mrOk);
  Button1.SetBounds(208, 40, 97, 25);
  Button1.SetCaption("Нет");
  // "Нет" has no click handler, so this answer leaves the project untouched.
  Button1.SetModalResult(tk::mrCancel);
}

// The port is held by reference, so it must outlive this form.
void TForm4::Button2Click() { main_.CloseProjectUnsaved(); }
