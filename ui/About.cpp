/*
 * Builds the small information window with the program's picture, its name and three contact
 * lines. The constructor only hooks FormCreate to OnCreate; FormCreate then sets the frame and
 * places every control at fixed coordinates.
 */
#include "ui/About.h"

#include <optional>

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
  // If the data cannot be decoded, Image1 keeps the picture it has and the texts are still set.
  if (std::optional<tk::Bitmap> picture = tk::DecodeBmp(ResourceData("about.bmp")))
    Image1.Picture() = std::move(*picture);

  Label1.SetBounds(112, 8, 311, 13);
  Label1.SetCaption("Программа Orvanta");
  Label2.SetBounds(112, 40, 311, 13);
  Label2.SetCaption("Сайт проекта: www.orvanta.example.org");
  Label3.SetBounds(112, 60, 311, 13);
  Label3.SetCaption("Почта: support@orvanta.example.org");
  Label4.SetBounds(112, 80, 311, 13);
  Label4.SetCaption("Форум: forum.orvanta.example.org");
}
