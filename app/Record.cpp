// orvanta record FILE -o OUT.gif [options]: the demonstration of a project as an
// animated GIF, without a display. The options fill the demonstration window's
// settings view as a user would, and every frame is drawn as that window draws it:
// frame k of the file is the k-th frame of a demonstration started there.
#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandArgs.h"
#include "app/CommandLine.h"
#include "app/HeadlessProgram.h"
#include "demo/Demo.h"
#include "demo/DemoFrame.h"
#include "demo/Recording.h"
#include "model/IntConv.h"
#include "project/WholeFile.h"
#include "ui/FileMessages.h"

namespace {

constexpr int kDefaultFrames = 72;
constexpr int kDefaultWidth = 1024;
constexpr int kDefaultHeight = 768;
// A frame of the largest size and the copies a recording holds stay within a few
// hundred megabytes.
constexpr int kLargestSide = 4096;

// The options as given; what is not given keeps the settings view's value.
struct RecordOptions {
  int frames = kDefaultFrames;
  std::int32_t interval = TForm7::kStartInterval;
  int width = kDefaultWidth, height = kDefaultHeight;
  std::optional<std::vector<std::string>> originSteps, pivot, pivotSteps, centre;
  std::optional<std::string> distance, title;
  bool parallel = false, legend = false, noPoints = false, noLines = false;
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

// Takes one option of the command; returns the fault, or an empty text.
std::string TakeOption(RecordOptions& options, std::set<std::string>& seen, const std::string& option,
                       const OptionValue& next) {
  static const std::set<std::string> kWithValue = {"--frames", "--interval",    "--size",     "--origin-steps",
                                                   "--pivot",  "--pivot-steps", "--centre",   "--distance",
                                                   "--title"};
  static const std::set<std::string> kSwitches = {"--parallel", "--legend", "--no-points", "--no-lines"};
  if (!kWithValue.contains(option) && !kSwitches.contains(option)) return "unknown option " + option;
  if (!seen.insert(option).second) return option + " is given twice";
  if (seen.contains("--distance") && seen.contains("--parallel")) return "--distance and --parallel exclude each other";
  if (option == "--parallel") options.parallel = true;
  if (option == "--legend") options.legend = true;
  if (option == "--no-points") options.noPoints = true;
  if (option == "--no-lines") options.noLines = true;
  if (kSwitches.contains(option)) return {};

  const std::optional<std::string> given = next();
  if (!given) return option + " needs a value";
  const std::string& value = *given;
  const auto list = [&](std::optional<std::vector<std::string>>& target, std::size_t count, const char* form) {
    target = SplitList(value, count);
    return target ? std::string() : option + " takes " + form;
  };
  if (option == "--frames") {
    const std::optional<std::int32_t> frames = NumberIn(value, 1, DemoRecording::kMaxFrames);
    if (!frames) return "--frames takes a number of frames from 1 to " + std::to_string(DemoRecording::kMaxFrames);
    options.frames = *frames;
  } else if (option == "--interval") {
    const std::optional<std::int32_t> interval = NumberIn(value, TForm7::kShortestInterval, INT32_MAX);
    if (!interval)
      return "--interval takes a number of milliseconds from " + std::to_string(TForm7::kShortestInterval) + " on";
    options.interval = *interval;
  } else if (option == "--size") {
    const std::size_t x = value.find('x');
    const std::optional<std::int32_t> width =
        x == std::string::npos ? std::nullopt : NumberIn(value.substr(0, x), 1, kLargestSide);
    const std::optional<std::int32_t> height =
        x == std::string::npos ? std::nullopt : NumberIn(value.substr(x + 1), 1, kLargestSide);
    if (!width || !height) return "--size takes WIDTHxHEIGHT, each from 1 to " + std::to_string(kLargestSide);
    options.width = *width;
    options.height = *height;
  } else if (option == "--origin-steps") {
    return list(options.originSteps, 3, "X,Y,Z");
  } else if (option == "--pivot") {
    return list(options.pivot, 3, "X,Y,Z");
  } else if (option == "--pivot-steps") {
    return list(options.pivotSteps, 3, "X,Y,Z");
  } else if (option == "--centre") {
    return list(options.centre, 2, "X,Y");
  } else if (option == "--distance") {
    options.distance = value;
  } else {
    options.title = value;
  }
  return {};
}

// The settings view filled in as the options say; the rest keeps its values.
void FillSettings(TForm7& demo, const RecordOptions& options) {
  const auto put = [](const std::optional<std::vector<std::string>>& texts,
                      std::initializer_list<tk::LabeledEdit*> edits) {
    if (!texts) return;
    std::size_t i = 0;
    for (tk::LabeledEdit* edit : edits) edit->SetText((*texts)[i++]);
  };
  if (options.title) demo.LabeledEdit13.SetText(*options.title);
  demo.CheckBox5.SetChecked(!options.parallel);
  if (options.distance) demo.LabeledEdit1.SetText(*options.distance);
  // The model origin goes to the middle of the frame unless it is placed.
  put(options.centre ? options.centre
                     : std::vector<std::string>{std::to_string(options.width / 2), std::to_string(options.height / 2)},
      {&demo.LabeledEdit2, &demo.LabeledEdit3});
  put(options.originSteps, {&demo.LabeledEdit4, &demo.LabeledEdit5, &demo.LabeledEdit6});
  put(options.pivot, {&demo.LabeledEdit7, &demo.LabeledEdit8, &demo.LabeledEdit9});
  put(options.pivotSteps, {&demo.LabeledEdit10, &demo.LabeledEdit11, &demo.LabeledEdit12});
  demo.CheckBox2.SetChecked(!options.noPoints);
  demo.CheckBox3.SetChecked(!options.noLines);
  demo.CheckBox4.SetChecked(options.legend);
  demo.FrameInterval = options.interval;
}

}  // namespace

int RunRecord(const std::vector<std::string>& args) {
  RecordOptions options;
  std::set<std::string> seen;
  const std::optional<CommandArgs> parsed = ParseCommandArgs(
      args, {.more = [&](const std::string& option, const OptionValue& value) {
        return TakeOption(options, seen, option, value);
      }});
  if (!parsed) return kExitUsage;
  const CommandArgs& arg = *parsed;
  if (!HasExtension(arg.output, ".gif")) return UsageError("the recording must be a .gif file");

  HeadlessProgram program;
  if (!program.Open(arg.input)) return kExitFailure;
  if (program.Reads(arg.output)) return UsageError(arg.output + " is read by the project; give another file to write");

  TForm7& demo = *Form7;
  FillSettings(demo, options);
  DemoFrameInput input;
  const std::string refused = demo.FrameInput(options.width, input);
  if (!refused.empty()) {
    HeadlessProgram::Say({}, refused);
    return kExitFailure;
  }

  // The steps have passed the check: they are whole numbers, as the start of a
  // demonstration needs them.
  DemoFrameBuilder builder;
  builder.Start(input.settings.steps);
  tk::Bitmap frame = DemoFrameBuilder::MakeFrameImage(options.width, options.height);
  DemoRecording recording(arg.output, DemoRecording::Naming::Replace, options.width, options.height,
                          GifPalette(input.legend));
  // A sub-project that cannot be drawn is said once, not at every frame.
  std::set<std::string> said;
  const auto say = [&](const std::string& text) {
    if (said.insert(text).second) HeadlessProgram::Say(arg.input, text);
  };
  for (int k = 0; k < options.frames; ++k) {
    // Each frame reads the settings and the legend picture afresh, as the window's do.
    if (k > 0) demo.FrameInput(options.width, input);
    if (!program.Run([&] { builder.Draw(input, frame, say); }, arg.input)) return kExitFailure;
    if (!recording.AddFrame(frame, options.interval)) break;
  }
  recording.Finish();
  recording.Wait();
  const DemoRecording::Outcome outcome = recording.Result();
  if (!outcome.written) {
    HeadlessProgram::Say({}, CannotSaveMessage(outcome.path, outcome.reason));
    return kExitFailure;
  }
  return kExitSuccess;
}
