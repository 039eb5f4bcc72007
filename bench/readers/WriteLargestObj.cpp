// Writes the largest model as a plain OBJ file (bench/LargestObj.h) to the path given,
// for timing whole programs that load it.
#include <cstdio>

#include "bench/LargestObj.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.obj\n", argv[0]);
    return 2;
  }
  const std::string text = LargestObjText();
  std::FILE* file = std::fopen(argv[1], "wb");
  if (!file || std::fwrite(text.data(), 1, text.size(), file) != text.size() || std::fclose(file) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
