/*
 * Turns the dialog's fields into a transformation of chosen points and shows the result in the
 * main window's picture while the user types. A change of a field, operation or check box ends in
 * FieldChange, which has MakePlan work out a plan and then asks for a new picture, drawn from what
 * FillPreview hands over. The model stays as it was until BitBtn1Click makes a plan afresh and
 * writes it. The preview runs from FormActivate to FormClose, and planned_ tells whether plan_ may
 * be read in between.
 */
#include "ui/Transform.h"

#include <array>
#include <initializer_list>
#include <vector>

#include "model/DecimalText.h"
#include "model/IntConv.h"
#include "model/NumberRanges.h"
#include "toolkit/Dialogs.h"
#include "ui/common/EditDialog.h"

TForm17* Form17 = nullptr;

namespace {

// The values are the row numbers of ListBox1, so they keep the order of kOperations and
// kFieldTitles. The three operations with fields come first: ShowOperation relies on that when it
// compares with kScale and matches rows of edits.
enum Operation { kShift, kTurn, kScale, kMirrorX, kMirrorY, kMirrorZ };
constexpr std::array<const char*, 6> kOperations = {"Сдвиг",            "Поворот",          "Масштаб",
                                                    "Отражение: X = c", "Отражение: Y = c", "Отражение: Z = c"};
// What the fields of each operation hold; the mirrors have none of their own.
constexpr std::array<const char*, 6> kFieldTitles = {
    "Сдвиг по осям:", "Углы поворота в градусах:", "Один коэффициент (X) или три:",
    "Плоскость проходит через центр", "Плоскость проходит через центр", "Плоскость проходит через центр"};
// The refusal text in MakePlan spells this limit out as 360, so the two change together.
constexpr int kMaxCopies = 360;

// A plain character pointer, so each message joins it to a std::string; two pointers cannot be
// added.
constexpr const char* kRefused = "Преобразование невозможно: ";

std::string NotANumber(const std::string& field, const std::string& text) {
  return kRefused + std::string("в поле \"") + field + "\" не число: \"" + text + "\"";
}

// The layout, in pixels of the client area.
constexpr int kWidth = 440;
constexpr int kHeight = 336;
constexpr int kFieldsLeft = 222;
constexpr int kFieldEditLeft = 250;
constexpr int kFieldEditWidth = 90;
constexpr int kAxisLabelWidth = 20;
constexpr int kCentreEditWidth = 70;

}  // namespace

TForm17::TForm17(MainWindowPort& main) : tk::Form("TForm17"), main_(main) {
  OnCreate = [this] { FormCreate(); };
  OnActivate = [this] { FormActivate(); };
  OnHide = [this] { FormClose(); };
}

void TForm17::FormCreate() {
  SetCaption("Orvanta - Преобразование");
  SetBorderStyle(tk::BorderStyle::Single);
  SetBorderIcons({.systemMenu = true, .minimize = false, .maximize = false});
  SetBounds(Left(), Top(), kWidth, kHeight);
  Label1.SetCaption("Точки :");
  Label2.SetCaption("Номера и диапазоны через запятую (0-19, 40, 52-60); пусто - все точки");
  Label3.SetCaption("Действие :");
  Label5.SetCaption("X :");
  Label6.SetCaption("Y :");
  Label7.SetCaption("Z :");
  CheckBox1.SetCaption("Центр выделения");
  Label8.SetCaption("Центр :");
  Label9.SetCaption("X :");
  Label10.SetCaption("Y :");
  Label11.SetCaption("Z :");
  CheckBox2.SetCaption("Копия");
  Label12.SetCaption("Число копий :");
  BitBtn1.SetCaption("Применить");
  BitBtn1.SetDefault(true);
  BitBtn2.SetCaption("Отмена");
  BitBtn2.SetModalResult(tk::mrCancel);

  std::vector<std::string> operations(kOperations.begin(), kOperations.end());
  ListBox1.Items().Assign(std::move(operations));
  ListBox1.SetItemIndex(kShift);
  // Zero shift, angles and centre. Edit9 and Edit10 are left out on purpose: empty, they let the 1
  // in Edit8 count as the single scale factor.
  for (tk::Edit* edit : {&Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit11, &Edit12, &Edit13}) edit->SetText("0");
  Edit8.SetText("1");
  Edit14.SetText("1");
  CheckBox1.SetChecked(true);
  LayOut();

  // The handlers come last: the start texts above are no change of a field.
  BitBtn1.OnClick = [this] { BitBtn1Click(); };
  ListBox1.OnClick = [this] { ListBox1Click(); };
  CheckBox1.OnClick = [this] { CheckBox1Click(); };
  CheckBox2.OnClick = [this] { CheckBox2Click(); };
  for (tk::Edit* edit : {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8, &Edit9, &Edit10, &Edit11,
                         &Edit12, &Edit13, &Edit14})
    edit->OnChange = [this] { FieldChange(); };
}

