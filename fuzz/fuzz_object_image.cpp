// One rebuild of the object image from any view settings and item texts, numbers
// as large or as odd as they come. The input is lines of text:
//   1. options: "c" no project open, "P" perspective, "A" axis lines, "p" points,
//      "l" segments, a digit the image size (see kSizes);
//   2. to 5. the distance and the X, Y and Z angle texts;
//   6. and 7. the selected point and the selected segment, as whole numbers;
//   then point items up to a line "--", then segment items.
// A refused view and a closed project leave the picture as it was; a number in an
// item that is no whole number may end the rebuild with ConvertError; nothing may
// be written outside the picture or the working arrays, and the pen is left thin.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "base/ConvertError.h"
#include "fuzz/FuzzSupport.h"
#include "geometry/ObjectImage.h"
#include "model/IntConv.h"

namespace {

struct Size {
  int width, height;
};
constexpr std::array<Size, 6> kSizes = {{{64, 48}, {1, 1}, {2, 3}, {160, 120}, {0, 0}, {701, 701}}};

struct Input {
  std::string options, distance, angleX, angleY, angleZ;
  int selectedPoint = 0;
  int selectedLine = 0;
  ItemList points, lines;
};

void ReadInput(std::string_view text, Input& input) {
  std::vector<std::string_view> lines = InputLines(text);
  std::size_t next = 0;
  auto take = [&]() -> std::string { return next < lines.size() ? std::string(lines[next++]) : std::string(); };
  input.options = take();
  input.distance = take();
  input.angleX = take();
  input.angleY = take();
  input.angleZ = take();
  input.selectedPoint = TryStrToInt(take()).value_or(0);
  input.selectedLine = TryStrToInt(take()).value_or(0);
  bool inPoints = true;
  for (; next < lines.size(); ++next) {
    if (inPoints && lines[next] == "--") {
      inPoints = false;
      continue;
    }
    (inPoints ? input.points : input.lines).Append(std::string(lines[next]));
  }
}

bool Has(const std::string& options, char c) { return options.find(c) != std::string::npos; }

std::size_t SizeIndex(const std::string& options) {
  for (char c : options)
    if (c >= '0' && c < static_cast<char>('0' + kSizes.size())) return static_cast<std::size_t>(c - '0');
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One builder for all inputs, as the main window keeps one: every rebuild must
  // start afresh whatever the one before left in the working arrays.
  static ObjectImageBuilder builder;
  Input input;
  ReadInput(InputText(data, size), input);

  ObjectImageInput view;
  view.projectOpen = !Has(input.options, 'c');
  view.perspective = Has(input.options, 'P');
  view.axisLines = Has(input.options, 'A');
  view.showPoints = Has(input.options, 'p');
  view.showLines = Has(input.options, 'l');
  view.distance = input.distance;
  view.angleX = input.angleX;
  view.angleY = input.angleY;
  view.angleZ = input.angleZ;
  view.selectedPoint = input.selectedPoint;
  view.selectedLine = input.selectedLine;
  view.points = &input.points;
  view.lines = &input.lines;

  // The pictures are kept as well: a new one of the largest size a run costs more
  // than the rebuild.
  static std::array<tk::Bitmap, kSizes.size()> images;
  const std::size_t sizeIndex = SizeIndex(input.options);
  const Size imageSize = kSizes[sizeIndex];
  tk::Bitmap& image = images[sizeIndex];
  if (image.Width() != imageSize.width || image.Height() != imageSize.height)
    image = tk::Bitmap(imageSize.width, imageSize.height);
  PrepareObjectImage(image);
  // A picture the rebuild would never draw, to see whether it was left alone.
  const std::uint32_t marker = 0xFF123456u;
  std::uint32_t* const pixels = image.Bits();
  const std::size_t pixelCount = static_cast<std::size_t>(imageSize.width) * static_cast<std::size_t>(imageSize.height);
  std::fill(pixels, pixels + pixelCount, marker);

  std::string status;
  bool statusSet = false;
  try {
    builder.RebuildObject(view, image, [&](const std::string& text) {
      status = text;
      statusSet = true;
    });
  } catch (const ConvertError&) {
    // A stored number that is no whole number ends the rebuild where it stands.
  }
  const bool untouched = std::all_of(pixels, pixels + pixelCount, [&](std::uint32_t p) { return p == marker; });
  if (!view.projectOpen) FUZZ_CHECK(!statusSet && untouched, "a rebuild with no project open drew");
  if (statusSet) {
    FUZZ_CHECK(status.starts_with("Ошибка"), "status '%s'", status.c_str());
    FUZZ_CHECK(untouched, "a refused view '%s' changed the picture", status.c_str());
  }
  FUZZ_CHECK(image.PenWidth() == 1, "the pen is left %d wide", image.PenWidth());
  return 0;
}
