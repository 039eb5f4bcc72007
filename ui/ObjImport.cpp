// "Импорт из OBJ...": a Wavefront OBJ file's points and segments appended to the open
// project at a scale the user confirms, as the constructors append theirs.
#include <string>

#include "geometry/FileFormats.h"
#include "project/ObjImport.h"
#include "project/ObjReader.h"
#include "toolkit/Host.h"
#include "ui/BaseM.h"
#include "ui/FileMessages.h"
#include "ui/ObjScale.h"

namespace {

constexpr const char* kImportTitle = "Orvanta - Импорт из OBJ...";

std::string ImportedMessage(std::size_t points, std::size_t segments) {
  return "Импорт из OBJ произошёл успешно: добавлено точек " + std::to_string(points) + ", отрезков " +
         std::to_string(segments);
}

}  // namespace

void TForm1::N67Click() {
  if (!ProjectOpen) return;
  OpenDialog3.Title = kImportTitle;
  OpenDialog3.Filter = DialogFilter({FileFormat::Obj}, true);
  OpenDialog3.InitialDir = ProjectFolder();
  // The work happens in the close check.
  OpenDialog3.Execute();
}

void TForm1::OpenDialog3CanClose(bool& canClose) {
  canClose = true;
  // The file is read and checked whole, with the room the project has left, before
  // the scale is asked for.
  const ObjReadResult file =
      ReadObjFile(OpenDialog3.FileName, kNumberCount - PointList.Count(), kNumberCount - LineList.Count());
  if (const std::optional<FileReport> report = ObjReadReport(file, OpenDialog3.FileName)) {
    ShowFileReport(*report);
    return;
  }
  const int points = static_cast<int>(file.model.vertices.size());
  const int segments = static_cast<int>(file.model.segments.size());
  if (!children_.objScale->Ask(SuggestedScale(file.model), points, segments)) return;
  ImportObj(file, children_.objScale->Scale, children_.objScale->Placement());
}

bool TForm1::ImportObj(const ObjReadResult& file, double scale, ObjPlacement placement) {
  const ObjProblem problem = ImportObjModel(model, file, scale, placement);
  if (problem.error != ObjError::None) {
    tk::ShowMessage(ObjProblemMessage(problem), tk::MessageIcon::Error);
    return false;
  }
  // Marked before the drawing, which may end on a bad number of the project.
  MarkChanged();
  RebuildObject();
  SetStatusText(ImportedMessage(file.model.vertices.size(), file.model.segments.size()));
  return true;
}
