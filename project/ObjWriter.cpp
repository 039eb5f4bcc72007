/*
 * Turns objects into OBJ text at the end of a caller's string. Construction writes the header;
 * each Add then writes one object's vertices before the points and segments that refer to them.
 * The index offset and the current material are kept in the formatter, so they carry over from one
 * object to the next.
 */
#include "project/ObjWriter.h"

#include <array>
#include <charconv>

#include "model/Colors.h"
#include "project/ObjMaterials.h"

namespace {

void AppendNumber(std::string& out, double value) {
  std::array<char, 32> text;
  // The shortest text that reads back as the same double, at most 24 characters, so the buffer
  // suffices.
  const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
  out.append(text.data(), result.ptr);
}

// A name on one line of its own: control characters would end or break the line.
void AppendName(std::string& out, std::string_view name) {
  // Compared unsigned, or UTF-8 bytes from 0x80 up could pass for control characters.
  for (char c : name) out += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? ' ' : c;
}

}  // namespace

ObjFormatter::ObjFormatter(std::string& out, std::string_view libraryName) : out_(out) {
  out_ += "# Orvanta\n";
  if (libraryName.empty()) return;
  out_ += "mtllib ";
  AppendName(out_, libraryName);
  out_ += '\n';
}

void ObjFormatter::UseColor(int color) {
  if (color == material_) return;
  material_ = color;
  out_ += "usemtl ";
  out_ += ColorNameAt(color);
  out_ += '\n';
}

void ObjFormatter::Add(const ObjObject& object) {
  out_ += "o ";
  AppendName(out_, object.name);
  out_ += '\n';
  for (const ObjObject::Vertex& vertex : object.vertices) {
    out_ += "v ";
    AppendNumber(out_, vertex.position.X);
    out_ += ' ';
    AppendNumber(out_, vertex.position.Y);
    out_ += ' ';
    AppendNumber(out_, vertex.position.Z);
    AppendColorFractions(out_, vertex.color);
    out_ += '\n';
  }
  endsSegment_.assign(object.vertices.size(), false);
  for (const ObjObject::Segment& segment : object.segments) {
    // Indices are used unchecked: each must be from 0 to below the vertex count.
    endsSegment_[static_cast<std::size_t>(segment.first)] = true;
    endsSegment_[static_cast<std::size_t>(segment.second)] = true;
  }
  for (std::size_t i = 0; i < object.vertices.size(); ++i) {
    if (endsSegment_[i]) continue;
    UseColor(object.vertices[i].color);
    out_ += "p " + std::to_string(firstIndex_ + static_cast<int>(i)) + '\n';
  }
  for (const ObjObject::Segment& segment : object.segments) {
    UseColor(segment.color);
    out_ += "l " + std::to_string(firstIndex_ + segment.first) + ' ' + std::to_string(firstIndex_ + segment.second) +
            '\n';
  }
  // OBJ numbers vertices from 1 through the whole file: after a first object of 3, the next one's
  // vertex 0 is written as 4.
  firstIndex_ += static_cast<int>(object.vertices.size());
}

std::string FormatObj(const std::vector<ObjObject>& objects, std::string_view libraryName) {
  std::string out;
  ObjFormatter formatter(out, libraryName);
  for (const ObjObject& object : objects) formatter.Add(object);
  return out;
}
