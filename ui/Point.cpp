/*
 * Runs one dialog that creates, deletes or edits a point and hands the main window a procedure
 * text made from its fields. Open sets mode_ and shows the form modally; OpenOnPoint first leaves
 * a number in openOnPoint_, which FormActivate takes once to fill the fields. Activation lays the
 * form out, copies the point list for deleting and editing, and starts the preview unless
 * deleting. Changed fields rebuild the picture, which reads them through FillPreview. BitBtn1Click
 * picks the procedure, applies it and closes, and FormClose ends the preview for the modes that
 * began it.
 */
#include "ui/Point.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "model/IntConv.h"
#include "model/ItemReader.h"

TForm5* Form5 = nullptr;

namespace {

constexpr EditDialogMode kCreate = EditDialogMode::Create;
constexpr EditDialogMode kDelete = EditDialogMode::Delete;
constexpr EditDialogMode kEdit = EditDialogMode::Edit;

// The labels' widths in the window font (tools/WindowFontWidths.txt); the edits
// stand 8 pixels right of them.
constexpr int kNumberLabelWidth = 71;      // "Номер точки :"
constexpr int kCoordinateLabelWidth = 81;  // "X - координата :"
constexpr int kColorLabelWidth = 31;       // "Цвет :"
// The coordinate and the colour edits end at the same right edge.
constexpr int kCoordinateEditWidth = 120;
// The shared edge holds because label and edit widths add up alike: 81 + 120 and 31 + 170 both
// give 201. Change one of the four and another has to follow.
constexpr int kColorEditWidth = 170;
constexpr int kDeleteNumberEditWidth = 141;
constexpr int kPickerButtonWidth = 25;
constexpr int kGap = 8;
// The colour list stops widening this far short of the dialog's right edge.
constexpr int kColorListMargin = 24;

int Right(const tk::Control& c) { return c.Left() + c.Width(); }
int Bottom(const tk::Control& c) { return c.Top() + c.Height(); }

}  // namespace

TForm5::TForm5(MainWindowPort& main) : tk::Form("TForm5"), main_(main) {
  OnCreate = [this] { FormCreate(); };
  OnActivate = [this] { FormActivate(); };
  OnHide = [this] { FormClose(); };
  OnTimer = [this](int timerId) { WMTimer(timerId); };
}

void TForm5::FormCreate() {
  SetCaption("Orvanta");
  SetBorderStyle(tk::BorderStyle::Single);
  SetBorderIcons({.systemMenu = true, .minimize = false, .maximize = false});
  Label6.SetCaption("Номер точки :");
  Label1.SetCaption("X - координата :");
  Label2.SetCaption("Y - координата :");
  Label3.SetCaption("Z - координата :");
  Label5.SetCaption("Цвет :");
  Button1.SetCaption("...");
  BitBtn2.SetCaption("Отмена");
  BitBtn1.SetDefault(true);
  // This button needs no handler, as its modal result closes the form. BitBtn1 has none and closes
  // through Close, after its procedure has been applied.
  BitBtn2.SetModalResult(tk::mrCancel);
  Edit1.SetText("0");
  Edit2.SetText("0");
  Edit3.SetText("0");
  Edit4.SetText("clwhite");
  Edit5.SetText("0");
  colorPicker_.AddLabels();
  colorPicker_.Reset();

  // The handlers come last: the start texts above are no change of a field.
  BitBtn1.OnClick = [this] { BitBtn1Click(); };
  Edit1.OnChange = [this] { Edit1Change(); };
  Edit2.OnChange = [this] { Edit2Change(); };
  Edit3.OnChange = [this] { Edit3Change(); };
  Edit4.OnChange = [this] { Edit4Change(); };
  ListBox2.OnClick = [this] { ListBox2Click(); };
  Button1.OnClick = [this] { Button1Click(); };
  ListBox1.OnClick = [this] { ListBox1Click(); };
}

void TForm5::Open(EditDialogMode mode) {
  mode_ = mode;
  ShowModal();
}

// The number must be stored before Open, since FormActivate reads it while the form is being
// shown.
void TForm5::OpenOnPoint(int point) {
  openOnPoint_ = point;
  Open(kEdit);
}

