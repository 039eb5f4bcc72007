// orvanta render FILE -o OUT.png | OUT.svg: the picture of a project as the window
// shows it, as a PNG file or as SVG vectors, through the table of formats.
#include "app/CommandArgs.h"
#include "app/Commands.h"
#include "app/HeadlessProgram.h"
#include "geometry/FileFormats.h"
#include "ui/BaseM.h"
#include "ui/FileMessages.h"

namespace {

int RunRender(const CommandArgs& args) {
  const std::optional<FileFormat> format = FormatOfName(args.Output(), {FileFormat::Png, FileFormat::Svg});
  if (!format) return UsageError(RenderCommand(), "изображение записывается в файл .png или .svg");

  HeadlessProgram program;
  if (!program.Open(args.Input())) return kExitFailure;
  if (program.Reads(args.Output()))
    return UsageError(RenderCommand(), args.Output() + " читается проектом; укажите другой файл для записи");
  return program.Export(*format, args.Output(), args.Input()) ? kExitSuccess : kExitFailure;
}

}  // namespace

const Command& RenderCommand() {
  static const Command command = {
      .name = "render",
      .input = "ФАЙЛ",
      .output = "ВЫХОД.png|ВЫХОД.svg",
      .summary = "изображение проекта ФАЙЛ, каким его показывает окно",
      .options = {},
      .run = RunRender,
  };
  return command;
}
