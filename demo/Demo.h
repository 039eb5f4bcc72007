#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "demo/DemoFrame.h"
#include "demo/DemoSettings.h"
#include "demo/Legend.h"
#include "demo/Recording.h"
#include "toolkit/Bevel.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Form.h"
#include "toolkit/LabeledEdit.h"
#include "ui/common/MainWindowPort.h"

// The demonstration window. Its settings view collects the title, the projection,
// the screen centre, the turning steps and the switches; "Начать демонстрацию"
// turns it into a borderless window as large as the screen, where a timer draws
// the turning object frame by frame and keys change the steps, until Esc. F9
// records the frames into an animated GIF in the Save folder, until F9 again.
class TForm7 : public tk::Form {
 public:
  // The window's timer that draws the frames.
  static constexpr int kFrameTimer = 1;
  static constexpr int kStartInterval = 55;
  static constexpr int kShortestInterval = 10;

  explicit TForm7(MainWindowPort& main);

  // Settings view.
  tk::Label Label1{this, "Label1"};
  tk::Bevel Bevel1{this, "Bevel1"};
  tk::LabeledEdit LabeledEdit13{this, "LabeledEdit13"};
  tk::CheckBox CheckBox5{this, "CheckBox5"};
  tk::LabeledEdit LabeledEdit1{this, "LabeledEdit1"};
  tk::LabeledEdit LabeledEdit2{this, "LabeledEdit2"};
  tk::LabeledEdit LabeledEdit3{this, "LabeledEdit3"};
  tk::Label Label2{this, "Label2"};
  tk::Bevel Bevel2{this, "Bevel2"};
  tk::LabeledEdit LabeledEdit4{this, "LabeledEdit4"};
  tk::LabeledEdit LabeledEdit5{this, "LabeledEdit5"};
  tk::LabeledEdit LabeledEdit6{this, "LabeledEdit6"};
  tk::Label Label3{this, "Label3"};
  tk::Bevel Bevel3{this, "Bevel3"};
  tk::LabeledEdit LabeledEdit7{this, "LabeledEdit7"};
  tk::LabeledEdit LabeledEdit8{this, "LabeledEdit8"};
  tk::LabeledEdit LabeledEdit9{this, "LabeledEdit9"};
  tk::LabeledEdit LabeledEdit10{this, "LabeledEdit10"};
  tk::LabeledEdit LabeledEdit11{this, "LabeledEdit11"};
  tk::LabeledEdit LabeledEdit12{this, "LabeledEdit12"};
  tk::CheckBox CheckBox2{this, "CheckBox2"};
  tk::CheckBox CheckBox3{this, "CheckBox3"};
  tk::CheckBox CheckBox4{this, "CheckBox4"};
  tk::Button BitBtn1{this, "BitBtn1"};
  // The running demonstration: the window's surface, which the frames are copied onto.
  tk::Image Canvas{this, "Canvas"};
  // Shown over the screen's top right corner while a recording runs: outside the
  // frame where the screen has room beside it, over the frame otherwise, and never
  // in the recorded frames.
  tk::Image RecordingMark{this, "RecordingMark"};

  // The period of the frame timer in milliseconds.
  std::int32_t FrameInterval = kStartInterval;

  void FormCreate();
  void CheckBox5Click();
  void BitBtn1Click();
  void timer(int timerId);
  void Object3DCreate();
  void FormKeyDown(int key);
  void FormClose();

  // What a frame reads from the settings view and the main window, for a screen
  // `screenWidth` wide: the checked settings, the lists, the switches, the texts and
  // the legend picture. Returns the message of the settings check, or an empty text
  // when the settings pass.
  std::string FrameInput(int screenWidth, DemoFrameInput& input);

  bool Running() const { return running_; }
  // The image the next frame is drawn into. It holds the last frame when that one
  // was not shown; a shown frame is the picture of Canvas.
  const tk::Bitmap& FrameImage() const { return frame_; }
  const DemoFrameBuilder& Frames() const { return builder_; }
  // Whether F9 has started a recording that takes the frames.
  bool Recording() const { return recording_ != nullptr; }

 private:
  std::array<tk::LabeledEdit*, 13> LabeledEdits();
  DemoSettingsTexts SettingsTexts() const;
  void ShowSettingsView(bool shown);
  // A step key: the edit's number plus `delta`, written back in decimal.
  static void StepEdit(tk::Edit& edit, int delta);
  void SetFrameInterval(std::int32_t interval);

  // Draws the mark and places it in the screen's corner.
  void PrepareRecordingMark();
  void StartRecording();
  // The recording takes no more frames; it is completed in the background.
  void StopRecording();
  void RecordFrame();
  // Says on the main window's status line where each completed recording is;
  // `wait` waits for those still being completed.
  void ReportRecordings(bool wait);

  MainWindowPort& main_;
  DemoFrameBuilder builder_;
  tk::Bitmap frame_;
  LegendPicture legend_;
  bool running_ = false;
  std::unique_ptr<DemoRecording> recording_;
  std::vector<std::unique_ptr<DemoRecording>> completing_;
  // Why the first recording of this demonstration that failed was not written.
  std::string recordingFailure_;
};

extern TForm7* Form7;
