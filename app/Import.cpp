// orvanta import IN.obj -o FILE [--scale S] [--force]: a new project file of the
// points and segments of a Wavefront OBJ file, made as "Создать" and "Импорт из
// OBJ..." make it in the window.
#include <filesystem>
#include <string>
#include <vector>

#include "app/CommandArgs.h"
#include "app/CommandLine.h"
#include "app/HeadlessProgram.h"
#include "model/Model.h"
#include "project/ObjFile.h"
#include "project/SubProjectFile.h"
#include "ui/BaseM.h"
#include "ui/FileMessages.h"

namespace {

constexpr const char* kFileExists = "файл уже есть; --force заменяет его";

}  // namespace

int RunImport(const std::vector<std::string>& args) {
  const std::optional<CommandArgs> parsed = ParseCommandArgs(args, {.scale = true, .force = true});
  if (!parsed) return kExitUsage;
  const CommandArgs& arg = *parsed;
  double scale = 0;
  if (arg.scale && !ReadScale(*arg.scale, scale)) return UsageError("--scale needs a positive number");
  std::error_code error;
  if (!arg.force && std::filesystem::symlink_status(arg.output, error).type() != std::filesystem::file_type::not_found) {
    HeadlessProgram::Say(arg.output, kFileExists);
    return kExitFailure;
  }

  const ObjReadResult file = ReadObjFile(arg.input, kNumberCount, kNumberCount);
  switch (file.status) {
    case ObjReadResult::Status::Ok:
      break;
    case ObjReadResult::Status::Missing:
      HeadlessProgram::Say(arg.input, kFileMissing);
      return kExitFailure;
    case ObjReadResult::Status::NotAFile:
      HeadlessProgram::Say(arg.input, kProjectFileRefused);
      return kExitFailure;
    case ObjReadResult::Status::Failed:
      HeadlessProgram::Say({}, CannotReadMessage(arg.input, file.reason));
      return kExitFailure;
    case ObjReadResult::Status::Refused:
      HeadlessProgram::Say(arg.input, ObjProblemMessage(file.problem));
      return kExitFailure;
  }
  for (const std::string& read : file.libraryPaths)
    if (SameFile(arg.output, read)) return UsageError(arg.output + " is read by the import; give another file to write");
  if (SameFile(arg.output, arg.input)) return UsageError("the project cannot be written over the OBJ file it is made of");
  if (!arg.scale) scale = SuggestedScale(file.model);

  HeadlessProgram program;
  TForm1& form = program.MainForm();
  if (!program.Run([&] { form.N2Click(); }, {})) return kExitFailure;
  bool imported = false;
  if (!program.Run([&] { imported = form.ImportObj(file, scale); }, arg.input) || !imported) return kExitFailure;
  // Saved to the name as it is given: no extension is added.
  if (!program.Run([&] { form.SaveProject(arg.output); }, {})) return kExitFailure;
  return kExitSuccess;
}
