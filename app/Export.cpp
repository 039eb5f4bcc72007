// orvanta export FILE -o OUT.obj: the model of a project with the sub-projects its
// picture shows as a Wavefront OBJ file, with OUT.mtl beside it.
#include <string>
#include <vector>

#include "app/CommandArgs.h"
#include "app/CommandLine.h"
#include "app/HeadlessProgram.h"
#include "project/WholeFile.h"
#include "ui/BaseM.h"

int RunExport(const std::vector<std::string>& args) {
  const std::optional<CommandArgs> parsed = ParseCommandArgs(args, {});
  if (!parsed) return kExitUsage;
  const CommandArgs& arg = *parsed;
  if (!HasExtension(arg.output, ".obj")) return UsageError("the model must be written to a .obj file");
  const std::string library = arg.output.substr(0, arg.output.size() - 4) + ".mtl";

  HeadlessProgram program;
  if (!program.Open(arg.input)) return kExitFailure;
  if (program.Reads(arg.output) || program.Reads(library))
    return UsageError(arg.output + " or " + library + " is read by the project; give another file to write");
  bool written = false;
  const bool whole = program.Run([&] { written = program.MainForm().ExportObj(arg.output); }, arg.input);
  program.SayStatus(arg.input);
  return whole && written ? kExitSuccess : kExitFailure;
}
