#include "demo/Demo.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <utility>

#include "base/ConvertError.h"
#include "model/IntConv.h"
#include "project/ProjectFile.h"
#include "toolkit/Host.h"

TForm7* Form7 = nullptr;

namespace {

const std::string kRecordingSaved = "Запись демонстрации сохранена: ";
constexpr const char* kRecordingMarkText = "Запись";
constexpr tk::Color kRecordingMarkColor = 0x0000FF;  // red

constexpr int kSettingsWidth = 495;
constexpr int kSettingsHeight = 430;
// The settings view that every closing restores.
constexpr int kRestoredWidth = 497;
constexpr int kRestoredHeight = 426;

constexpr int kEditHeight = 21;
constexpr int kEditWidth = 219;
constexpr int kLabelWidth = 228;  // the longest label is wider than its edit
constexpr int kRowHeight = 42;  // a labelled edit and the space below it
constexpr int kCheckBoxHeight = 17;
constexpr int kButtonHeight = 25;
constexpr int kHeadingHeight = 13;
constexpr int kLeftColumn = 8;
constexpr int kRightColumn = 251;
constexpr int kFrameWidth = 236;
constexpr int kInset = 8;

// Bounds that centre a window of this size on the screen.
void Centre(tk::Form& form, int width, int height) {
  const tk::Host& host = tk::CurrentHost();
  form.SetBounds((host.ScreenWidth() - width) / 2, (host.ScreenHeight() - height) / 2, width, height);
}

}  // namespace

TForm7::TForm7(MainWindowPort& main) : tk::Form("TForm7"), main_(main), legend_(LegendPlaces()) {
  OnCreate = [this] { FormCreate(); };
  OnKeyDown = [this](int key) { FormKeyDown(key); };
  OnTimer = [this](int timerId) { timer(timerId); };
  OnClose = [this] { FormClose(); };
  CheckBox5.OnClick = [this] { CheckBox5Click(); };
  BitBtn1.OnClick = [this] { BitBtn1Click(); };
}

