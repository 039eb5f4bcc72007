#pragma once
// The materials of Wavefront OBJ files: the .mtl files beside them read, the colours
// of the materials, and the one .mtl file the program writes.
#include <string>
#include <string_view>
#include <vector>

// The materials of a .mtl file: "newmtl NAME" and its "Kd r g b" (a single value is
// a grey). A material without a readable Kd has none.
struct MtlMaterial {
  std::string name;
  bool hasDiffuse = false;
  double red = 0, green = 0, blue = 0;  // 0 .. 1
};
std::vector<MtlMaterial> ParseMtl(std::string_view bytes);

// The colour index of each of the named materials: a colour name of ours gives that
// colour; a material of the libraries (the first of a name) gives the colour nearest
// its Kd; otherwise white.
std::vector<int> MaterialColors(const std::vector<std::string>& names, const std::vector<MtlMaterial>& libraries);

// The colour index of a material by its index among them; white for none (below 0).
int MaterialColor(int material, const std::vector<int>& materialColors);

// The .mtl text: a material named after each of the colour names, with its Kd. It
// is the same for every model, so that an OBJ file of ours finds every material it
// names in any .mtl file of ours, whichever of the two was written last.
const std::string& FormatMtl();

// " r g b" of a colour index, each channel a fraction of 1 to six digits, enough to
// find the colour again.
void AppendColorFractions(std::string& out, int color);

// The colour index nearest to "r g b" fractions of 1, each clamped to 0 .. 1.
int NearestColorOfFractions(double red, double green, double blue);
