// orvanta render FILE -o OUT.png | OUT.svg [--scale S | --fit] [--depth-cue] [--stereo]:
// the picture of a project as the window shows it, as a PNG file or as SVG vectors,
// at the scale and with the cues the View menu would give it, through the table of
// formats.
#include <optional>

#include "app/CommandArgs.h"
#include "app/Commands.h"
#include "app/AxisLabelFonts.h"
#include "app/CommandProject.h"
#include "app/QtModules.h"
#include "geometry/FileFormats.h"
#include "geometry/ImageView.h"
#include "project/ObjReader.h"

namespace {

int RunRender(const CommandArgs& args) {
  const std::optional<FileFormat> format = FormatOfName(args.Output(), {FileFormat::Png, FileFormat::Svg});
  if (!format) return UsageError(RenderCommand(), "изображение записывается в файл .png или .svg");
  double scale = 1;
  const std::optional<std::string> scaleText = args.Value("scale");
  if (scaleText && (!ReadScale(*scaleText, scale) || scale < ImageView::kMinScale || scale > ImageView::kMaxScale))
    return UsageError(RenderCommand(), "--scale: нужно число от 0.0625 до 64");
  if (scaleText && args.Has("fit")) return UsageError(RenderCommand(), "--scale и --fit исключают друг друга");

  CommandProject program;
  if (!program.Open(args.Input())) return kExitFailure;
  if (program.Reads(args.Output()))
    return UsageError(RenderCommand(), args.Output() + " читается проектом; укажите другой файл для записи");

  // The labels of a picture need Qt's fonts, and its pixels the PNG writer; vectors
  // need the sizes of the labels alone.
  std::optional<QtTextDrawing> text;
  std::optional<AxisLabelFonts> labels;
  if (*format == FileFormat::Png && !text.emplace().Ready()) return kExitFailure;
  if (*format == FileFormat::Svg) labels.emplace();

  ImageView& view = program.View();
  view.scale = scale;
  view.depthCue = args.Has("depth-cue");
  view.stereo = args.Has("stereo");
  // A fit that cannot be made leaves its reason to the drawing, which meets it again.
  if (args.Has("fit") && !program.FitView(args.Input())) return kExitFailure;
  return program.Export(*format, args.Output(), args.Input()) ? kExitSuccess : kExitFailure;
}

}  // namespace

const Command& RenderCommand() {
  static const Command command = {
      .name = "render",
      .input = "ФАЙЛ",
      .output = "ВЫХОД.png|ВЫХОД.svg",
      .summary = "изображение проекта ФАЙЛ, каким его показывает окно",
      .options =
          {
              {"scale", "S", "масштаб изображения относительно его середины, от 0.0625 до 64"},
              {"fit", "", "масштаб и сдвиг, при которых изображение показывает всю модель"},
              {"depth-cue", "", "затемнить точки и отрезки по их глубине"},
              {"stereo", "", "изображение для красно-голубых очков"},
          },
      .run = RunRender,
  };
  return command;
}
