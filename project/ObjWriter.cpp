#include "project/ObjWriter.h"

#include <array>
#include <charconv>

#include "model/Colors.h"
#include "project/ObjMaterials.h"

namespace {

void AppendNumber(std::string& out, double value) {
  std::array<char, 32> text;
  const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
  out.append(text.data(), result.ptr);
}

// A name on one line of its own: control characters would end or break the line.
void AppendName(std::string& out, std::string_view name) {
  for (char c : name) out += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? ' ' : c;
}

}  // namespace

std::string FormatObj(const std::vector<ObjObject>& objects, std::string_view libraryName) {
  std::string out = "# Orvanta\n";
  if (!libraryName.empty()) {
    out += "mtllib ";
    AppendName(out, libraryName);
    out += '\n';
  }
  int firstIndex = 1;
  int material = -1;
  auto useColor = [&](int color) {
    if (color == material) return;
    material = color;
    out += "usemtl ";
    out += ColorNameAt(color);
    out += '\n';
  };
  std::vector<bool> endsSegment;
  for (const ObjObject& object : objects) {
    out += "o ";
    AppendName(out, object.name);
    out += '\n';
    for (const ObjObject::Vertex& vertex : object.vertices) {
      out += "v ";
      AppendNumber(out, vertex.position.X);
      out += ' ';
      AppendNumber(out, vertex.position.Y);
      out += ' ';
      AppendNumber(out, vertex.position.Z);
      AppendColorFractions(out, vertex.color);
      out += '\n';
    }
    endsSegment.assign(object.vertices.size(), false);
    for (const ObjObject::Segment& segment : object.segments) {
      endsSegment[static_cast<std::size_t>(segment.first)] = true;
      endsSegment[static_cast<std::size_t>(segment.second)] = true;
    }
    for (std::size_t i = 0; i < object.vertices.size(); ++i) {
      if (endsSegment[i]) continue;
      useColor(object.vertices[i].color);
      out += "p " + std::to_string(firstIndex + static_cast<int>(i)) + '\n';
    }
    for (const ObjObject::Segment& segment : object.segments) {
      useColor(segment.color);
      out += "l " + std::to_string(firstIndex + segment.first) + ' ' + std::to_string(firstIndex + segment.second) + '\n';
    }
    firstIndex += static_cast<int>(object.vertices.size());
  }
  return out;
}
