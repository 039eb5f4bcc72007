// orvanta record FILE -o OUT.gif [options]: the demonstration of a project as an
// animated GIF, without a display. The options stand for the settings view's fields,
// which keep the values the view starts with where none is given, and every frame is
// drawn as the demonstration draws it: frame k of the file is the k-th frame of a
// demonstration started with those settings.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/CommandArgs.h"
#include "app/Commands.h"
#include "app/CommandProject.h"
#include "app/QtModules.h"
#include "demo/Demo.h"
#include "demo/DemoFrame.h"
#include "demo/Legend.h"
#include "demo/Recording.h"
#include "geometry/FileFormats.h"
#include "model/IntConv.h"
#include "ui/FileMessages.h"

namespace {

constexpr int kDefaultFrames = 72;
constexpr int kDefaultWidth = 1024;
constexpr int kDefaultHeight = 768;
// A frame of the largest size and the copies a recording holds stay within a few
// hundred megabytes.
constexpr int kLargestSide = 4096;

struct Recorded {
  int frames = kDefaultFrames;
  std::int32_t interval = TForm7::kStartInterval;
  int width = kDefaultWidth, height = kDefaultHeight;
  DemoSettingsValues settings;
};

// "A,B,C" as its `count` texts; nothing when the count differs.
std::optional<std::vector<std::string>> SplitList(const std::string& text, std::size_t count) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    parts.push_back(text.substr(start, comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (parts.size() != count) return std::nullopt;
  return parts;
}

std::optional<std::int32_t> NumberIn(const std::string& text, std::int32_t least, std::int32_t most) {
  const std::optional<std::int32_t> number = TryStrToInt(text);
  if (!number || *number < least || *number > most) return std::nullopt;
  return number;
}

// The options read into what is recorded; the fault, or an empty text.
std::string ReadOptions(const CommandArgs& args, Recorded& recorded) {
  if (args.Has("distance") && args.Has("parallel")) return "--distance и --parallel исключают друг друга";
  if (const std::optional<std::string> value = args.Value("frames")) {
    const std::optional<std::int32_t> frames = NumberIn(*value, 1, DemoRecording::kMaxFrames);
    if (!frames) return "--frames: число кадров от 1 до " + std::to_string(DemoRecording::kMaxFrames);
    recorded.frames = *frames;
  }
  if (const std::optional<std::string> value = args.Value("interval")) {
    const std::optional<std::int32_t> interval = NumberIn(*value, TForm7::kShortestInterval, INT32_MAX);
    if (!interval) return "--interval: число миллисекунд не меньше " + std::to_string(TForm7::kShortestInterval);
    recorded.interval = *interval;
  }
  if (const std::optional<std::string> value = args.Value("size")) {
    const std::size_t x = value->find('x');
    const std::optional<std::int32_t> width =
        x == std::string::npos ? std::nullopt : NumberIn(value->substr(0, x), 1, kLargestSide);
    const std::optional<std::int32_t> height =
        x == std::string::npos ? std::nullopt : NumberIn(value->substr(x + 1), 1, kLargestSide);
    if (!width || !height) return "--size: ШИРИНАxВЫСОТА, каждая от 1 до " + std::to_string(kLargestSide);
    recorded.width = *width;
    recorded.height = *height;
  }
  DemoSettingsValues& settings = recorded.settings;
  // The model origin goes to the middle of the frame unless it is placed.
  settings.centreX = std::to_string(recorded.width / 2);
  settings.centreY = std::to_string(recorded.height / 2);
  const struct {
    const char* option;
    std::vector<std::string*> texts;
    const char* form;
  } lists[] = {
      {"centre", {&settings.centreX, &settings.centreY}, "X,Y"},
      {"origin-steps", {&settings.originStepX, &settings.originStepY, &settings.originStepZ}, "X,Y,Z"},
      {"pivot", {&settings.pivotX, &settings.pivotY, &settings.pivotZ}, "X,Y,Z"},
      {"pivot-steps", {&settings.pivotStepX, &settings.pivotStepY, &settings.pivotStepZ}, "X,Y,Z"},
  };
  for (const auto& list : lists) {
    const std::optional<std::string> value = args.Value(list.option);
    if (!value) continue;
    const std::optional<std::vector<std::string>> parts = SplitList(*value, list.texts.size());
    if (!parts) return "--" + std::string(list.option) + ": нужно " + list.form;
    for (std::size_t i = 0; i < parts->size(); ++i) *list.texts[i] = (*parts)[i];
  }
  if (const std::optional<std::string> value = args.Value("title")) settings.title = *value;
  if (const std::optional<std::string> value = args.Value("distance")) settings.distance = *value;
  settings.perspective = !args.Has("parallel");
  settings.showPoints = !args.Has("no-points");
  settings.showLines = !args.Has("no-lines");
  settings.keyboardControl = args.Has("legend");
  return {};
}

int RunRecord(const CommandArgs& args) {
  Recorded recorded;
  const std::string fault = ReadOptions(args, recorded);
  if (!fault.empty()) return UsageError(RecordCommand(), fault);
  if (!FormatOfName(args.Output(), {FileFormat::Gif})) return UsageError(RecordCommand(), "запись должна быть файлом .gif");

  CommandProject program;
  if (!program.Open(args.Input())) return kExitFailure;
  if (program.Reads(args.Output()))
    return UsageError(RecordCommand(), args.Output() + " читается проектом; укажите другой файл для записи");
  // The title and the values beside the legend are written in Qt's fonts.
  const QtTextDrawing text;
  if (!text.Ready()) return kExitFailure;

  const DemoSettingsValues& settings = recorded.settings;
  LegendPicture legend(LegendPlaces());
  DemoFrameInput input;
  input.screenWidth = recorded.width;
  input.showPoints = settings.showPoints;
  input.showLines = settings.showLines;
  input.keyboardControl = settings.keyboardControl;
  input.title = settings.title;
  input.interval = recorded.interval;
  const std::string refused = ReadDemoSettings(settings.Texts(), program.Model(), input);
  if (!refused.empty()) {
    CommandProject::Say({}, refused);
    return kExitFailure;
  }
  if (input.keyboardControl) input.legend = legend.Current();

  // The steps have passed the check: they are whole numbers, as the start of a
  // demonstration needs them.
  DemoFrameBuilder builder;
  builder.Start(input.settings.steps);
  tk::Bitmap frame = DemoFrameBuilder::MakeFrameImage(recorded.width, recorded.height);
  DemoRecording recording(args.Output(), DemoRecording::Naming::Replace, recorded.width, recorded.height,
                          GifPalette(input.legend));
  // A sub-project that cannot be drawn is said once, not at every frame.
  std::set<std::string> said;
  const auto say = [&](const std::string& text) {
    if (said.insert(text).second) CommandProject::Say(args.Input(), text);
  };
  for (int k = 0; k < recorded.frames; ++k) {
    // Each frame reads the legend picture afresh, as the window's do.
    if (input.keyboardControl) input.legend = legend.Current();
    if (!program.Run([&] { builder.Draw(input, frame, say); }, args.Input())) return kExitFailure;
    if (!recording.AddFrame(frame, recorded.interval)) break;
  }
  recording.Finish();
  recording.Wait();
  const DemoRecording::Outcome outcome = recording.Result();
  if (!outcome.written) {
    CommandProject::Say({}, CannotSaveMessage(outcome.path, outcome.reason));
    return kExitFailure;
  }
  return kExitSuccess;
}

}  // namespace

const Command& RecordCommand() {
  static const Command command = {
      .name = "record",
      .input = "ФАЙЛ",
      .output = "ВЫХОД.gif",
      .summary = "демонстрация проекта ФАЙЛ в виде анимированного GIF",
      .options =
          {
              {"frames", "N", "число кадров, от 1 до 3000; 72, если не указано"},
              {"interval", "МС", "промежуток между кадрами в миллисекундах, не меньше 10; 55, если не указано"},
              {"size", "ШxВ", "размер кадров в точках, каждая сторона от 1 до 4096; 1024x768, если не указано"},
              {"origin-steps", "X,Y,Z", "поворот вокруг осей через начало координат, градусов за кадр"},
              {"pivot", "X,Y,Z", "точка модели, через которую проходят оси второго поворота"},
              {"pivot-steps", "X,Y,Z", "поворот вокруг осей через эту точку, градусов за кадр"},
              {"centre", "X,Y", "где рисуется начало координат модели; середина кадра, если не указано"},
              {"distance", "D", "расстояние от экрана до точки схода; 1000, если не указано"},
              {"parallel", "", "параллельная проекция вместо перспективы"},
              {"title", "ТЕКСТ", "название работы вверху кадров"},
              {"legend", "", "показать управление демонстрацией"},
              {"no-points", "", "не показывать точки"},
              {"no-lines", "", "не показывать линии"},
          },
      .run = RunRecord,
  };
  return command;
}