// One set of controls serves the three modes, so visibility, captions and places are set anew at
// each activation. Edit5 holds the point number and shows only with the list.
void TForm5::LayOut() {
  const EditDialogMode mode = mode_;
  const bool coordinates = mode != kDelete;
  for (tk::Control* c : std::initializer_list<tk::Control*>{&Label1, &Edit1, &Label2, &Edit2, &Label3, &Edit3,
                                                            &Label5, &Edit4, &Button1})
    c->SetVisible(coordinates);
  Label6.SetVisible(mode != kCreate);
  Edit5.SetVisible(mode != kCreate);
  ListBox2.SetVisible(mode != kCreate);

  int width = 370;
  int height = 226;
  int coordinatesTop = 58;
  switch (mode) {
    case kCreate:
      SetCaption("Orvanta - Новая точка");
      Label4.SetCaption("Для создания точки введите её трёхмерные координаты и цвет,");
      Label7.SetCaption("нажмите кнопку \"Создать\" и запись появится в конце списка.");
      BitBtn1.SetCaption("Создать");
      break;
    case kDelete:
      SetCaption("Orvanta - Удалить точку");
      width = 250;
      height = 340;
      Label4.SetCaption("Для удаления точки выберите её из списка");
      Label7.SetCaption("и нажмите кнопку \"Удалить\".");
      BitBtn1.SetCaption("Удалить");
      break;
    default:
      SetCaption("Orvanta - Редактор точки");
      width = 370;
      height = 436;
      // Leaves the row at 58 to the number. The four rows then stand at 82, 106, 130 and 154, the
      // list runs from 178 to 368 and the buttons stand at 372.
      coordinatesTop = 82;
      Label4.SetCaption("Для изменения точки введите её трёхмерные координаты, цвет и");
      Label7.SetCaption("её номер в таблице, нажмите кнопку \"Изменить\".");
      BitBtn1.SetCaption("Изменить");
      break;
  }
  SetBounds(Left(), Top(), width, height);
  Label4.SetBounds(10, 10, width - 20, kDialogLabelHeight);
  Label7.SetBounds(10, 34, width - 20, kDialogLabelHeight);

  constexpr int kRowStep = 24;
  PlaceRow(Label1, kCoordinateLabelWidth, Edit1, kCoordinateEditWidth, coordinatesTop);
  PlaceRow(Label2, kCoordinateLabelWidth, Edit2, kCoordinateEditWidth, coordinatesTop + kRowStep);
  PlaceRow(Label3, kCoordinateLabelWidth, Edit3, kCoordinateEditWidth, coordinatesTop + 2 * kRowStep);
  PlaceRow(Label5, kColorLabelWidth, Edit4, kColorEditWidth, coordinatesTop + 3 * kRowStep);
  Button1.SetBounds(Right(Edit4) + kGap, Edit4.Top(), kPickerButtonWidth, Edit4.Height());
  // In edit mode the number edit lines up with the X edit.
  PlaceRow(Label6, kNumberLabelWidth, Edit5, kDeleteNumberEditWidth, 58);
  // Must follow both rows, as it takes left and width from Edit1 and keeps the top and height
  // PlaceRow gave Edit5. The number label is 10 pixels narrower than the coordinate labels, so the
  // two edits would not line up by themselves.
  if (mode == kEdit) Edit5.SetBounds(Edit1.Left(), Edit5.Top(), Edit1.Width(), Edit5.Height());

  const int w = kDialogButtonWidth;
  switch (mode) {
    case kCreate:
      PlaceButtonRow(BitBtn1, BitBtn2, (340 - 2 * w) / 2, 164);
      break;
    case kDelete:
      ListBox2.SetBounds(10, 82, 220, 190);
      PlaceButtonRow(BitBtn1, BitBtn2, (width - 2 * w - 30) / 2, 278);
      break;
    default:
      ListBox2.SetBounds(10, 178, 342, 190);
      PlaceButtonRow(BitBtn1, BitBtn2, (330 - 2 * w) / 2, 372);
      break;
  }
  PlaceBesideImage(*this, main_.ImageLeftOnScreen());
}

void TForm5::FormActivate() {
  LayOut();
  colorPicker_.Reset();
  // Taken and reset to -1 in one step, ahead of the delete branch, so that a later plain Open does
  // not fill the fields from an old request.
  const int point = std::exchange(openOnPoint_, -1);
  const ItemList& points = main_.Model().PointList;
  if (mode_ == kDelete) {
    Edit5.SetText("0");
    ShowListCopy(ListBox2, points);
    return;
  }
  if (mode_ == kEdit) ShowListCopy(ListBox2, points);
  // Opened on a point, its fields are filled as a pick in the list fills them; the
  // picture of the preview that follows is the one seen.
  main_.RebuildOnce([&] {
    // The list copy has to be filled by now, as the range test and the pick both read it. A number
    // outside it, such as the resting -1, leaves the fields with their last texts.
    if (mode_ == kEdit && point >= 0 && point < ListBox2.Items().Count()) {
      ListBox2.SetItemIndex(point);
      ListBox2Click();
    }
    main_.StartPreview(*this);
    main_.RebuildObject();
  });
}

