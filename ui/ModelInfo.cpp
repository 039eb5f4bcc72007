/*
 * Shows a read-only summary of the model, composed in FormShow rather than in FormCreate so that
 * each showing tells of the model as it is then; the window is built once and Button1 closes it by
 * its modal result.
 */
#include "ui/ModelInfo.h"

#include "geometry/ModelSummary.h"

TForm16* Form16 = nullptr;

TForm16::TForm16(MainWindowPort& main) : tk::Form("TForm16"), main_(main) {
  OnCreate = [this] { FormCreate(); };
  OnShow = [this] { FormShow(); };
}

void TForm16::FormCreate() {
  SetCaption("Orvanta - Сведения о модели");
  SetBounds(0, 0, 440, 290);
  SetBorderStyle(tk::BorderStyle::Single);
  SetBorderIcons({.systemMenu = true, .minimize = false, .maximize = false});
  SetPosition(tk::FormPosition::ScreenCenter);

  Memo1.SetBounds(8, 8, 414, 200);
  Memo1.SetReadOnly(true);
  Memo1.SetVerticalScrollBar(true);
  Button1.SetBounds(170, 216, 97, 25);
  Button1.SetCaption("Закрыть");
  Button1.SetModalResult(tk::mrOk);
}

void TForm16::FormShow() { Memo1.SetLines(ModelSummaryLines(main_.Model())); }