void TForm17::LayOut() {
  Label1.SetBounds(10, 12, 40, kDialogLabelHeight);
  Edit1.SetBounds(58, 8, kWidth - 68, kDialogEditHeight);
  Label2.SetBounds(10, 34, kWidth - 20, kDialogLabelHeight);
  Label3.SetBounds(10, 56, 60, kDialogLabelHeight);
  ListBox1.SetBounds(10, 72, 200, 100);
  Label4.SetBounds(kFieldsLeft, 56, kWidth - kFieldsLeft - 10, kDialogLabelHeight);
  const std::array<tk::Label*, 3> axes = {&Label5, &Label6, &Label7};
  // One row per operation, one column per axis. The three edits of a column get the same bounds,
  // so only one operation's edits may be visible at a time; ShowOperation sees to that.
  const std::array<std::array<tk::Edit*, 3>, 3> fields = {
      {{&Edit2, &Edit3, &Edit4}, {&Edit5, &Edit6, &Edit7}, {&Edit8, &Edit9, &Edit10}}};
  for (int row = 0; row < 3; ++row) {
    // Rows start at 72, 96 and 120; the labels sit 4 pixels lower to line up with the text of the
    // edits.
    const int top = 72 + 24 * row;
    axes[row]->SetBounds(kFieldsLeft, top + 4, kAxisLabelWidth, kDialogLabelHeight);
    for (const auto& operation : fields) operation[row]->SetBounds(kFieldEditLeft, top, kFieldEditWidth, kDialogEditHeight);
  }
  CheckBox1.SetBounds(10, 182, 200, 17);
  Label8.SetBounds(10, 208, 46, kDialogLabelHeight);
  const std::array<std::pair<tk::Label*, tk::Edit*>, 3> centre = {{{&Label9, &Edit11}, {&Label10, &Edit12}, {&Label11, &Edit13}}};
  for (int axis = 0; axis < 3; ++axis) {
    // The label and edit pairs start at 62, 164 and 266, so the last edit ends at 288 + 70 = 358,
    // inside the width of 440.
    const int left = 62 + 102 * axis;
    centre[axis].first->SetBounds(left, 208, kAxisLabelWidth, kDialogLabelHeight);
    centre[axis].second->SetBounds(left + 22, 204, kCentreEditWidth, kDialogEditHeight);
  }
  CheckBox2.SetBounds(10, 238, 80, 17);
  Label12.SetBounds(100, 240, 80, kDialogLabelHeight);
  Edit14.SetBounds(186, 236, kCentreEditWidth, kDialogEditHeight);
  PlaceButtonRow(BitBtn1, BitBtn2, (kWidth - 2 * kDialogButtonWidth - 20) / 2, 272);
}

// Every opening starts from the selection as it is now.
void TForm17::FormActivate() {
  PlaceBesideImage(*this, main_.ImageLeftOnScreen());
  // Setting Edit1 may already run FieldChange, so the whole opening is gathered into one drawing.
  // Replan is still called outright, because FormClose dropped the last plan and the text may be
  // the same as before.
  main_.RebuildOnce([this] {
    Edit1.SetText(NumberRangesText(PointsWithSegmentEnds(main_.Model(), main_.PictureSelection())));
    ShowOperation();
    Replan();
    main_.StartPreview(*this);
    main_.RebuildObject();
  });
}

