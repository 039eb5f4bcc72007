#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// The demonstration's settings as its edits hold them (TForm7's labelled edits).
struct DemoSettingsTexts {
  bool perspective = true;       // CheckBox5
  std::string_view distance;     // LabeledEdit1
  std::string_view centreX;      // LabeledEdit2
  std::string_view centreY;      // LabeledEdit3
  std::string_view originStepX;  // LabeledEdit4
  std::string_view originStepY;  // LabeledEdit5
  std::string_view originStepZ;  // LabeledEdit6
  std::string_view pivotX;       // LabeledEdit7
  std::string_view pivotY;       // LabeledEdit8
  std::string_view pivotZ;       // LabeledEdit9
  std::string_view pivotStepX;   // LabeledEdit10
  std::string_view pivotStepY;   // LabeledEdit11
  std::string_view pivotStepZ;   // LabeledEdit12
};

// The settings view's texts and switches as it first shows them; a recording from
// the command line starts from them as well.
struct DemoSettingsValues {
  std::string title = "Презентация";  // LabeledEdit13
  bool perspective = true;
  std::string distance = "1000";
  std::string centreX = "512", centreY = "384";
  std::string originStepX = "0", originStepY = "0", originStepZ = "0";
  std::string pivotX = "0", pivotY = "0", pivotZ = "0";
  std::string pivotStepX = "0", pivotStepY = "0", pivotStepZ = "0";
  bool showPoints = true;       // CheckBox2
  bool showLines = true;        // CheckBox3
  bool keyboardControl = true;  // CheckBox4: the legend

  // Views into the texts.
  DemoSettingsTexts Texts() const;
};

// Turning steps in whole degrees a frame: about the axes through the model origin
// and about the axes through the pivot point.
struct DemoSteps {
  std::int32_t originX = 0, originY = 0, originZ = 0;
  std::int32_t pivotX = 0, pivotY = 0, pivotZ = 0;
};

// The settings as whole numbers.
struct DemoSettings {
  bool perspective = true;
  std::int32_t distance = 0;  // 0 while perspective is off: the text is not read
  std::int32_t centreX = 0, centreY = 0;
  std::int32_t pivotX = 0, pivotY = 0, pivotZ = 0;
  DemoSteps steps;
};

// The six step texts converted as the start of a demonstration converts them:
// a text that is no whole number throws ConvertError.
DemoSteps ConvertDemoSteps(const DemoSettingsTexts& texts);

// Checks the settings in their fixed order and converts them. Returns the message
// of the first setting that fails, or an empty text when all pass (`settings` is
// then filled).
std::string CheckDemoSettings(const DemoSettingsTexts& texts, DemoSettings& settings);
