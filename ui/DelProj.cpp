#include "ui/DelProj.h"

TForm13* Form13 = nullptr;

TForm13::TForm13(MainWindowPort& main) : tk::Form("TForm13"), main_(main) {
  OnCreate = [this] { FormCreate(); };
  OnActivate = [this] { FormActivate(); };
}

void TForm13::FormCreate() {
  SetCaption("Orvanta - Разгруппировать проект");
  SetBounds(191, 331, 805, 392);
  SetBorderStyle(tk::BorderStyle::Single);
  SetBorderIcons({.systemMenu = true, .minimize = false, .maximize = false});

  Label1.SetBounds(16, 12, 761, 13);
  Label1.SetCaption(
      "Для удаления связанного с главным проектом побочного проекта выберите его из списка и нажмите "
      "кнопку \"Разгруппировать\"");
  ListBox1.SetBounds(16, 32, 761, 273);
  Button1.SetBounds(248, 320, 129, 25);
  Button1.SetCaption("Разгруппировать");
  Button1.SetDefault(true);
  Button1.OnClick = [this] { Button1Click(); };
  Button2.SetBounds(424, 320, 129, 25);
  Button2.SetCaption("Отмена");
  Button2.SetModalResult(tk::mrCancel);
}

// The list shows the group entries of the project open now, and nothing is selected.
void TForm13::FormActivate() {
  ListBox1.Items().Assign(main_.Model().GroupList.Items());
  ListBox1.SetItemIndex(-1);
}

// With no line selected nothing happens and the dialog stays open.
void TForm13::Button1Click() {
  const int index = ListBox1.ItemIndex();
  if (index < 0 || index >= main_.Model().GroupList.Count()) return;
  ListBox1.SetItemIndex(-1);
  std::vector<std::string> lines = ListBox1.Items().Items();
  lines.erase(lines.begin() + index);
  ListBox1.Items().Assign(std::move(lines));
  // Closed first, as the drawing that follows may fail on a bad number of the base project.
  SetModalResult(tk::mrOk);
  main_.UngroupProject(index);
}
