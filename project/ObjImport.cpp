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
  ReserveAppends(model, points.size(), file.model.segments.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    const WholePoint& point = points[i];
    const int color = VertexColor(file.model.vertices[i], file.materialColors);
    AppendPointItem(model, PointItemText(model.PointList.Count(), point.x, point.y, point.z, ColorNameAt(color)),
                    WrittenPointNumbers(point.x, point.y, point.z, ColorNameAt(color)));
  }
  for (const ObjModel::Segment& segment : file.model.segments) {
    const int color = MaterialColor(segment.material, file.materialColors);
    const int p1 = first + segment.first, p2 = first + segment.second;
    AppendLineItem(model, LineItemText(model.LineList.Count(), p1, p2, ColorNameAt(color)),
                   WrittenLineNumbers(p1, p2, ColorNameAt(color)));
  }
  return problem;
}
