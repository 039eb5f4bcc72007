/*
 * Turns the demonstration's setting texts into whole numbers in two ways. ConvertDemoSteps takes
 * the six step texts alone and lets StrToInt throw on a bad one. CheckDemoSettings goes through
 * the settings one after another, reports a bad one as a message instead, and hands over its
 * result only once the last check has passed.
 */
#include "demo/DemoSettings.h"

#include <optional>

#include "model/IntConv.h"

DemoSettingsTexts DemoSettingsValues::Texts() const {
  // Filled by position, in the order DemoSettingsTexts declares its fields. Twelve of them share
  // one type, so two swapped names would still compile. The views hold only while this object
  // lives and its strings stay unchanged.
  return {perspective, distance,   centreX, centreY,    originStepX, originStepY, originStepZ,
          pivotX,      pivotY,     pivotZ,  pivotStepX, pivotStepY,  pivotStepZ};
}

DemoSteps ConvertDemoSteps(const DemoSettingsTexts& texts) {
  DemoSteps steps;
  steps.originX = StrToInt(texts.originStepX);
  steps.originY = StrToInt(texts.originStepY);
  steps.originZ = StrToInt(texts.originStepZ);
  steps.pivotX = StrToInt(texts.pivotStepX);
  steps.pivotY = StrToInt(texts.pivotStepY);
  steps.pivotZ = StrToInt(texts.pivotStepZ);
  return steps;
}

std::string CheckDemoSettings(const DemoSettingsTexts& texts, DemoSettings& settings) {
  struct Rule {
    std::string_view text;
    std::int32_t* value;
    const char* message;
  };
  DemoSettings read;
  // The order of the rows decides which message wins: with both pivotX and centreX unreadable, the
  // one for pivotX is returned.
  const Rule rules[] = {
      {texts.pivotX, &read.pivotX, "Ошибка36: демонстрационный режим прерван: неверная запись X - координаты"},
      {texts.pivotY, &read.pivotY, "Ошибка35: демонстрационный режим прерван: неверная запись Y - координаты"},
      {texts.pivotZ, &read.pivotZ, "Ошибка34: демонстрационный режим прерван: неверная запись Z - координаты"},
      {texts.pivotStepX, &read.steps.pivotX,
       "Ошибка33: демонстрационный режим прерван: неверная запись угла вращения вокруг оси абцисс для "
       "произвольной оси вращения"},
      {texts.pivotStepY, &read.steps.pivotY,
       "Ошибка32: демонстрационный режим прерван: неверная запись угла вращения вокруг оси ординат для "
       "произвольной оси вращения"},
      {texts.pivotStepZ, &read.steps.pivotZ,
       "Ошибка31: демонстрационный режим прерван: неверная запись угла вращения вокруг оси аппликат для "
       "произвольной оси вращения"},
      {texts.centreX, &read.centreX, "Ошибка29: демонстрационный режим прерван: неверная запись X - центра координат"},
      {texts.centreY, &read.centreY, "Ошибка30: демонстрационный режим прерван: неверная запись Y - центра координат"},
      {texts.originStepX, &read.steps.originX,
       "Ошибка28: демонстрационный режим прерван: неверная запись угла поворота вокруг оси абцисс"},
      {texts.originStepY, &read.steps.originY,
       "Ошибка27: демонстрационный режим прерван: неверная запись угла поворота вокруг оси ординат"},
      {texts.originStepZ, &read.steps.originZ,
       "Ошибка26: демонстрационный режим прерван: неверная запись угла поворота вокруг оси аппликат"},
  };
  for (const Rule& rule : rules) {
    const std::optional<std::int32_t> value = TryStrToInt(rule.text);
    if (!value) return rule.message;
    *rule.value = *value;
  }
  read.perspective = texts.perspective;
  if (texts.perspective) {
    const std::optional<std::int32_t> distance = TryStrToInt(texts.distance);
    // Zero is refused like a text that is no number, so a distance of 0 in the result can only
    // mean that perspective is off.
    if (!distance || *distance == 0)
      return "Ошибка25: демонстрационный режим прерван: неверная запись расстояния от экрана до точки схода";
    read.distance = *distance;
  }
  // The caller's settings are first touched here; an early return leaves them as they were.
  settings = read;
  return {};
}