// Runs whenever the window hides, after applying as well as after cancelling. The plan is dropped
// before the preview ends, so a picture drawn from then on cannot take old places from it.
void TForm17::FormClose() {
  planned_ = false;
  plan_ = {};
  main_.EndPreview();
}

void TForm17::ShowOperation() {
  // No chosen row counts as a shift. MakePlan does the same, so the fields shown are the ones
  // read.
  const int operation = ListBox1.ItemIndex() < 0 ? kShift : ListBox1.ItemIndex();
  Label4.SetCaption(kFieldTitles[static_cast<std::size_t>(operation)]);
  const std::array<std::array<tk::Edit*, 3>, 3> fields = {
      {{&Edit2, &Edit3, &Edit4}, {&Edit5, &Edit6, &Edit7}, {&Edit8, &Edit9, &Edit10}}};
  // A mirror has number 3 to 5 and matches no row, which hides all nine edits.
  for (int i = 0; i < 3; ++i)
    for (tk::Edit* edit : fields[static_cast<std::size_t>(i)]) edit->SetVisible(i == operation);
  for (tk::Label* label : {&Label5, &Label6, &Label7}) label->SetVisible(operation <= kScale);
  // A shift has no centre.
  const bool centred = operation != kShift;
  CheckBox1.SetEnabled(centred);
  Label8.SetEnabled(centred);
  for (tk::Control* c : std::initializer_list<tk::Control*>{&Label9, &Edit11, &Label10, &Edit12, &Label11, &Edit13})
    c->SetEnabled(centred && !CheckBox1.Checked());
  Label12.SetEnabled(CheckBox2.Checked());
  Edit14.SetEnabled(CheckBox2.Checked());
}

void TForm17::ListBox1Click() {
  ShowOperation();
  FieldChange();
}

void TForm17::CheckBox1Click() {
  ShowOperation();
  FieldChange();
}

void TForm17::CheckBox2Click() {
  ShowOperation();
  FieldChange();
}

void TForm17::FieldChange() {
  Replan();
  main_.RebuildObject();
}

// An empty result from MakePlan means success, hence the negation. The reason of a refusal is
// dropped here, so half-typed input raises no message; BitBtn1Click is where it is shown.
void TForm17::Replan() { planned_ = !MakePlan(plan_); }

// Without a valid plan the preview input is left as it came, since plan_ may still hold the result
// of earlier fields.
void TForm17::FillPreview(PreviewInput& preview) const {
  if (!planned_) return;
  preview.places = plan_.places;
  preview.segments = plan_.segments;
}

