// At the start view (scale 1, no pan, no depth cueing, no stereo) the object image
// and its SVG vectors are exactly what they were before the picture could be zoomed,
// panned, cued or seen in stereo: each case's fingerprint was taken from the pictures
// the builder drew then.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "constructor/FigureGenerator.h"
#include "constructor/SolidGenerator.h"
#include "geometry/ObjectImage.h"
#include "model/Model.h"
#include "tests/PictureCases.h"
#include "tests/ProjectFileTestSupport.h"
#include "toolkit/HeadlessHost.h"

namespace {

// Side of the square image in pixels, used for the bitmap, the SVG and the fingerprinted byte
// count alike; another size would change the fingerprints.
constexpr int kSize = 458;

// The rows of kScenes fill these fields by position, so a field added or moved here has to be
// matched in each row.
struct Scene {
  const char* name;
  bool withModel;
  bool perspective;
  const char* distance;
  const char* angles[3];
  bool axes, showPoints, showLines;
  int selectedPoint, selectedLine;
  int previewSource;  // -1 for none
  bool subProjects;
  std::uint64_t picture;  // the pixels' fingerprint
  std::uint64_t svg;      // the SVG text's fingerprint
};

class StartViewTest : public ::testing::Test {
 protected:
  StartViewTest() : model(2027), image(kSize, kSize) {
    PrepareObjectImage(image);
    points.Assign(model.points);
    lines.Assign(model.lines);
    // Only points with text are marked as used, so the table agrees with the list as it would in a
    // loaded project.
    for (std::size_t i = 0; i < model.points.size(); ++i)
      if (!model.points[i].empty()) used.Set(static_cast<long long>(i), true);
    PlaceTwoSubProjects(dir, groups);
    // The sizes given here, 120 and 150 for the solid and 90 and 7 for the figure, appear again as
    // edit texts in Input; change both places together.
    RebuildSolidVertices(6, {120, 150, 0, 0}, solid);
    RebuildFigureVertices(3, 90, 7, figure);
  }

  // The result holds pointers to the fixture's lists, flags and vertex arrays, so it may be used
  // only while the fixture lives. Without a model the point and line pointers are left as
  // ViewInput set them.
  ObjectImageInput Input(const Scene& scene) {
    ObjectImageInput input =
        ViewInput(scene.perspective, scene.distance, scene.angles, scene.axes, scene.showPoints, scene.showLines);
    input.selectedPoint = scene.selectedPoint;
    input.selectedLine = scene.selectedLine;
    if (scene.withModel) {
      input.points = &points;
      input.lines = &lines;
    }
    if (scene.subProjects) input.groups = &groups;
    input.previewActive = scene.previewSource >= 0;
    input.previewSource = scene.previewSource;
    input.preview.pointUsed = &used;
    // The edit texts are found by position, and each preview has its own layout: the colour is at
    // index 4 for a point or a line, 6 for a figure and 8 for a solid.
    switch (scene.previewSource) {
      case kPointDialogPreview:
        input.preview.edits = {"", "30", "-40", "50", "clyellow"};
        break;
      case kLineDialogPreview:
        input.preview.edits = {"", "", "3", "77", "claqua"};
        break;
      case kFigurePreview:
        input.preview.edits = {"", "90", "7", "10", "20", "30", "clred", "5", "-15", "25"};
        input.preview.kind = 2;
        input.preview.vertices = figure.data();
        input.preview.vertexCount = kFigureVertexCapacity;
        break;
      case kSolidPreview:
        input.preview.edits = {"", "120", "150", "", "", "15", "25", "35", "cllime", "10", "-20", "30"};
        input.preview.kind = 5;
        input.preview.vertices = solid.data();
        input.preview.vertexCount = kSolidVertexCapacity;
        break;
      default:
        break;
    }
    return input;
  }

