#pragma once
// Wavefront OBJ files written: the model with its sub-projects as objects of
// vertices and segments, in the colours of the materials of ObjMaterials.h.
#include <string>
#include <string_view>
#include <vector>

#include "base/Points.h"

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

// The same text written object by object onto the end of `out`, which its owner may
// hand on and empty between objects: a model of many sub-projects can make a file
// larger than memory.
class ObjFormatter {
 public:
  ObjFormatter(std::string& out, std::string_view libraryName);
  void Add(const ObjObject& object);

 private:
  void UseColor(int color);

  std::string& out_;
  int firstIndex_ = 1;
  int material_ = -1;
  std::vector<bool> endsSegment_;
};