void TForm7::FormCreate() {
  SetCaption("Orvanta - Демонстрационный режим ");
  SetBorderStyle(tk::BorderStyle::Single);
  SetBorderIcons({.systemMenu = true, .minimize = false, .maximize = false});
  SetKeyPreview(true);
  Centre(*this, kSettingsWidth, kSettingsHeight);

  // Left top: the title, the projection and the screen centre.
  Label1.SetBounds(kLeftColumn, 8, kFrameWidth, kHeadingHeight);
  Label1.SetCaption("Настройка демонстрационного режима :");
  const int left = kLeftColumn + kInset;
  LabeledEdit13.Place(left, 32, kEditWidth, kEditHeight);
  CheckBox5.SetBounds(left, 76, kEditWidth, kCheckBoxHeight);
  LabeledEdit1.Place(left, 98, kEditWidth, kEditHeight);
  LabeledEdit2.Place(left, 98 + kRowHeight, kEditWidth, kEditHeight);
  LabeledEdit3.Place(left, 98 + 2 * kRowHeight, kEditWidth, kEditHeight);
  Bevel1.SetBounds(kLeftColumn, 24, kFrameWidth, 210);

  // Left bottom: the steps about the model origin.
  Label2.SetBounds(kLeftColumn, 240, kFrameWidth, kHeadingHeight);
  Label2.SetCaption("Задание вращения вокруг центра координат :");
  LabeledEdit4.Place(left, 262, kEditWidth, kEditHeight);
  LabeledEdit5.Place(left, 262 + kRowHeight, kEditWidth, kEditHeight);
  LabeledEdit6.Place(left, 262 + 2 * kRowHeight, kEditWidth, kEditHeight);
  Bevel2.SetBounds(kLeftColumn, 256, kFrameWidth, 132);

  // Right: the pivot point and the steps about it, then the switches and the button.
  const int right = kRightColumn + kInset;
  Label3.SetBounds(kRightColumn, 8, kFrameWidth, kHeadingHeight);
  Label3.SetCaption("Задание произвольной оси вращения :");
  int top = 32;
  for (tk::LabeledEdit* edit :
       {&LabeledEdit7, &LabeledEdit8, &LabeledEdit9, &LabeledEdit10, &LabeledEdit11, &LabeledEdit12}) {
    edit->Place(right, top, kEditWidth, kEditHeight);
    top += kRowHeight;
  }
  Bevel3.SetBounds(kRightColumn, 24, kFrameWidth, top - 24 + 2);
  CheckBox2.SetBounds(right, top + 12, kEditWidth, kCheckBoxHeight);
  CheckBox3.SetBounds(right, top + 34, kEditWidth, kCheckBoxHeight);
  CheckBox4.SetBounds(right, top + 56, kEditWidth, kCheckBoxHeight);
  BitBtn1.SetBounds(right, top + 78, kEditWidth, kButtonHeight);
  for (tk::LabeledEdit* edit : LabeledEdits()) edit->EditLabel.SetWidth(kLabelWidth);

  LabeledEdit13.EditLabel.SetCaption("Название работы :");
  LabeledEdit1.EditLabel.SetCaption("Расстояние от экрана до точки схода :");
  LabeledEdit2.EditLabel.SetCaption("X - центра координат :");
  LabeledEdit3.EditLabel.SetCaption("Y - центра координат :");
  LabeledEdit4.EditLabel.SetCaption("Угол вращения вокруг оси абсцисс(град.) :");
  LabeledEdit5.EditLabel.SetCaption("Угол вращения вокруг оси ординат(град.) :");
  LabeledEdit6.EditLabel.SetCaption("Угол вращения вокруг оси аппликат(град.) : ");
  LabeledEdit7.EditLabel.SetCaption("X - координата");
  LabeledEdit8.EditLabel.SetCaption("Y - координата");
  LabeledEdit9.EditLabel.SetCaption("Z - координата");
  LabeledEdit10.EditLabel.SetCaption("Угол вращения вокруг оси абсцисс(град.) :");
  LabeledEdit11.EditLabel.SetCaption("Угол вращения вокруг оси ординат(град.) :");
  LabeledEdit12.EditLabel.SetCaption("Угол вращения вокруг оси аппликат(град.) :");
  CheckBox5.SetCaption("Перспектива");
  CheckBox2.SetCaption("Показать точки");
  CheckBox3.SetCaption("Показать линии");
  CheckBox4.SetCaption("Включить управление демонстрацией");
  BitBtn1.SetCaption("Начать демонстрацию");
  BitBtn1.SetDefault(true);

  const DemoSettingsValues start;
  LabeledEdit13.SetText(start.title);
  LabeledEdit1.SetText(start.distance);
  LabeledEdit2.SetText(start.centreX);
  LabeledEdit3.SetText(start.centreY);
  LabeledEdit4.SetText(start.originStepX);
  LabeledEdit5.SetText(start.originStepY);
  LabeledEdit6.SetText(start.originStepZ);
  LabeledEdit7.SetText(start.pivotX);
  LabeledEdit8.SetText(start.pivotY);
  LabeledEdit9.SetText(start.pivotZ);
  LabeledEdit10.SetText(start.pivotStepX);
  LabeledEdit11.SetText(start.pivotStepY);
  LabeledEdit12.SetText(start.pivotStepZ);
  CheckBox5.SetChecked(start.perspective);
  CheckBox2.SetChecked(start.showPoints);
  CheckBox3.SetChecked(start.showLines);
  CheckBox4.SetChecked(start.keyboardControl);

  // The frame image has the screen's size for the whole run.
  const tk::Host& host = tk::CurrentHost();
  frame_ = DemoFrameBuilder::MakeFrameImage(host.ScreenWidth(), host.ScreenHeight());
  Canvas.SetVisible(false);
  RecordingMark.SetVisible(false);
}

void TForm7::PrepareRecordingMark() {
  constexpr int kMargin = 8;
  constexpr int kDot = 12;
  constexpr int kPadding = 4;
  const tk::Font font{"courier new", 11, kRecordingMarkColor};
  const tk::TextSize text = tk::Fonts().Measure(font, kRecordingMarkText);
  const int width = kPadding + kDot + kPadding + text.width + kPadding;
  const int height = std::max(kDot, text.height) + 2 * kPadding;
  tk::Bitmap& mark = RecordingMark.Picture();
  mark.SetSize(width, height);
  mark.SetBrushColor(tk::clBlack);
  mark.FillRect(0, 0, width, height);
  mark.SetPenColor(kRecordingMarkColor);
  mark.SetBrushColor(kRecordingMarkColor);
  const int dotTop = (height - kDot) / 2;
  mark.Ellipse(kPadding, dotTop, kPadding + kDot, dotTop + kDot);
  mark.SetBrushColor(tk::clBlack);
  mark.CanvasFont() = font;
  mark.TextOut(2 * kPadding + kDot, (height - text.height) / 2, kRecordingMarkText);
  const tk::ScreenArea screen = tk::CurrentHost().WholeScreen();
  RecordingMark.SetBounds(screen.left + screen.width - width - kMargin, screen.top + kMargin, width, height);
}

