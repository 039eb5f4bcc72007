// orvanta export FILE -o OUT.obj: the model of a project with the sub-projects its
// picture shows as a Wavefront OBJ file, with OUT.mtl beside it, through the table of
// formats.
#include "app/CommandArgs.h"
#include "app/Commands.h"
#include "app/CommandProject.h"
#include "geometry/FileFormats.h"

namespace {

int RunExport(const CommandArgs& args) {
  if (!FormatOfName(args.Output(), {FileFormat::Obj})) return UsageError(ExportCommand(), "модель записывается в файл .obj");
  const std::string library = MaterialLibraryPath(args.Output());

  CommandProject program;
  if (!program.Open(args.Input())) return kExitFailure;
  if (program.Reads(args.Output()) || program.Reads(library))
    return UsageError(ExportCommand(),
                      args.Output() + " или " + library + " читается проектом; укажите другой файл для записи");
  return program.Export(FileFormat::Obj, args.Output(), args.Input()) ? kExitSuccess : kExitFailure;
}

}  // namespace

const Command& ExportCommand() {
  static const Command command = {
      .name = "export",
      .input = "ФАЙЛ",
      .output = "ВЫХОД.obj",
      .summary = "модель проекта ФАЙЛ в формате Wavefront OBJ, с ВЫХОД.mtl рядом",
      .options = {},
      .run = RunExport,
  };
  return command;
}
