/*
 * Fills the about box when the form is created: the constructor only registers the handler, and
 * FormCreate sets the window's frame, its picture and five lines of text.
 */
#include "ui/About.h"

#include <optional>
#include <string>

#include "toolkit/BmpReader.h"
#include "toolkit/Resources.h"

TForm2* Form2 = nullptr;

TForm2::TForm2() : tk::Form("TForm2") { OnCreate = [this] { FormCreate(); }; }

void TForm2::FormCreate() {
  SetCaption("Orvanta - О программе...");
  SetBounds(0, 0, 431, 133);
  SetBorderStyle(tk::BorderStyle::Single);
  SetBorderIcons({.systemMenu = true, .minimize = false, .maximize = false});
  SetPosition(tk::FormPosition::ScreenCenter);

  Image1.SetBounds(8, 8, 89, 89);
  Image1.SetStretch(true);
  // A picture that cannot be decoded leaves Image1 as it was, and the texts below are still set.
  if (std::optional<tk::Bitmap> picture = tk::DecodeBmp(ResourceData("about.bmp")))
    Image1.Picture() = std::move(*picture);

  Label1.SetBounds(112, 8, 311, 13);
  Label1.SetCaption("Программа Orvanta");
  // Who makes the program and where to reach them, as the package says (packaging/),
  // then the version.
  Label2.SetBounds(112, 30, 311, 13);
  Label2.SetCaption("Разработчики: The Orvanta developers");
  Label3.SetBounds(112, 48, 311, 13);
  Label3.SetCaption("Почта: developers@orvanta.org");
  Label4.SetBounds(112, 66, 311, 13);
  Label4.SetCaption("Авторские права: 2026 The Orvanta developers");
  Label5.SetBounds(112, 84, 311, 13);
  // The std::string in front lets + join the version even where that is a plain literal.
  Label5.SetCaption(std::string("Версия ") + ORVANTA_VERSION);
}
