/*
 * Keeps the measurements between four points current in a window that stays open, and marks those
 * points in the picture. Typed numbers, picked points and the end of an action all lead to
 * ShowResults, which measures again only when its inputs differ from measuredFrom_. PointMarks
 * works out the marks, while marked_ remembers the last set so that typing rebuilds the picture
 * only when the set changes.
 */
#include "ui/Measure.h"

#include <algorithm>
#include <optional>

#include "model/IntConv.h"

TForm15* Form15 = nullptr;

namespace {

// A row of four numbers above the results; the window stands below the main
// window's lists, clear of its picture and its status line.
constexpr int kLabelWidth = 44;
constexpr int kEditWidth = 50;
// Gives 106, so the columns start at 8, 114, 220 and 326, and the last edit ends at 422, level
// with the right edge of Memo1.
constexpr int kColumn = kLabelWidth + 2 + kEditWidth + 10;

}  // namespace

TForm15::TForm15(MainWindowPort& main) : tk::Form("TForm15"), main_(main) {
  OnCreate = [this] { FormCreate(); };
  OnShow = [this] { FormShow(); };
  OnHide = [this] { FormHide(); };
  Edit1.OnChange = [this] { Edit1Change(); };
  Edit2.OnChange = [this] { Edit2Change(); };
  Edit3.OnChange = [this] { Edit3Change(); };
  Edit4.OnChange = [this] { Edit4Change(); };
}

void TForm15::FormCreate() {
  SetCaption("Orvanta - Измерения");
  SetBounds(51, 355, 440, 290);
  SetBorderStyle(tk::BorderStyle::Single);
  SetBorderIcons({.systemMenu = true, .minimize = false, .maximize = false});

  const std::array<tk::Label*, kMeasuredPoints> labels = {&Label1, &Label2, &Label3, &Label4};
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const int left = 8 + static_cast<int>(i) * kColumn;
    labels[i]->SetBounds(left, 12, kLabelWidth, 13);
    labels[i]->SetCaption(std::string("Точка ") + kPointLetters[i]);
    Edits()[i]->SetBounds(left + kLabelWidth + 2, 8, kEditWidth, 21);
  }
  Memo1.SetBounds(8, 37, 414, 210);
  Memo1.SetReadOnly(true);
  Memo1.SetVerticalScrollBar(true);
}

void TForm15::FormShow() {
  // The list ShowResults builds has eight entries, so an emptied one cannot match and each showing
  // measures anew.
  measuredFrom_.clear();
  ShowResults();
  marked_ = PointMarks();
  if (!marked_.empty()) RebuildPicture();
}

void TForm15::FormHide() {
  if (!marked_.empty()) RebuildPicture();
  marked_.clear();
}

void TForm15::Edit1Change() { PointChanged(); }
void TForm15::Edit2Change() { PointChanged(); }
void TForm15::Edit3Change() { PointChanged(); }
void TForm15::Edit4Change() { PointChanged(); }

void TForm15::PointChanged() {
  ShowResults();
  if (!IsModeless()) return;
  std::vector<PointMark> marks = PointMarks();
  // The results follow each change of text, the picture only a different set of marks: going from
  // one unknown number to another leaves it alone.
  if (marks == marked_) return;
  marked_ = std::move(marks);
  RebuildPicture();
}

void TForm15::Open() { Show(); }

// Told after every handler, where nothing may fail: the results only, no picture.
void TForm15::ActionEnded(bool projectOpen) {
  if (!IsModeless()) return;
  // Closed with the project, whose picture is gone with its marks.
  if (!projectOpen) {
    // Cleared before Hide, so that FormHide finds no marks and asks for no rebuild.
    marked_.clear();
    Hide();
    return;
  }
  ShowResults();
  marked_ = PointMarks();
}

void TForm15::PointPicked(int number) {
  if (!IsModeless()) return;
  const std::string text = std::to_string(number);
  for (tk::Edit* edit : Edits()) {
    if (!edit->Text().empty()) continue;
    edit->SetText(text);
    return;
  }
  for (tk::Edit* edit : Edits()) edit->SetText(edit == &Edit1 ? text : "");
}

// With 7 in A and C and 3 in B this gives 7 marked AC, then 3 marked B. Texts that are no number
// or name no existing point are skipped.
std::vector<PointMark> TForm15::PointMarks() const {
  std::vector<PointMark> marks;
  if (!IsModeless()) return marks;
  const std::array<std::string, kMeasuredPoints> texts = PointTexts();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::optional<std::int32_t> number = TryStrToInt(texts[i]);
    if (!number || !ExistingPoint(Model(), *number)) continue;
    // Two letters of one point stand together.
    const auto same = std::find_if(marks.begin(), marks.end(), [&](const PointMark& mark) { return mark.number == *number; });
    if (same != marks.end())
      same->text += kPointLetters[i];
    else
      marks.push_back({*number, std::string(1, kPointLetters[i])});
  }
  return marks;
}

std::array<std::string, kMeasuredPoints> TForm15::PointTexts() const {
  return {Edit1.Text(), Edit2.Text(), Edit3.Text(), Edit4.Text()};
}

void TForm15::ShowResults() {
  const std::array<std::string, kMeasuredPoints> texts = PointTexts();
  std::vector<std::string> from(texts.begin(), texts.end());
  const WireModel& model = Model();
  for (const std::string& text : texts) {
    const std::optional<std::int32_t> number = TryStrToInt(text);
    // The plus sign keeps a used point with an empty entry apart from an unused number. Holding
    // the entry itself makes an edited point count as changed though its number is the same.
    const bool used = number && model.PointUsed.Get(*number) && *number < model.PointList.Count();
    from.push_back(used ? "+" + model.PointList.Get(*number) : "-");
  }
  if (from == measuredFrom_) return;
  measuredFrom_ = std::move(from);
  std::vector<std::string> lines = MeasurementLines(model, texts);
  if (lines != Memo1.Lines()) Memo1.SetLines(std::move(lines));
}
