// The smallest useful program on Debian's tinyobjloader: loads an OBJ file and says
// how many vertices and line vertices it holds. The yardstick that `orvanta import`
// is timed against, whole process against whole process.
#include <tiny_obj_loader.h>

#include <cstdio>

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s IN.obj\n", argv[0]);
    return 2;
  }
  tinyobj::ObjReader reader;
  if (!reader.ParseFromFile(argv[1])) {
    std::fprintf(stderr, "%s: %s\n", argv[1], reader.Error().c_str());
    return 1;
  }
  std::size_t lineIndices = 0;
  for (const tinyobj::shape_t& shape : reader.GetShapes()) lineIndices += shape.lines.indices.size();
  std::printf("%zu vertices, %zu line vertices\n", reader.GetAttrib().vertices.size() / 3, lineIndices);
  return 0;
}
