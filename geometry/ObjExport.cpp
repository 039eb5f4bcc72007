/*
 * Turns a wire model and its grouped sub-projects into objects made of vertices and segments,
 * handing them to a callback one at a time, the base object first. Both builders leave out points
 * that do not exist, so a point's number and its vertex position can differ. Each therefore fills
 * a table from number to position while adding vertices, and translates the segment ends through
 * it afterwards.
 */
#include "geometry/ObjExport.h"

#include <filesystem>
#include <vector>

#include "geometry/SubProject.h"
#include "model/Colors.h"
#include "model/ItemReader.h"

namespace {

// The colour a value is drawn in; a value no name has is drawn white.
int ColorIndex(std::uint32_t value) {
  const int index = ColorIndexByValue(value);
  // The fallback value must itself have an index, or a negative one would be returned.
  return index >= 0 ? index : ColorIndexByValue(kUnknownColorValue);
}

ObjObject BaseObject(const ItemList& points, const ItemList& lines, std::string_view name) {
  ObjObject object;
  object.name = name;
  // The vertex of each point number, -1 for a number not in use.
  std::vector<int> vertexOf(static_cast<std::size_t>(points.Count()), -1);
  // With points 0 and 2 in use and 1 empty, the table becomes 0, -1, 1, and a segment from 0 to 2
  // is stored as 0 to 1.
  for (std::size_t i = 0; i < vertexOf.size(); ++i) {
    const std::string_view item = points.Text(static_cast<int>(i));
    if (item.empty()) continue;
    const PointNumbers point = ReadPointNumbers(item);
    vertexOf[i] = static_cast<int>(object.vertices.size());
    object.vertices.push_back({{static_cast<double>(point.x), static_cast<double>(point.y),
                                static_cast<double>(point.z)},
                               ColorIndex(ColorByName(point.color))});
  }
  auto vertex = [&vertexOf](std::int32_t number) {
    // A number outside the table gives the same -1 as one not in use, so the caller's test for a
    // negative position covers both.
    return number >= 0 && static_cast<std::size_t>(number) < vertexOf.size() ? vertexOf[static_cast<std::size_t>(number)]
                                                                             : -1;
  };
  for (int i = 0; i < lines.Count(); ++i) {
    const std::string_view item = lines.Text(i);
    if (item.empty()) continue;
    const LineNumbers line = ReadLineNumbers(item);
    const int first = vertex(line.p1), second = vertex(line.p2);
    if (first < 0 || second < 0) continue;
    object.segments.push_back({first, second, ColorIndex(ColorByName(line.color))});
  }
  return object;
}

ObjObject PlacedObject(const SubProject& subProject, const TFLType& entry) {
  ObjObject object;
  object.name = std::filesystem::path(entry.FileName).filename().string();
  std::vector<TPoint3D> placed(subProject.points.size());
  // The array is as long as the point list and shares its indexes, so the place of point i is read
  // at i below, gaps included.
  PlaceSubProject(subProject, entry, placed);
  std::vector<int> vertexOf(subProject.points.size(), -1);
  for (std::size_t i = 0; i < subProject.points.size(); ++i) {
    if (!subProject.points[i].exists) continue;
    vertexOf[i] = static_cast<int>(object.vertices.size());
    // The colour is already a value here, so it needs no lookup by name as in the base object.
    object.vertices.push_back({placed[i], ColorIndex(subProject.points[i].color)});
  }
  // The reader keeps only segments between existing points.
  for (const SubProject::Segment& segment : subProject.segments)
    object.segments.push_back({vertexOf[static_cast<std::size_t>(segment.first)],
                               vertexOf[static_cast<std::size_t>(segment.second)], ColorIndex(segment.color)});
  return object;
}

}  // namespace

void ForEachModelObject(const ItemList& points, const ItemList& lines, const ItemList& groups, std::string_view name,
                        const std::function<void(const std::string&)>& setStatus,
                        const std::function<void(const ObjObject&)>& each) {
  each(BaseObject(points, lines, name));
  // One set of buffers serves every sub-project of this call.
  SubProjectBuffers buffers;
  ForEachGroupedProject(groups, buffers, setStatus,
                        [&each](const SubProject& subProject, const TFLType& entry) {
                          // The object is a temporary that ends with this call, so the callback
                          // must copy whatever it wants to keep.
                          each(PlacedObject(subProject, entry));
                        });
}
