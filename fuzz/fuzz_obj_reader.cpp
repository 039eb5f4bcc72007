// The OBJ reader on any bytes, and the same bytes as a material library. What it
// accepts is a wireframe the project can take: vertices within the room it was
// given, segments between two different vertices read before them, each edge once,
// colours of the table. Written as OBJ and read again, it gives the same model.
// What it refuses it refuses at a line of the input.
#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "fuzz/FuzzSupport.h"
#include "model/Colors.h"
#include "project/ObjReader.h"
#include "project/ObjWriter.h"
#include "ui/FileMessages.h"

namespace {

constexpr int kFullRoom = 20001;

void CheckModel(const ObjModel& model, int room, std::size_t lineCount) {
  FUZZ_CHECK(static_cast<int>(model.vertices.size()) <= room && static_cast<int>(model.segments.size()) <= room,
             "%zu vertices, %zu segments for a room of %d", model.vertices.size(), model.segments.size(), room);
  for (const ObjModel::Vertex& v : model.vertices) {
    FUZZ_CHECK(std::isfinite(v.position.X) && std::isfinite(v.position.Y) && std::isfinite(v.position.Z),
               "a vertex that is no number");
    FUZZ_CHECK(v.line >= 1 && static_cast<std::size_t>(v.line) <= lineCount, "vertex at line %d of %zu", v.line,
               lineCount);
    FUZZ_CHECK(v.ownColor >= ObjModel::kNoColor && v.ownColor < kColorCount, "colour %d", v.ownColor);
    // A material is an index into the model's list: with two materials 0 and 1 pass and 2 fails.
    // The lowest value allowed is kNotNamed for a vertex, but kNoColor for a segment.
    FUZZ_CHECK(v.material >= ObjModel::kNotNamed && v.material < static_cast<int>(model.materials.size()),
               "material %d of %zu", v.material, model.materials.size());
  }
  std::set<std::pair<int, int>> edges;
  for (const ObjModel::Segment& s : model.segments) {
    const int count = static_cast<int>(model.vertices.size());
    FUZZ_CHECK(s.first >= 0 && s.first < count && s.second >= 0 && s.second < count && s.first != s.second,
               "segment %d - %d of %d vertices", s.first, s.second, count);
    // The smaller end goes first, so that 3 - 7 and 7 - 3 both become (3, 7) and the second
    // insertion reports a duplicate.
    FUZZ_CHECK(edges.insert({std::min(s.first, s.second), std::max(s.first, s.second)}).second,
               "the edge %d - %d twice", s.first, s.second);
    FUZZ_CHECK(s.material >= ObjModel::kNoColor && s.material < static_cast<int>(model.materials.size()),
               "material %d", s.material);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = InputText(data, size);
  const std::size_t lineCount = InputLines(text).size();
  // The library read from these bytes later gives the colours to the materials of the model read
  // from the same bytes.
  const std::vector<MtlMaterial> materials = ParseMtl(text);

  // The small room lets short inputs reach the limit on vertices and segments; the large one
  // serves for the round trip too.
  for (int room : {16, kFullRoom}) {
    ObjModel model;
    const ObjProblem problem = ParseObj(text, room, room, model);
    if (problem.error != ObjError::None) {
      // An empty input has no lines, so no line number could pass here: ParseObj() must accept it.
      FUZZ_CHECK(problem.line >= 1 && static_cast<std::size_t>(problem.line) <= lineCount, "refused at line %d of %zu",
                 problem.line, lineCount);
      // OutOfRange is an answer for ScaleVertices() below, not for the reading.
      FUZZ_CHECK(problem.error != ObjError::TooLarge && problem.error != ObjError::OutOfRange, "a reading refusal");
      FUZZ_CHECK(!ObjProblemMessage(problem).empty(), "a refusal without words");
      continue;
    }
    CheckModel(model, room, lineCount);
    const std::vector<int> colors = MaterialColors(model.materials, materials);
    // One colour for each material, so that a material index that passed CheckModel() fits this
    // list as well.
    FUZZ_CHECK(colors.size() == model.materials.size(), "%zu colours of %zu materials", colors.size(),
               model.materials.size());
    std::vector<WholePoint> whole;
    const ObjProblem scaled = ScaleVertices(model, SuggestedScale(model), ObjPlacement::AsInFile, whole);
    // Vertices left where the file has them may fall out of range, so this one refusal is allowed.
    FUZZ_CHECK(scaled.error == ObjError::None || scaled.error == ObjError::OutOfRange, "scaling refused otherwise");
    // At the origin, the offered scale keeps every model with an extent in range.
    const ObjProblem placed = ScaleVertices(model, SuggestedScale(model), ObjPlacement::AtOrigin, whole);
    FUZZ_CHECK(placed.error == ObjError::None || SuggestedScale(model) == 1, "the offered scale is out of range");
    if (room != kFullRoom) continue;

    // Out and in again: the same vertices, segments and colours.
    ObjObject object;
    // Colours are settled before the writing, so the comparison below is between final colours.
    // The model read back may number its materials differently.
    for (const ObjModel::Vertex& v : model.vertices) object.vertices.push_back({v.position, VertexColor(v, colors)});
    for (const ObjModel::Segment& s : model.segments)
      object.segments.push_back({s.first, s.second, MaterialColor(s.material, colors)});
    const std::vector<ObjObject> objects = {object};
    ObjModel again;
    // The library's name only goes into the text; its contents come from FormatMtl() below. The
    // room is the one the first reading had, so a model that fitted once must fit again.
    const ObjProblem reread = ParseObj(FormatObj(objects, "m.mtl"), kFullRoom, kFullRoom, again);
    FUZZ_CHECK(reread.error == ObjError::None, "the written model is refused at line %d", reread.line);
    const std::vector<int> againColors = MaterialColors(again.materials, ParseMtl(FormatMtl()));
    // The counts come first, because the loops below use the first model's indices on the second
    // one.
    FUZZ_CHECK(again.vertices.size() == model.vertices.size() && again.segments.size() == model.segments.size(),
               "%zu vertices and %zu segments read back as %zu and %zu", model.vertices.size(), model.segments.size(),
               again.vertices.size(), again.segments.size());
    for (std::size_t i = 0; i < model.vertices.size(); ++i) {
      const TPoint3D& a = model.vertices[i].position;
      const TPoint3D& b = again.vertices[i].position;
      // Compared without a tolerance: the written digits must bring back the very same number.
      // Only a zero may change its sign, since 0 and -0 compare equal.
      FUZZ_CHECK(a.X == b.X && a.Y == b.Y && a.Z == b.Z, "vertex %zu moved", i);
      FUZZ_CHECK(VertexColor(again.vertices[i], againColors) == object.vertices[i].color, "vertex %zu recoloured", i);
    }
    for (std::size_t i = 0; i < model.segments.size(); ++i) {
      const ObjModel::Segment& s = again.segments[i];
      // The order of the ends counts here, unlike in CheckModel(): a segment 3 - 7 that came back
      // as 7 - 3 would fail.
      FUZZ_CHECK(s.first == object.segments[i].first && s.second == object.segments[i].second &&
                     MaterialColor(s.material, againColors) == object.segments[i].color,
                 "segment %zu changed", i);
    }
  }
  return 0;
}
