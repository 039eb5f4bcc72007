// "Импорт из OBJ...": a Wavefront OBJ file's points and segments appended to the open
// project at a scale the user confirms, as the constructors append theirs.
#include <string>
#include <vector>

#include "geometry/FileFormats.h"
#include "model/Colors.h"
#include "model/ModelOperations.h"
#include "project/ObjReader.h"
#include "toolkit/Host.h"
#include "ui/BaseM.h"
#include "ui/FileMessages.h"
#include "ui/ObjImport.h"
#include "ui/ObjScale.h"

namespace {

constexpr const char* kImportTitle = "Orvanta - Импорт из OBJ...";

std::string ImportedMessage(std::size_t points, std::size_t segments) {
  return "Импорт из OBJ произошёл успешно: добавлено точек " + std::to_string(points) + ", отрезков " +
         std::to_string(segments);
}

}  // namespace

void AppendObjModel(WireModel& model, const ObjReadResult& file, const std::vector<WholePoint>& points) {
  const int first = model.PointList.Count();
  for (std::size_t i = 0; i < points.size(); ++i) {
    const WholePoint& point = points[i];
    const int color = VertexColor(file.model.vertices[i], file.materialColors);
    AppendPoint(model, {static_cast<double>(point.x), static_cast<double>(point.y), static_cast<double>(point.z)},
                ColorNameAt(color));
  }
  for (const ObjModel::Segment& segment : file.model.segments)
    AppendSegment(model, first + segment.first, first + segment.second,
                  ColorNameAt(MaterialColor(segment.material, file.materialColors)));
}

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
  std::vector<WholePoint> whole;
  ObjProblem problem = ScaleVertices(file.model, scale, placement, whole);
  const int points = static_cast<int>(whole.size());
  const int segments = static_cast<int>(file.model.segments.size());
  // The reading left room for the file, but the project may have grown meanwhile.
  if (problem.error == ObjError::None) {
    const Room room = CheckRoom(model, points, segments);
    if (room == Room::kTooManyPoints) problem.error = ObjError::TooManyPoints;
    if (room == Room::kTooManyLines) problem.error = ObjError::TooManyLines;
  }
  if (problem.error != ObjError::None) {
    tk::ShowMessage(ObjProblemMessage(problem), tk::MessageIcon::Error);
    return false;
  }

  AppendObjModel(model, file, whole);
  // Marked before the drawing, which may end on a bad number of the project.
  MarkChanged();
  RebuildObject();
  SetStatusText(ImportedMessage(whole.size(), file.model.segments.size()));
  return true;
}
