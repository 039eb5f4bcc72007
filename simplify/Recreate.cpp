#include "simplify/Recreate.h"

#include "toolkit/Host.h"

TForm11* Form11 = nullptr;

namespace {

constexpr int kWidth = 704;
constexpr int kHeight = 162;
constexpr int kLabelHeight = 13;
constexpr int kBarWidth = 681;
constexpr int kBarHeight = 16;
constexpr int kButtonWidth = 130;
constexpr int kButtonHeight = 25;
constexpr int kButtonsTop = 96;
constexpr int kButtonGap = 40;

}  // namespace

TForm11::TForm11(MainWindowPort& main) : tk::Form("TForm11"), main_(main) {
  OnCreate = [this] { FormCreate(); };
  OnShow = [this] { FormShow(); };
  Button1.OnClick = [this] { Button1Click(); };
}

void TForm11::FormCreate() {
  SetCaption("Orvanta - Упрощение проекта");
  SetBounds(0, 0, kWidth, kHeight);
  SetBorderStyle(tk::BorderStyle::Single);
  SetBorderIcons({.systemMenu = true, .minimize = false, .maximize = false});
  SetPosition(tk::FormPosition::ScreenCenter);

  // The explanation lines span the window; fixed sizes keep it the same whatever
  // font a host puts in place of the window font.
  int top = 8;
  for (tk::Label* label : {&Label1, &Label2, &Label3, &Label4, &Label5}) {
    label->SetBounds(8, top, kWidth - 16, kLabelHeight);
    top += 16;
  }
  Label1.SetCaption(
      "Реализация упрощения происходит в два этапа. Первый этап  состоит в том, что сходные по параметрам "
      "точки заменяются одной,");
  Label2.SetCaption(
      "остальные точки автоматически удаляются. Данное удаление приводит к переназначению номеров в отрезках "
      "прямых. Второй этап ");
  Label3.SetCaption(
      "реализует упрощение засчёт удаления однородных отрезков прямых. Данную функцию рекомендуется применять "
      "в последнюю");
  Label4.SetCaption(
      "очередь на конечном этапе проекта, так как она может привести к значительной перестройке порядка "
      "следования в столбцах, что");
  Label5.SetCaption("может привести к усложнению поиска и редактирования строемого объекта пользователем.");

  const int buttonsLeft = (kWidth - 2 * kButtonWidth - kButtonGap) / 2;
  Button1.SetBounds(buttonsLeft, kButtonsTop, kButtonWidth, kButtonHeight);
  Button1.SetCaption("Упростить проект");
  Button2.SetBounds(buttonsLeft + kButtonWidth + kButtonGap, kButtonsTop, kButtonWidth, kButtonHeight);
  Button2.SetCaption("Отмена");
  Button2.SetModalResult(tk::mrCancel);

  ProgressBar2.SetBounds(8, 136, kBarWidth, kBarHeight);
  ProgressBar2.SetRange(0, 100);
  ProgressBar1.SetBounds(8, 160, kBarWidth, kBarHeight);
  ProgressBar1.SetRange(0, 200);
  SetWorking(false);
}

// The dialog keeps nothing from its last use.
void TForm11::FormShow() {
  ProgressBar1.SetPosition(0);
  ProgressBar2.SetPosition(0);
}

// The window grows downwards from where it was centred, and is centred again after.
void TForm11::SetWorking(bool working) {
  if (working) {
    const tk::Host& host = tk::CurrentHost();
    SetBounds((host.ScreenWidth() - kWidth) / 2, (host.ScreenHeight() - kHeight) / 2, kWidth,
              kHeight + kWorkingExtraHeight);
    SetPosition(tk::FormPosition::Designed);
  } else {
    SetBounds(Left(), Top(), kWidth, kHeight);
    SetPosition(tk::FormPosition::ScreenCenter);
  }
  // The bars lie below the bottom edge of the window at its usual height.
  ProgressBar1.SetVisible(working);
  ProgressBar2.SetVisible(working);
}

// A conversion error that ends the run leaves the window at its usual height, open.
void TForm11::Button1Click() {
  struct Working {
    TForm11& form;
    explicit Working(TForm11& f) : form(f) { form.SetWorking(true); }
    ~Working() { form.SetWorking(false); }
  };
  {
    Working working(*this);
    SimplifyProject(*this);
  }
  SetModalResult(tk::mrOk);
}