  // Members are built in this order and destroyed in reverse, so the host exists before the bitmap
  // and outlives it.
  tk::HeadlessHost host;
  TempDir dir;
  RandomModel model;
  ItemList points, lines, groups;
  FlagTable used;
  // Zeroed at the start because Input passes the full capacity as the vertex count, so elements
  // the generator did not write are still defined.
  SolidVertexArray solid{};
  FigureVertexArray figure{};
  tk::Bitmap image;
};

// Several rows repeat "perspective, turned" with one thing changed, so a failure in one of them
// alone points at that part. The previews of the point dialog and the figure share its SVG
// fingerprint but not its picture: they are drawn in the image and left out of the vectors.
const Scene kScenes[] = {
    {"axes of an empty model", false, false, "1000", {"0", "0", "0"}, true, true, true, 0, 0, -1, false,
     0xee32ce88ae86a1bcull, 0x9da773c427ecf3a3ull},
    {"parallel at the start angles", true, false, "1000", {"0", "0", "0"}, true, true, true, 6, 6, -1, false,
     0x6ec05eb86c02774eull, 0x123c4ebc547aa115ull},
    {"perspective, turned", true, true, "1000", {"10", "20", "30"}, true, true, true, 17, 7, -1, false,
     0xff97d68c14f52ff7ull, 0xfb4feee188c6802full},
    {"perspective near the eye", true, true, "250", {"-35", "140", "75"}, true, true, true, 30, 40, -1, false,
     0xb050fe2ee397f5deull, 0x6953616a15689e25ull},
    {"parallel, turned, no axes", true, false, "0", {"45", "-30", "200"}, false, true, true, 6, 299, -1, false,
     0x074840dbc6f81913ull, 0xb563c472ed873e0dull},
    {"points hidden", true, true, "1000", {"10", "20", "30"}, true, false, true, 17, 7, -1, false,
     0x8e56b87420dc552eull, 0xa0a72da2700a51caull},
    {"lines hidden", true, true, "1000", {"10", "20", "30"}, true, true, false, 17, 7, -1, false,
     0xda7f8a7174824c2cull, 0xafda016f3b0a0c88ull},
    {"point dialog's preview", true, true, "1000", {"10", "20", "30"}, true, true, true, 17, 7, kPointDialogPreview,
     false, 0xc70002d6a53211f3ull, 0xfb4feee188c6802full},
    {"line dialog's preview", true, false, "1000", {"0", "15", "0"}, true, true, true, 6, 7, kLineDialogPreview,
     false, 0x8162e3b4ad2b859dull, 0x1b2ac82d45748584ull},
    {"figure's preview", true, true, "1000", {"10", "20", "30"}, true, true, true, 17, 7, kFigurePreview, false,
     0x3069948724ea1eb9ull, 0xfb4feee188c6802full},
    {"solid's preview", true, true, "700", {"10", "20", "30"}, true, true, true, 17, 7, kSolidPreview, false,
     0x6ed34fa00580f353ull, 0x6b541e62239a3ef3ull},
    {"sub-projects", true, true, "1000", {"10", "20", "30"}, true, true, true, 17, 7, -1, true,
     0x95f19638f70c9ce9ull, 0x8a234b04fb25651bull},
    {"sub-projects alone in parallel", false, false, "1000", {"0", "0", "0"}, true, true, true, 6, 6, -1, true,
     0x477e84758971e713ull, 0x8ab6372b8ee3ad87ull},
};

TEST_F(StartViewTest, PicturesStayAsTheyWere) {
  for (const Scene& scene : kScenes) {
    SCOPED_TRACE(scene.name);
    const ObjectImageInput input = Input(scene);
    // Each scene gets a new builder, so nothing kept from one scene can reach the next; only the
    // image is shared.
    ObjectImageBuilder builder;
    // Marks the corner of the shared image. A rebuild that left this pixel alone would carry the
    // white into the fingerprint.
    image.SetPixel(0, 0, tk::clWhite);
    ASSERT_TRUE(builder.RebuildObject(input, image, {}));
    // Covers 458 * 458 pixels of 4 bytes, 839056 bytes in one run, so a single changed pixel is
    // meant to show.
    const std::uint64_t picture = Fingerprint(image.Bits(), sizeof(std::uint32_t) * kSize * kSize);
    std::string svg;
    ASSERT_TRUE(builder.WriteSvg(input, kSize, kSize, svg, {}));
    const std::uint64_t vectors = Fingerprint(svg.data(), svg.size());
    EXPECT_EQ(picture, scene.picture);
    EXPECT_EQ(vectors, scene.svg);
  }
}

}  // namespace
