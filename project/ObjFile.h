#pragma once
// Wavefront OBJ files: wireframes read from them and written to them, with the
// materials of a .mtl file beside them. Texts are UTF-8.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Points.h"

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

// The message box text for a refused file.
std::string ObjProblemMessage(const ObjProblem& problem);

// Reads "v" (x y z, with an optional w or "r g b" after them), "l" (a polyline: each
// consecutive pair is a segment), "f" (every edge of the polygon, in the forms v,
// v/vt, v//vn and v/vt/vn), "p", "usemtl" and "mtllib"; other statements are passed
// over. Indices may be negative (relative to the vertices read so far); comments
// start with "#"; a backslash at the end of a line continues it. An edge met twice,
// in either direction, is one segment; an edge from a vertex to itself is none. At
// most `roomPoints` vertices and `roomSegments` segments are taken: one more is
// refused at its line. Only None leaves `into` complete.
ObjProblem ParseObj(std::string_view bytes, int roomPoints, int roomSegments, ObjModel& into);

// The materials of a .mtl file: "newmtl NAME" and its "Kd r g b" (a single value is
// a grey). A material without a readable Kd has none.
struct MtlMaterial {
  std::string name;
  bool hasDiffuse = false;
  double red = 0, green = 0, blue = 0;  // 0 .. 1
};
std::vector<MtlMaterial> ParseMtl(std::string_view bytes);

// The colour index of each material of the model: a colour name of ours gives that
// colour; a material of the libraries gives the colour nearest its Kd; otherwise white.
std::vector<int> MaterialColors(const ObjModel& model, const std::vector<MtlMaterial>& libraries);

// The colour index of a material (white for none), and of a vertex by its own colour
// or the material that first named it.
int MaterialColor(int material, const std::vector<int>& materialColors);
int VertexColor(const ObjModel::Vertex& vertex, const std::vector<int>& materialColors);

// An OBJ file read with the .mtl files beside it: those its mtllib statements name,
// looked for by their file names in the OBJ file's folder, or else the one of the OBJ
// file's own name. A .mtl file that is missing or cannot be read gives no materials.
struct ObjReadResult {
  enum class Status {
    Ok,
    Missing,  // no regular file of that name
    Failed,   // the system refused to read it; see `reason`
    Refused,  // see `problem`
  };
  Status status = Status::Ok;
  std::string reason;
  ObjProblem problem;
  ObjModel model;
  std::vector<int> materialColors;  // the colour index of each of the model's materials
  std::vector<std::string> libraryPaths;  // the .mtl files read
};
ObjReadResult ReadObjFile(const std::string& path, int roomPoints, int roomSegments);

// The scale that makes the largest extent of the model 400 (1 for a model without extent).
double SuggestedScale(const ObjModel& model);

// Each vertex times the scale, rounded to whole numbers (halves to even). A result
// outside the 32-bit range is refused at the vertex's line.
struct WholePoint {
  std::int32_t x = 0, y = 0, z = 0;
};
ObjProblem ScaleVertices(const ObjModel& model, double scale, std::vector<WholePoint>& into);

// Reads a scale as typed: a positive finite decimal number, "." or "," before the fraction.
bool ReadScale(std::string_view text, double& scale);
// A scale as it is offered to the user: six significant digits.
std::string ScaleText(double scale);

// One object of an OBJ file to write: its vertices and the segments between them
// (indices from 0), with colour indices.
struct ObjObject {
  struct Vertex {
    TPoint3D position;
    int color = 0;
  };
  struct Segment {
    int first = 0, second = 0;
    int color = 0;
  };
  std::string name;
  std::vector<Vertex> vertices;
  std::vector<Segment> segments;
};

// The OBJ text: "mtllib", then each object as "o NAME", a "v X Y Z r g b" for every
// vertex, a "p" for every vertex that ends no segment and an "l a b" for every
// segment, each run of one colour after a "usemtl" with the colour name.
std::string FormatObj(const std::vector<ObjObject>& objects, std::string_view libraryName);
// The .mtl text: a material named after each colour the objects use, with its Kd.
std::string FormatMtl(const std::vector<ObjObject>& objects);
