// orvanta import IN.obj -o FILE [--scale S] [--force] [--keep-origin]: a new project
// file of the points and segments of a Wavefront OBJ file, made as "Создать" and
// "Импорт из OBJ..." make it in the window, the model placed at the origin as the
// scale window places it unless --keep-origin is given.
#include <filesystem>
#include <string>

#include "app/CommandArgs.h"
#include "app/Commands.h"
#include "app/CommandProject.h"
#include "model/Model.h"
#include "project/ObjImport.h"
#include "project/ObjReader.h"
#include "ui/FileMessages.h"

namespace {

constexpr const char* kFileExists = "файл уже есть; --force заменяет его";

int RunImport(const CommandArgs& args) {
  double scale = 0;
  const std::optional<std::string> scaleText = args.Value("scale");
  if (scaleText && !ReadScale(*scaleText, scale)) return UsageError(ImportCommand(), "--scale: нужно положительное число");
  std::error_code error;
  if (!args.Has("force") &&
      std::filesystem::symlink_status(args.Output(), error).type() != std::filesystem::file_type::not_found) {
    CommandProject::Say(args.Output(), kFileExists);
    return kExitFailure;
  }

  const ObjReadResult file = ReadObjFile(args.Input(), kNumberCount, kNumberCount);
  if (const std::optional<FileReport> report = ObjReadReport(file, args.Input())) {
    CommandProject::SayReport(*report, args.Input());
    return kExitFailure;
  }
  for (const std::string& read : file.libraryPaths)
    if (SameFile(args.Output(), read))
      return UsageError(ImportCommand(), args.Output() + " читается при импорте; укажите другой файл для записи");
  if (SameFile(args.Output(), args.Input()))
    return UsageError(ImportCommand(), "проект нельзя записать поверх файла OBJ, из которого он делается");
  if (!scaleText) scale = SuggestedScale(file.model);

  CommandProject project;
  const ObjPlacement placement = args.Has("keep-origin") ? ObjPlacement::AsInFile : ObjPlacement::AtOrigin;
  const ObjProblem problem = ImportObjModel(project.Model(), file, scale, placement);
  if (problem.error != ObjError::None) {
    CommandProject::Say(args.Input(), ObjProblemMessage(problem));
    return kExitFailure;
  }
  // Saved to the name as it is given: no extension is added.
  if (!project.Save(args.Output())) return kExitFailure;
  return kExitSuccess;
}

}  // namespace

const Command& ImportCommand() {
  static const Command command = {
      .name = "import",
      .input = "ВХОД.obj",
      .output = "ФАЙЛ",
      .summary = "новый проект ФАЙЛ из точек и отрезков файла Wavefront OBJ",
      .options =
          {
              {"scale", "S",
               "множитель координат, точка или запятая перед дробной частью; если не указан, наибольший размер "
               "модели становится 400"},
              {"force", "", "заменить ФАЙЛ, если он уже есть"},
              {"keep-origin", "",
               "оставить модель там, где её ставят координаты файла, не перенося центр её габаритов в начало "
               "координат"},
          },
      .run = RunImport,
  };
  return command;
}
