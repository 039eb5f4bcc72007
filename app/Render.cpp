// orvanta render FILE -o OUT.png | OUT.svg: the picture of a project as the window
// shows it, as a PNG file or as SVG vectors.
#include <string>
#include <vector>

#include "app/CommandArgs.h"
#include "app/CommandLine.h"
#include "app/HeadlessProgram.h"
#include "project/WholeFile.h"
#include "toolkit/PngEncoder.h"
#include "ui/BaseM.h"
#include "ui/FileMessages.h"

// Checks the extension before the program is built, so a wrong name is refused without opening the
// project.
int RunRender(const std::vector<std::string>& args) {
  const std::optional<CommandArgs> parsed = ParseCommandArgs(args, {});
  if (!parsed) return kExitUsage;
  const CommandArgs& arg = *parsed;
  const bool svg = HasExtension(arg.output, ".svg");
  if (!svg && !HasExtension(arg.output, ".png")) return UsageError("the picture must be a .png or a .svg file");

  HeadlessProgram program;
  if (!program.Open(arg.input)) return kExitFailure;
  // Needs the project open: Reads looks at its caption and its group entries.
  if (program.Reads(arg.output)) return UsageError(arg.output + " is read by the project; give another file to write");

  std::string bytes;
  if (svg) {
    if (!program.DrawPictureSvg(bytes, arg.input)) return kExitFailure;
  } else {
    tk::Bitmap picture;
    if (!program.DrawPicture(picture, arg.input)) return kExitFailure;
    // The encoder is set by HeadlessProgram's constructor and cleared by its destructor, so
    // program must still be alive here. An empty result means that encoding failed.
    bytes = tk::CurrentPngEncoder()->Encode(picture);
    if (bytes.empty()) {
      HeadlessProgram::Say(arg.output, kCannotEncodePng);
      return kExitFailure;
    }
  }
  // Reached only with the whole picture in memory; a failed drawing or encoding returns earlier
  // and leaves an existing output file as it was.
  const FileWriteResult written = WriteWholeFile(arg.output, bytes);
  if (!written.ok) {
    HeadlessProgram::Say({}, CannotSaveMessage(written.path, written.reason));
    return kExitFailure;
  }
  return kExitSuccess;
}
