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
