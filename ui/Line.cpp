/*
 * Runs one dialog in three modes, to create, delete or edit a line, and turns its fields into one
 * procedure text that the main window applies. Open stores the mode and shows the form;
 * FormActivate then lays it out for that mode, copies the line list where the mode shows one, and
 * starts the preview except when deleting. Typing in a field redraws the picture from FillPreview,
 * and BitBtn1Click composes and applies the procedure before closing. mode_ steers all of this, so
 * it must be set before the form is shown and stay unchanged until it is hidden.
 */
#include "ui/Line.h"

#include <initializer_list>
#include <string>

#include "model/ItemReader.h"

TForm6* Form6 = nullptr;

namespace {

constexpr EditDialogMode kCreate = EditDialogMode::Create;
constexpr EditDialogMode kDelete = EditDialogMode::Delete;
constexpr EditDialogMode kEdit = EditDialogMode::Edit;

// The labels' widths in the window font (tools/WindowFontWidths.txt); the edits
// stand 8 pixels right of them.
constexpr int kNumberLabelWidth = 73;  // "Номер линии :"
constexpr int kPointLabelWidth = 44;   // "Точка 1 :"
constexpr int kColorLabelWidth = 31;   // "Цвет :"
// The point and the colour edits end at the same right edge.
constexpr int kPointEditWidth = 157;
// Label and edit widths must add up alike for that shared edge: 44 + 157 and 31 + 170 both give
// 201. A label whose text changes needs its edit adjusted too.
constexpr int kColorEditWidth = 170;
constexpr int kDeleteNumberEditWidth = 141;
constexpr int kEditNumberEditWidth = 77;
constexpr int kPickerButtonWidth = 25;
constexpr int kGap = 8;
// The colour list stops widening this far short of the dialog's right edge.
constexpr int kColorListMargin = 24;

int Right(const tk::Control& c) { return c.Left() + c.Width(); }
int Bottom(const tk::Control& c) { return c.Top() + c.Height(); }

}  // namespace

TForm6::TForm6(MainWindowPort& main) : tk::Form("TForm6"), main_(main) {
  OnCreate = [this] { FormCreate(); };
  OnActivate = [this] { FormActivate(); };
  OnHide = [this] { FormClose(); };
  OnTimer = [this](int timerId) { WMTimer(timerId); };
}

void TForm6::FormCreate() {
  SetCaption("Orvanta");
  SetBorderStyle(tk::BorderStyle::Single);
  SetBorderIcons({.systemMenu = true, .minimize = false, .maximize = false});
  Label3.SetCaption("Номер линии :");
  Label4.SetCaption("Точка 1 :");
  Label5.SetCaption("Точка 2 :");
  Label6.SetCaption("Цвет :");
  Button1.SetCaption("...");
  BitBtn2.SetCaption("Отмена");
  BitBtn1.SetDefault(true);
  BitBtn2.SetModalResult(tk::mrCancel);
  Edit1.SetText("0");
  Edit2.SetText("0");
  Edit3.SetText("0");
  Edit4.SetText("clwhite");
  colorPicker_.AddLabels();
  colorPicker_.Reset();

  // The handlers come last: the start texts above are no change of a field.
  BitBtn1.OnClick = [this] { BitBtn1Click(); };
  Edit2.OnChange = [this] { Edit2Change(); };
  Edit3.OnChange = [this] { Edit3Change(); };
  Edit4.OnChange = [this] { Edit4Change(); };
  ListBox2.OnClick = [this] { ListBox2Click(); };
  Button1.OnClick = [this] { Button1Click(); };
  ListBox1.OnClick = [this] { ListBox1Click(); };
}

void TForm6::Open(EditDialogMode mode) {
  mode_ = mode;
  ShowModal();
}

// Runs again at each activation, because the last opening may have left another mode's sizes and
// captions. The first switch picks the measures that the rows use, the second places the list and
// the buttons.
void TForm6::LayOut() {
  const EditDialogMode mode = mode_;
  const bool points = mode != kDelete;
  for (tk::Control* c :
       std::initializer_list<tk::Control*>{&Label4, &Edit2, &Label5, &Edit3, &Label6, &Edit4, &Button1})
    c->SetVisible(points);
  Label3.SetVisible(mode != kCreate);
  Edit1.SetVisible(mode != kCreate);
  ListBox2.SetVisible(mode != kCreate);

  int width = 370;
  int height = 206;
  int pointsTop = 58;
  switch (mode) {
    case kCreate:
      SetCaption("Orvanta - Новый отрезок прямой");
      Label1.SetCaption("Для создания отрезка прямой введите номера концов отрезка,");
      Label2.SetCaption("нажмите кнопку \"Создать\" и запись появится в конце списка.");
      BitBtn1.SetCaption("Создать");
      break;
    case kDelete:
      SetCaption("Orvanta - Удалить отрезок прямой");
      width = 250;
      height = 340;
      Label1.SetCaption("Для удаления отрезка прямой выберите его");
      Label2.SetCaption("из списка и нажмите кнопку \"Удалить\".");
      BitBtn1.SetCaption("Удалить");
      break;
    default:
      SetCaption("Orvanta - Редактор отрезка прямой");
      height = 420;
      // The number row stands at 58 in this mode, so the points start one row step lower: 82, 106
      // and 130, with the list from 162 to 352 and the buttons at 356.
      pointsTop = 82;
      Label1.SetCaption("Для изменения отрезка прямой введите номера концов отрезка,");
      Label2.SetCaption("цвет и его номер в таблице, нажмите кнопку \"Изменить\".");
      BitBtn1.SetCaption("Изменить");
      break;
  }
  SetBounds(Left(), Top(), width, height);
  Label1.SetBounds(10, 10, width - 20, kDialogLabelHeight);
  Label2.SetBounds(10, 34, width - 20, kDialogLabelHeight);

  constexpr int kRowStep = 24;
  PlaceRow(Label4, kPointLabelWidth, Edit2, kPointEditWidth, pointsTop);
  PlaceRow(Label5, kPointLabelWidth, Edit3, kPointEditWidth, pointsTop + kRowStep);
  PlaceRow(Label6, kColorLabelWidth, Edit4, kColorEditWidth, pointsTop + 2 * kRowStep);
  Button1.SetBounds(Right(Edit4) + kGap, Edit4.Top(), kPickerButtonWidth, Edit4.Height());
  PlaceRow(Label3, kNumberLabelWidth, Edit1, mode == kEdit ? kEditNumberEditWidth : kDeleteNumberEditWidth, 58);

  const int w = kDialogButtonWidth;
  switch (mode) {
    case kCreate:
      PlaceButtonRow(BitBtn1, BitBtn2, (340 - 2 * w) / 2, 144);
      break;
    case kDelete:
      ListBox2.SetBounds(10, 82, 220, 190);
      PlaceButtonRow(BitBtn1, BitBtn2, (width - 2 * w - 30) / 2, 278);
      break;
    default:
      ListBox2.SetBounds(10, 162, 342, 190);
      PlaceButtonRow(BitBtn1, BitBtn2, (330 - 2 * w) / 2, 356);
      break;
  }
  PlaceBesideImage(*this, main_.ImageLeftOnScreen());
}

