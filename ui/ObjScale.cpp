#include "ui/ObjScale.h"

#include "project/ObjReader.h"

TForm14* Form14 = nullptr;

TForm14::TForm14() : tk::Form("TForm14") {
  OnCreate = [this] { FormCreate(); };
  // Esc cancels wherever the focus is.
  SetKeyPreview(true);
  OnKeyDown = [this](int key) { FormKeyDown(key); };
}

void TForm14::FormCreate() {
  SetCaption("Orvanta - Импорт из OBJ - Масштаб");
  // Centred on the screen; the height holds the buttons below a window manager's
  // frame and caption.
  SetBounds(292, 295, 440, 178);
  SetBorderStyle(tk::BorderStyle::Single);
  SetBorderIcons({.systemMenu = true, .minimize = false, .maximize = false});

  Label1.SetBounds(8, 8, 424, 13);
  Label1.SetCaption("Координаты файла умножаются на масштаб и округляются до целых чисел.");
  Label2.SetBounds(8, 28, 424, 13);
  Label3.SetBounds(80, 58, 100, 13);
  Label3.SetCaption("Масштаб :");
  Edit1.SetBounds(190, 54, 145, 21);
  CheckBox1.SetBounds(80, 84, 280, 17);
  CheckBox1.SetCaption("Поместить в начало координат");
  CheckBox1.SetChecked(true);

  Button1.SetBounds(80, 110, 121, 25);
  Button1.SetCaption("Импортировать");
  Button1.OnClick = [this] { Button1Click(); };
  Button1.SetDefault(true);
  Button2.SetBounds(240, 110, 121, 25);
  Button2.SetCaption("Отмена");
  Button2.SetModalResult(tk::mrCancel);
}

bool TForm14::Ask(double suggested, int points, int segments) {
  Label2.SetCaption("В файле точек: " + std::to_string(points) + ", отрезков: " + std::to_string(segments) + ".");
  Edit1.SetText(ScaleText(suggested));
  return ShowModal() == tk::mrOk;
}

// A scale that is no positive number withholds the import: no message, the dialog
// stays open with the text as it is.
void TForm14::Button1Click() {
  if (!ReadScale(Edit1.Text(), Scale)) return;
  SetModalResult(tk::mrOk);
}

void TForm14::FormKeyDown(int key) {
  if (key == tk::VK_ESCAPE) SetModalResult(tk::mrCancel);
}