void TForm7::CheckBox5Click() {
  LabeledEdit1.SetEnabled(CheckBox5.Checked());
  LabeledEdit1.EditLabel.SetEnabled(CheckBox5.Checked());
}

std::array<tk::LabeledEdit*, 13> TForm7::LabeledEdits() {
  return {&LabeledEdit1, &LabeledEdit2, &LabeledEdit3, &LabeledEdit4,  &LabeledEdit5,  &LabeledEdit6, &LabeledEdit7,
          &LabeledEdit8, &LabeledEdit9, &LabeledEdit10, &LabeledEdit11, &LabeledEdit12, &LabeledEdit13};
}

DemoSettingsTexts TForm7::SettingsTexts() const {
  DemoSettingsTexts texts;
  texts.perspective = CheckBox5.Checked();
  texts.distance = LabeledEdit1.Text();
  texts.centreX = LabeledEdit2.Text();
  texts.centreY = LabeledEdit3.Text();
  texts.originStepX = LabeledEdit4.Text();
  texts.originStepY = LabeledEdit5.Text();
  texts.originStepZ = LabeledEdit6.Text();
  texts.pivotX = LabeledEdit7.Text();
  texts.pivotY = LabeledEdit8.Text();
  texts.pivotZ = LabeledEdit9.Text();
  texts.pivotStepX = LabeledEdit10.Text();
  texts.pivotStepY = LabeledEdit11.Text();
  texts.pivotStepZ = LabeledEdit12.Text();
  return texts;
}

void TForm7::ShowSettingsView(bool shown) {
  for (tk::Control* control : std::initializer_list<tk::Control*>{
           &Label1, &Label2, &Label3, &Bevel1, &Bevel2, &Bevel3, &CheckBox2, &CheckBox3, &CheckBox4, &CheckBox5,
           &BitBtn1})
    control->SetVisible(shown);
  for (tk::LabeledEdit* edit : LabeledEdits()) edit->SetShown(shown);
  Canvas.SetVisible(!shown);
  RecordingMark.SetVisible(!shown && recording_);
}

// The steps are converted before anything changes: a step that is no whole number
// ends the start with the conversion's message box, in the settings view.
void TForm7::BitBtn1Click() {
  builder_.Start(ConvertDemoSteps(SettingsTexts()));
  const tk::Host& host = tk::CurrentHost();
  SetBorderStyle(tk::BorderStyle::None);
  Centre(*this, host.ScreenWidth(), host.ScreenHeight());
  // On a screen larger than the frame the rest of it is black around the frame.
  SetFullScreen(true);
  Canvas.SetBounds(0, 0, host.ScreenWidth(), host.ScreenHeight());
  Canvas.Picture() = DemoFrameBuilder::MakeFrameImage(host.ScreenWidth(), host.ScreenHeight());
  PrepareRecordingMark();
  ShowSettingsView(false);
  running_ = true;
  SetFrameInterval(kStartInterval);
}

void TForm7::SetFrameInterval(std::int32_t interval) {
  FrameInterval = interval;
  SetTimer(kFrameTimer, FrameInterval);
}

void TForm7::timer(int timerId) {
  if (timerId == kFrameTimer) Object3DCreate();
}

std::string TForm7::FrameInput(int screenWidth, DemoFrameInput& input) {
  input.screenWidth = screenWidth;
  const std::string message = ReadDemoSettings(SettingsTexts(), main_.Model(), input);
  if (!message.empty()) return message;
  input.showPoints = CheckBox2.Checked();
  input.showLines = CheckBox3.Checked();
  input.keyboardControl = CheckBox4.Checked();
  input.title = LabeledEdit13.Text();
  input.interval = FrameInterval;
  if (input.keyboardControl) input.legend = legend_.Current();
  return message;
}

// A frame runs to its end before the next tick is handled: nothing in it waits for
// events (the box of a failed conversion comes after it, with the timer stopped),
// and the window's timer fires once when it is due, however late, never once for
// each period missed.
void TForm7::Object3DCreate() {
  if (!running_) return;

  DemoFrameInput input;
  const std::string message = FrameInput(tk::CurrentHost().ScreenWidth(), input);
  if (!message.empty()) {
    // The check's message is the last word on the status line.
    StopRecording();
    ReportRecordings(true);
    main_.SetStatusText(message);
    Close();
    return;
  }
  try {
    builder_.Draw(input, frame_, [this](const std::string& text) { main_.SetStatusText(text); });
  } catch (const ConvertError&) {
    // A stored number that is no whole number ends the demonstration; its message
    // box comes once, over the settings view, instead of at every tick.
    Close();
    throw;
  }
  RecordFrame();
  ReportRecordings(false);
  // The finished frame goes onto the window in one piece. The window's previous
  // picture becomes the next frame's image, which the next frame clears first.
  if (Active()) std::swap(Canvas.Picture(), frame_);
}

