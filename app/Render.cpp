// orvanta render FILE -o OUT.png | OUT.svg [--scale S | --fit] [--depth-cue] [--stereo]:
// the picture of a project as the window shows it, as a PNG file or as SVG vectors,
// at the scale and with the cues the View menu would give it.
#include <string>
#include <vector>

#include "app/CommandArgs.h"
#include "app/CommandLine.h"
#include "app/HeadlessProgram.h"
#include "project/ObjFile.h"
#include "project/WholeFile.h"
#include "toolkit/PngEncoder.h"
#include "ui/BaseM.h"
#include "ui/FileMessages.h"

namespace {

// The options of the View menu; the scale is --scale S of the shared arguments.
struct ViewOptions {
  bool fit = false;
  bool depthCue = false;
  bool stereo = false;

  std::string Take(const std::string& option) {
    bool* flag = option == "--fit"         ? &fit
                 : option == "--depth-cue" ? &depthCue
                 : option == "--stereo"    ? &stereo
                                           : nullptr;
    if (!flag) return "unknown option " + option;
    *flag = true;
    return {};
  }
};

}  // namespace

int RunRender(const std::vector<std::string>& args) {
  ViewOptions view;
  const std::optional<CommandArgs> parsed = ParseCommandArgs(
      args, {.scale = true, .more = [&](const std::string& option, const OptionValue&) { return view.Take(option); }});
  if (!parsed) return kExitUsage;
  const CommandArgs& arg = *parsed;
  const bool svg = HasExtension(arg.output, ".svg");
  if (!svg && !HasExtension(arg.output, ".png")) return UsageError("the picture must be a .png or a .svg file");
  double scale = 1;
  if (arg.scale && (!ReadScale(*arg.scale, scale) || scale < ImageView::kMinScale || scale > ImageView::kMaxScale))
    return UsageError("--scale needs a number from 0.0625 to 64");
  if (arg.scale && view.fit) return UsageError("--scale and --fit do not go together");

  HeadlessProgram program;
  if (!program.Open(arg.input)) return kExitFailure;
  if (program.Reads(arg.output)) return UsageError(arg.output + " is read by the project; give another file to write");

  TForm1& form = program.MainForm();
  form.PictureView.scale = scale;
  form.PictureView.depthCue = view.depthCue;
  form.PictureView.stereo = view.stereo;
  // A fit that cannot be made leaves its reason to the drawing, which meets it again.
  if (view.fit && !program.Run([&] { form.FitPictureView(); }, arg.input)) return kExitFailure;

  std::string bytes;
  if (svg) {
    if (!program.DrawPictureSvg(bytes, arg.input)) return kExitFailure;
  } else {
    tk::Bitmap picture;
    if (!program.DrawPicture(picture, arg.input)) return kExitFailure;
    bytes = tk::CurrentPngEncoder()->Encode(picture);
    if (bytes.empty()) {
      HeadlessProgram::Say(arg.output, kCannotEncodePng);
      return kExitFailure;
    }
  }
  const FileWriteResult written = WriteWholeFile(arg.output, bytes);
  if (!written.ok) {
    HeadlessProgram::Say({}, CannotSaveMessage(written.path, written.reason));
    return kExitFailure;
  }
  return kExitSuccess;
}