void TForm5::FormClose() {
  if (mode_ != kDelete) main_.EndPreview();
}

void TForm5::BitBtn1Click() {
  const std::string& x = Edit1.Text();
  const std::string& y = Edit2.Text();
  const std::string& z = Edit3.Text();
  const std::string& color = Edit4.Text();
  const std::string& number = Edit5.Text();
  std::string procedure;
  switch (mode_) {
    case kCreate:
      procedure = ComposeProcedure("newpoint", {x, y, z, color});
      break;
    case kDelete:
      procedure = ComposeProcedure("deletepoint", {number});
      break;
    case kEdit: {
      // A free number gets the point under that number; a text that is no number
      // in use goes to the interpreter as typed, which says what is wrong with it.
      const std::optional<std::int32_t> n = TryStrToInt(number);
      // The range is tested before PointUsed is asked, so only numbers from 0 to kMaxNumber reach
      // it. An unused 12 goes out as newnumericpoint; a 12 in use, a -1 or a text like abc goes
      // out as editpoint.
      const bool freeNumber = n && *n >= 0 && *n <= kMaxNumber && !main_.Model().PointUsed.Get(*n);
      procedure = ComposeProcedure(freeNumber ? "newnumericpoint" : "editpoint", {number, x, y, z, color});
      break;
    }
  }
  // The rebuilds draw the same picture, once.
  main_.RebuildOnce([&] {
    main_.SetPointProcedureText(procedure);
    ApplyPointProcedure(main_);
    main_.RebuildAgainIfModeToggled();
  });
  Close();
}

void TForm5::FieldChange() {
  // When deleting, the fields are hidden and no preview runs, so filling them from the list draws
  // nothing.
  if (mode_ != kDelete) main_.RebuildObject();
}

void TForm5::Edit1Change() { FieldChange(); }
void TForm5::Edit2Change() { FieldChange(); }
void TForm5::Edit3Change() { FieldChange(); }
void TForm5::Edit4Change() { FieldChange(); }

void TForm5::ListBox2Click() {
  // Each field set rebuilds the preview; only the last picture is seen.
  main_.RebuildOnce([this] {
    const int index = ListBox2.ItemIndex();
    if (index < 0) return;
    Edit5.SetText(std::to_string(index));
    // The row index is the point number, and a row may stand for an unused one. Its fields are
    // emptied, and the return leaves the main window's selection as it was.
    if (!main_.Model().PointUsed.Get(index)) {
      for (tk::Edit* edit : {&Edit1, &Edit2, &Edit3, &Edit4}) edit->SetText("");
      return;
    }
    // Copies: the fields' change handlers rebuild the image while they are set.
    const std::string item = ListBox2.Items().Get(index);
    const PointFields fields = ReadPointItem(item);
    Edit1.SetText(std::string(fields.x));
    Edit2.SetText(std::string(fields.y));
    Edit3.SetText(std::string(fields.z));
    Edit4.SetText(std::string(fields.color));
    main_.SelectPoint(index);
    // Delete mode depends on this call for the picture after a pick, because FieldChange skips the
    // rebuild there.
    main_.RebuildObject();
  });
}

// Places the list right of the coordinate edits, from the first visible row down to the bottom of
// Edit4. That row is the number's in edit mode and the X row when creating, and both stand at 58.
void TForm5::Button1Click() {
  const tk::Edit& firstRow = mode_ == kCreate ? Edit1 : Edit5;
  const ColorListPlace place{Right(Edit1) + kGap, firstRow.Top(), Bottom(Edit4) - firstRow.Top()};
  colorPicker_.Open(place, Width() - Right(Edit1) - kColorListMargin);
}

void TForm5::ListBox1Click() { colorPicker_.Pick(); }

void TForm5::WMTimer(int timerId) { colorPicker_.Tick(timerId); }

// Slots 1 to 4 match the edits' own numbers; the point number in Edit5 is not passed on.
void TForm5::FillPreview(PreviewInput& preview) const {
  preview.edits[1] = Edit1.Text();
  preview.edits[2] = Edit2.Text();
  preview.edits[3] = Edit3.Text();
  preview.edits[4] = Edit4.Text();
}