void TForm7::StepEdit(tk::Edit& edit, int delta) {
  // The value wraps at the 32-bit limits, as the main window's stepped edits do.
  const auto value = static_cast<std::uint32_t>(StrToInt(edit.Text()));
  edit.SetText(std::to_string(static_cast<std::int32_t>(value + static_cast<std::uint32_t>(delta))));
}

void TForm7::FormKeyDown(int key) {
  if (key == tk::VK_ESCAPE) {
    Close();
    return;
  }
  // Recording is no keyboard control of the demonstration: it works with the
  // legend off too, for a picture without it.
  if (key == tk::VK_F9) {
    if (!running_) return;
    if (recording_) StopRecording();
    else StartRecording();
    return;
  }
  if (!running_ || !CheckBox4.Checked()) return;
  switch (key) {
    case 'Q': StepEdit(LabeledEdit4, -1); break;
    case 'W': StepEdit(LabeledEdit4, +1); break;
    case 'A': StepEdit(LabeledEdit5, -1); break;
    case 'S': StepEdit(LabeledEdit5, +1); break;
    case 'Z': StepEdit(LabeledEdit6, -1); break;
    case 'X': StepEdit(LabeledEdit6, +1); break;
    case 'E': StepEdit(LabeledEdit10, -1); break;
    case 'R': StepEdit(LabeledEdit10, +1); break;
    case 'D': StepEdit(LabeledEdit11, -1); break;
    case 'F': StepEdit(LabeledEdit11, +1); break;
    case 'C': StepEdit(LabeledEdit12, -1); break;
    case 'V': StepEdit(LabeledEdit12, +1); break;
    case 'P': CheckBox2.SetChecked(!CheckBox2.Checked()); break;
    case 'L': CheckBox3.SetChecked(!CheckBox3.Checked()); break;
    case 'T':
      if (FrameInterval > kShortestInterval) SetFrameInterval(FrameInterval - 1);
      break;
    case 'Y':
      if (FrameInterval < std::numeric_limits<std::int32_t>::max()) SetFrameInterval(FrameInterval + 1);
      break;
    default: break;
  }
}

void TForm7::FormClose() {
  KillTimer(kFrameTimer);
  running_ = false;
  SetFullScreen(false);
  SetBorderStyle(tk::BorderStyle::Single);
  Centre(*this, kRestoredWidth, kRestoredHeight);
  ShowSettingsView(true);
  StopRecording();
  ReportRecordings(true);
  if (recordingFailure_.empty()) return;
  const std::string failure = std::exchange(recordingFailure_, {});
  tk::ShowMessage(failure, tk::MessageIcon::Error);
}

// The frames of a recording are those the demonstration draws, and its palette
// holds their colours: the named ones and the legend's.
void TForm7::StartRecording() {
  const tk::Bitmap* legend = CheckBox4.Checked() ? legend_.Current() : nullptr;
  recording_ = std::make_unique<DemoRecording>(RecordingPath(ProjectDialogFolder()), DemoRecording::Naming::Keep,
                                               DemoFrameBuilder::ShownWidth(frame_), frame_.Height(),
                                               GifPalette(legend));
  RecordingMark.SetVisible(true);
}

void TForm7::StopRecording() {
  RecordingMark.SetVisible(false);
  if (!recording_) return;
  recording_->Finish();
  completing_.push_back(std::move(recording_));
}

void TForm7::RecordFrame() {
  if (recording_ && !recording_->AddFrame(frame_, FrameInterval)) StopRecording();
}

void TForm7::ReportRecordings(bool wait) {
  std::erase_if(completing_, [this, wait](const std::unique_ptr<DemoRecording>& recording) {
    if (wait) recording->Wait();
    if (!recording->Done()) return false;
    const DemoRecording::Outcome outcome = recording->Result();
    if (outcome.written)
      main_.SetStatusText(kRecordingSaved + outcome.path);
    else if (recordingFailure_.empty())
      recordingFailure_ = "Не удалось сохранить запись демонстрации " + outcome.path + ": " + outcome.reason;
    return true;
  });
}