void TForm6::FormActivate() {
  LayOut();
  colorPicker_.Reset();
  const ItemList& lines = main_.Model().LineList;
  // Deleting shows no preview: the number starts at 0 again rather than at the last one used, and
  // the early return skips StartPreview. FormClose makes the same test, to end only a preview that
  // was started.
  if (mode_ == kDelete) {
    Edit1.SetText("0");
    ShowListCopy(ListBox2, lines);
    return;
  }
  if (mode_ == kEdit) ShowListCopy(ListBox2, lines);
  main_.StartPreview(*this);
  main_.RebuildObject();
}

void TForm6::FormClose() {
  if (mode_ != kDelete) main_.EndPreview();
}

// Passes the texts unchecked. In edit mode number 3, points 1 and 2 and colour clwhite go out as
// editline with 3, 1, 2, clwhite; creating leaves the number out, and deleting sends the number
// alone.
void TForm6::BitBtn1Click() {
  const std::string& number = Edit1.Text();
  const std::string& first = Edit2.Text();
  const std::string& second = Edit3.Text();
  const std::string& color = Edit4.Text();
  std::string procedure;
  switch (mode_) {
    case kCreate:
      procedure = ComposeProcedure("newline", {first, second, color});
      break;
    case kDelete:
      procedure = ComposeProcedure("deleteline", {number});
      break;
    case kEdit:
      // No line procedure makes a line under a given number: a number that is not
      // in use goes to the interpreter as typed, which says what is wrong with it.
      procedure = ComposeProcedure("editline", {number, first, second, color});
      break;
  }
  // The rebuilds draw the same picture, once.
  main_.RebuildOnce([&] {
    main_.SetLineProcedureText(procedure);
    ApplyLineProcedure(main_);
    main_.RebuildAgainIfModeToggled();
  });
  Close();
}

void TForm6::FieldChange() {
  if (mode_ != kDelete) main_.RebuildObject();
}

void TForm6::Edit2Change() { FieldChange(); }
void TForm6::Edit3Change() { FieldChange(); }
void TForm6::Edit4Change() { FieldChange(); }

void TForm6::ListBox2Click() {
  // Each field set rebuilds the preview; only the last picture is seen.
  main_.RebuildOnce([this] {
    const int index = ListBox2.ItemIndex();
    if (index < 0) return;
    Edit1.SetText(std::to_string(index));
    // The row index is the line number, so an unused number can have a row too. Its fields are
    // emptied and nothing is selected in the main window.
    if (!main_.Model().LineUsed.Get(index)) {
      for (tk::Edit* edit : {&Edit2, &Edit3, &Edit4}) edit->SetText("");
      return;
    }
    // Copies: the fields' change handlers rebuild the image while they are set.
    const std::string item = ListBox2.Items().Get(index);
    const LineFields fields = ReadLineItem(item);
    Edit2.SetText(std::string(fields.p1));
    Edit3.SetText(std::string(fields.p2));
    Edit4.SetText(std::string(fields.color));
    main_.SelectLine(index);
    // Asked for outright because in delete mode FieldChange draws nothing, so the field sets above
    // bring no picture of the selection.
    main_.RebuildObject();
  });
}

// The list opens right of the point edits and reaches from the first visible row down to the
// bottom of Edit4. When creating, the number row is hidden, so Edit2 gives the top instead of
// Edit1.
void TForm6::Button1Click() {
  const tk::Edit& firstRow = mode_ == kCreate ? Edit2 : Edit1;
  const ColorListPlace place{Right(Edit2) + kGap, firstRow.Top(), Bottom(Edit4) - firstRow.Top()};
  colorPicker_.Open(place, Width() - Right(Edit2) - kColorListMargin);
}

void TForm6::ListBox1Click() { colorPicker_.Pick(); }

void TForm6::WMTimer(int timerId) { colorPicker_.Tick(timerId); }

// The slot is the edit's own number. Edit1, the line number, is not passed on, so slot 1 stays as
// the caller left it.
void TForm6::FillPreview(PreviewInput& preview) const {
  preview.edits[2] = Edit2.Text();
  preview.edits[3] = Edit3.Text();
  preview.edits[4] = Edit4.Text();
}
