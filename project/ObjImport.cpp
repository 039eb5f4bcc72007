#include "project/ObjImport.h"

#include <vector>

#include "model/Colors.h"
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
  return problem;
}
