/*
 * Asks for six whole numbers that place one project inside another and hands them to the main
 * window. FormCreate builds the window, and FormActivate puts the six fields back to zero.
 * Button1Click checks all the texts, and only then closes the dialog and calls GroupChosenProject
 * through the port given to the constructor.
 */
#include "ui/AddProj.h"

#include <array>
#include <string>

#include "model/IntConv.h"

TForm12* Form12 = nullptr;

TForm12::TForm12(MainWindowPort& main) : tk::Form("TForm12"), main_(main) {
  OnCreate = [this] { FormCreate(); };
  OnActivate = [this] { FormActivate(); };
}

void TForm12::FormCreate() {
  SetCaption("Orvanta - Группировать проект - Настройка");
  SetBounds(251, 314, 446, 349);
  SetBorderStyle(tk::BorderStyle::Single);
  SetBorderIcons({.systemMenu = true, .minimize = false, .maximize = false});

  const std::array<tk::Label*, 4> explanation = {&Label00, &Label01, &Label02, &Label03};
  const std::array<const char*, 4> explanationTexts = {
      "Для группировки проекта введите его трёхмерные координаты центра и углы",
      "поворота по осям. Пояснение: центр проекта - начало координат в самом проекте.",
      "Относительно него отсчитываются повороты по осям. Трёхмерные координаты",
      "центра проекта - координаты в базовом проекте :",
  };
  for (std::size_t i = 0; i < explanation.size(); ++i) {
    explanation[i]->SetBounds(8, 8 + 16 * static_cast<int>(i), 430, 13);
    explanation[i]->SetCaption(explanationTexts[i]);
  }

  const std::array<tk::Label*, 6> labels = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6};
  const std::array<tk::Edit*, 6> edits = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6};
  const std::array<const char*, 6> labelTexts = {
      "X - координата центра :",   "Y - координата центра :",   "Z - координата центра :",
      "Угол поворота по оси X :", "Угол поворота по оси Y :", "Угол поворота по оси Z :",
  };
  // Rows are 30 apart: the first edit stands at 84, the sixth at 234 and ends at 255, clear of the
  // buttons at 272. The 4 added for a label centres its 13 pixels beside an edit of 21.
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const int top = 84 + 30 * static_cast<int>(i);
    labels[i]->SetBounds(40, top + 4, 170, 13);
    labels[i]->SetCaption(labelTexts[i]);
    edits[i]->SetBounds(232, top, 145, 21);
  }

  Button1.SetBounds(80, 272, 121, 25);
  Button1.SetCaption("Группировать");
  Button1.SetDefault(true);
  Button1.OnClick = [this] { Button1Click(); };
  Button2.SetBounds(240, 272, 121, 25);
  Button2.SetCaption("Отмена");
  // Cancel needs no handler: the modal result alone ends the dialog, and nothing is grouped.
  Button2.SetModalResult(tk::mrCancel);
}

void TForm12::FormActivate() {
  for (tk::Edit* edit : {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6}) edit->SetText("0");
}

// A value that is no whole number withholds the grouping: no message, the dialog
// stays open with the texts as they are.
void TForm12::Button1Click() {
  // Taken in a fixed order, the centre's X, Y, Z and then the turns about X, Y, Z, since the array
  // tells them apart by position alone.
  const std::array<std::string, 6> values = {Edit1.Text(), Edit2.Text(), Edit3.Text(),
                                             Edit4.Text(), Edit5.Text(), Edit6.Text()};
  for (const std::string& value : values)
    if (!IsWholeNumber(value)) return;
  // Closed first: a drawing that fails on a bad number of the base project must not
  // leave the dialog open for a second grouping of the same file.
  SetModalResult(tk::mrOk);
  main_.GroupChosenProject(values);
}