// Only PlanTransform at the end receives the plan to fill; a refusal before that leaves it
// untouched. Nothing is written to the model, which lets the preview call this at every keystroke.
std::optional<std::string> TForm17::MakePlan(TransformPlan& plan) const {
  const WireModel& model = main_.Model();
  const std::optional<std::vector<NumberRange>> ranges = ReadNumberRanges(Edit1.Text());
  if (!ranges) return kRefused + std::string("в поле \"Точки\" неверная запись: \"") + Edit1.Text() + "\"";
  ChosenPoints chosen = ChoosePoints(model, *ranges);
  if (!chosen.namingNone.empty())
    return kRefused + std::string("\"") + std::string(chosen.namingNone) + "\" в поле \"Точки\" не называет ни одной точки";
  if (chosen.numbers.empty()) return kRefused + std::string("в проекте нет точек");

  const int operation = ListBox1.ItemIndex() < 0 ? kShift : ListBox1.ItemIndex();
  Transformation step;
  std::optional<std::string> refusal;
  // A field of the operation: its number, or a refusal that names it.
  auto read = [&refusal](const tk::Edit& edit, const char* field) {
    const std::optional<double> value = ReadDecimal(edit.Text());
    // The first refusal stands, so the message names the first bad field in reading order.
    if (!value && !refusal) refusal = NotANumber(field, edit.Text());
    // The 0 only lets reading go on; a refusal returns before PlanTransform could use it.
    return value.value_or(0);
  };
  switch (operation) {
    case kShift:
      step.kind = TransformKind::Shift;
      // A braced list is evaluated from left to right, so with bad text in both X and Y the
      // message names X.
      step.amount = {read(Edit2, "Сдвиг, X"), read(Edit3, "Сдвиг, Y"), read(Edit4, "Сдвиг, Z")};
      break;
    case kTurn:
      step.kind = TransformKind::Turn;
      step.amount = {read(Edit5, "Поворот, X"), read(Edit6, "Поворот, Y"), read(Edit7, "Поворот, Z")};
      break;
    case kScale: {
      step.kind = TransformKind::Scale;
      const double factor = read(Edit8, "Масштаб, X");
      const bool oneFactor = Edit9.Text().empty() && Edit10.Text().empty();
      // Factors 2, empty, empty give 2, 2, 2, and 2, 1, 3 are taken as typed, but 2, empty, 3 is
      // refused. This is checked before Y and Z are read, so the empty field does not get the "not
      // a number" message instead.
      if (!oneFactor && (Edit9.Text().empty() || Edit10.Text().empty()) && !refusal)
        refusal = kRefused + std::string("для масштаба нужен один коэффициент (X) или три");
      step.amount = oneFactor ? TPoint3D{factor, factor, factor}
                              : TPoint3D{factor, read(Edit9, "Масштаб, Y"), read(Edit10, "Масштаб, Z")};
      break;
    }
    default:
      step.kind = operation == kMirrorX ? TransformKind::MirrorX
                  : operation == kMirrorY ? TransformKind::MirrorY
                                          : TransformKind::MirrorZ;
      break;
  }
  if (operation != kShift) {
    // The typed centre is read only when the box is off, so bad text in the disabled edits refuses
    // nothing. BoxCentre needs the chosen numbers, so this must stay ahead of the call that moves
    // them away.
    step.centre = CheckBox1.Checked()
                      ? BoxCentre(model, chosen.numbers)
                      : TPoint3D{read(Edit11, "Центр, X"), read(Edit12, "Центр, Y"), read(Edit13, "Центр, Z")};
  }
  // Stays 0 when no copies are asked for, and the text in Edit14 is then not looked at.
  int copies = 0;
  if (CheckBox2.Checked()) {
    const std::optional<std::int32_t> count = TryStrToInt(Edit14.Text());
    // The test for a missing number comes first, as the others read its value. 1 and 360 pass; 0
    // and 361 are refused.
    if ((!count || *count < 1 || *count > kMaxCopies) && !refusal)
      refusal = kRefused + std::string("число копий - целое число от 1 до 360");
    copies = count.value_or(0);
  }
  if (refusal) return refusal;

  // The chosen numbers are moved out here, so nothing after this call may use them.
  switch (PlanTransform(model, std::move(chosen.numbers), step, copies, plan)) {
    case PlanResult::Done:
      return std::nullopt;
    case PlanResult::OutOfRange:
      return kRefused + std::string("координата выходит за пределы от -2147483648 до 2147483647");
    case PlanResult::TooManyPoints:
      return std::string(kTooManyPoints);
    case PlanResult::TooManyLines:
      return std::string(kTooManyLines);
  }
  // A result without a case above would end here and count as a plan made, so a new PlanResult
  // needs its own case.
  return std::nullopt;
}

// One step of the history: the points written, the picture's selection made of the
// result, and the window closed, which draws the picture once.
void TForm17::BitBtn1Click() {
  // A local plan, made anew from the fields, because Replan keeps no reason to show. On a refusal
  // the window stays open with the fields as typed.
  TransformPlan plan;
  if (const std::optional<std::string> refusal = MakePlan(plan)) {
    tk::ShowMessage(*refusal, tk::MessageIcon::Error);
    return;
  }
  WireModel& model = main_.Model();
  const WrittenItems written = ApplyPlan(model, plan);
  main_.MarkChanged();
  ItemSelection& selection = main_.PictureSelection();
  selection.Clear();
  // The chosen points are selected along with the written ones, so originals stay selected beside
  // their copies.
  for (int number : plan.chosen) selection.SetPoint(number, true);
  for (int number : written.points) selection.SetPoint(number, true);
  // Works from the selected points, so it has to follow both loops.
  SelectSegmentsBetweenSelectedPoints(selection, model);
  main_.SetStatusText(SelectionCountText(selection));
  SetModalResult(tk::mrOk);
}
