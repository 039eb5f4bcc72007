#pragma once
// Wavefront OBJ files read: the wireframe they give to a project, with the materials
// of the .mtl files beside them, and the scale it is taken at. Texts are UTF-8.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Points.h"
#include "project/ObjMaterials.h"

// A larger file is refused before it is read.
inline constexpr std::int64_t kObjFileLimit = std::int64_t{256} << 20;

// What an OBJ file gives to a project: every vertex becomes a point, every edge of a
// line or a face a segment.
struct ObjModel {
  // A vertex's colour: its own "r g b" when it has them, else the material of the
  // first statement that names it.
  static constexpr int kNoColor = -1;
  static constexpr int kNotNamed = -2;
  struct Vertex {
    TPoint3D position;
    int line = 0;                // where the vertex stands in the file
    int ownColor = kNoColor;     // the colour index nearest to its "r g b"
    int material = kNotNamed;    // index into `materials`, kNoColor before any usemtl
  };
  struct Segment {
    int first = 0;  // vertex indices, from 0
    int second = 0;
    int material = kNoColor;
  };
  std::vector<Vertex> vertices;
  std::vector<Segment> segments;
  // The names usemtl gave, each once, in the order of their first use.
  std::vector<std::string> materials;
  // The names mtllib gave.
  std::vector<std::string> libraries;
};

enum class ObjError {
  None,
  BadNumber,      // a number that cannot be read, or not finite
  BadVertex,      // a vertex without its three coordinates, or with numbers too many
  BadIndex,       // a vertex index that is 0 or names no vertex read before it
  TooManyPoints,  // the points would pass the project's 20001
  TooManyLines,   // the segments would pass the project's 20001
  OutOfRange,     // a coordinate times the scale is no 32-bit whole number
  TooLarge,       // the file is larger than kObjFileLimit
};

struct ObjProblem {
  ObjError error = ObjError::None;
  int line = 0;       // the line the statement starts on
  std::string token;  // the text at fault
};

// Reads "v" (x y z, with an optional w or "r g b" after them), "l" (a polyline: each
// consecutive pair is a segment), "f" (every edge of the polygon, in the forms v,
// v/vt, v//vn and v/vt/vn), "p", "usemtl" and "mtllib"; other statements are passed
// over. Indices may be negative (relative to the vertices read so far); comments
// start with "#"; a backslash at the end of a line continues it. An edge met twice,
// in either direction, is one segment; an edge from a vertex to itself is none. At
// most `roomPoints` vertices and `roomSegments` segments are taken: one more is
// refused at its line. Only None leaves `into` complete.
ObjProblem ParseObj(std::string_view bytes, int roomPoints, int roomSegments, ObjModel& into);

// The colour index of a vertex by its own colour or the material that first named it.
int VertexColor(const ObjModel::Vertex& vertex, const std::vector<int>& materialColors);

// An OBJ file read with the .mtl files beside it: those its mtllib statements name,
// looked for by their file names in the OBJ file's folder, or else the one of the OBJ
// file's own name. A .mtl file that is missing or cannot be read gives no materials.
struct ObjReadResult {
  enum class Status {
    Ok,
    Missing,   // no file of that name
    NotAFile,  // a folder, a pipe, a device
    Failed,    // the system refused to read it; see `reason`
    Refused,   // see `problem`
  };
  Status status = Status::Ok;
  std::string reason;
  ObjProblem problem;
  ObjModel model;
  std::vector<int> materialColors;  // the colour index of each of the model's materials
  std::vector<std::string> libraryPaths;  // the .mtl files read
};
ObjReadResult ReadObjFile(const std::string& path, int roomPoints, int roomSegments);

// The scale that makes the largest extent of the model 400 (1 for a model without
// extent). Placed at the origin, the model then lies within 200 of it on every axis,
// however far from the origin the file puts it.
double SuggestedScale(const ObjModel& model);

// Where the model is put before it is scaled.
enum class ObjPlacement {
  AtOrigin,  // the centre of its bounding box at the origin
  AsInFile,  // where the file's coordinates put it
};

// Each vertex, placed, times the scale, rounded to whole numbers (halves to even). A
// result outside the 32-bit range is refused at the vertex's line.
struct WholePoint {
  std::int32_t x = 0, y = 0, z = 0;
};
ObjProblem ScaleVertices(const ObjModel& model, double scale, ObjPlacement placement, std::vector<WholePoint>& into);

// Reads a scale as typed: a positive finite decimal number, "." or "," before the fraction.
bool ReadScale(std::string_view text, double& scale);
// A scale as it is offered to the user: six significant digits.
std::string ScaleText(double scale);
