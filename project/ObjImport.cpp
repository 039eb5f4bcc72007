#include "project/ObjImport.h"

#include <vector>

#include "model/Colors.h"
#include "model/ItemText.h"
#include "model/ModelOperations.h"

ObjProblem ImportObjModel(WireModel& model, const ObjReadResult& file, double scale, ObjPlacement placement) {
  std::vector<WholePoint> points;
  ObjProblem problem = ScaleVertices(file.model, scale, placement, points);
  if (problem.error != ObjError::None) return problem;
  // The reading left room for the file, but the project may have grown meanwhile.
  const Room room = CheckRoom(model, static_cast<int>(points.size()), static_cast<int>(file.model.segments.size()));
  if (room == Room::kTooManyPoints) problem.error = ObjError::TooManyPoints;
  if (room == Room::kTooManyLines) problem.error = ObjError::TooManyLines;
  if (problem.error != ObjError::None) return problem;

  // Each item's text is written once, and its numbers go to the numbers kept beside
  // the list as they are, not read back from the text.
  const int first = model.PointList.Count();
  const int newPoints = static_cast<int>(points.size()), newLines = static_cast<int>(file.model.segments.size());
  model.PointList.Reserve(newPoints);
  model.keptPoints.Reserve(static_cast<std::size_t>(first + newPoints));
  model.LineList.Reserve(newLines);
  model.keptLines.Reserve(static_cast<std::size_t>(model.LineList.Count() + newLines));
  for (std::size_t i = 0; i < points.size(); ++i) {
    const WholePoint& point = points[i];
    const int color = VertexColor(file.model.vertices[i], file.materialColors);
    const int number = model.PointList.Count();
    model.keptPoints.Appending({point.x, point.y, point.z, ColorValueAt(color), ItemReading::Numbers});
    model.PointList.Append(PointItemText(number, point.x, point.y, point.z, ColorNameAt(color)));
    model.PointUsed.Set(number, true);
  }
  for (const ObjModel::Segment& segment : file.model.segments) {
    const int color = MaterialColor(segment.material, file.materialColors);
    const int number = model.LineList.Count();
    const int p1 = first + segment.first, p2 = first + segment.second;
    model.keptLines.Appending({p1, p2, ColorValueAt(color), ItemReading::Numbers});
    model.LineList.Append(LineItemText(number, p1, p2, ColorNameAt(color)));
    model.LineUsed.Set(number, true);
  }
  return problem;
}
