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
