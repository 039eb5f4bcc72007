#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "constructor/SolidGenerator.h"
#include "geometry/M3D.h"
#include "geometry/ObjectImage.h"
#include "model/Colors.h"
#include "model/ItemList.h"
#include "toolkit/Bitmap.h"

namespace {

constexpr int kImageSize = 458;
constexpr int kPointCount = 20001;
constexpr int kLineCount = 20001;
constexpr std::int32_t kDistance = 1000;
constexpr int kAngleX = 10;
constexpr int kAngleY = 20;
constexpr int kAngleZ = 30;
// Points fill a ball that the view keeps inside the image, even enlarged by the perspective.
constexpr int kBallRadius = 190;

// The largest model: 20001 points spread through a ball and 20001 segments, each
// joining two points chosen at random, in random colours. Always the same model.
struct LargestModel {
  ItemList points;
  ItemList lines;
  std::vector<TPoint3D> modelPoints;
  std::vector<int> firstPoints, secondPoints;
  std::vector<tk::Color> lineColors;

  LargestModel() {
    std::mt19937 random(20001);
    std::uniform_int_distribution<int> coordinate(-kBallRadius, kBallRadius);
    std::uniform_int_distribution<int> pointNumber(0, kPointCount - 1);
    std::uniform_int_distribution<int> colorIndex(0, kColorCount - 1);
    std::string color;
    std::vector<std::string> pointItems, lineItems;
    while (static_cast<int>(pointItems.size()) < kPointCount) {
      const int x = coordinate(random), y = coordinate(random), z = coordinate(random);
      if (x * x + y * y + z * z > kBallRadius * kBallRadius) continue;
      ColorNameByIndex(colorIndex(random), color);
      const int n = static_cast<int>(pointItems.size());
      pointItems.push_back(std::to_string(n) + "| X=" + std::to_string(x) + "| Y=" + std::to_string(y) +
                           "| Z=" + std::to_string(z) + "| COL=" + color);
      modelPoints.push_back({static_cast<double>(x), static_cast<double>(y), static_cast<double>(z)});
    }
    for (int n = 0; n < kLineCount; ++n) {
      const int a = pointNumber(random), b = pointNumber(random);
      ColorNameByIndex(colorIndex(random), color);
      lineItems.push_back(std::to_string(n) + "| P1=" + std::to_string(a) + "| P2=" + std::to_string(b) +
                          "| COL=" + color);
      firstPoints.push_back(a);
      secondPoints.push_back(b);
      lineColors.push_back(ColorByName(color));
    }
    points.Assign(std::move(pointItems));
    lines.Assign(std::move(lineItems));
  }
};

const LargestModel& Model() {
  static const LargestModel model;
  return model;
}

// The object image as the main window prepares it.
tk::Bitmap PreparedImage() {
  tk::Bitmap image(kImageSize, kImageSize);
  PrepareObjectImage(image);
  return image;
}

// The view texts of the main window, kept for the views into them.
struct ViewTexts {
  std::string distance = std::to_string(kDistance);
  std::string angleX = std::to_string(kAngleX);
  std::string angleY = std::to_string(kAngleY);
  std::string angleZ = std::to_string(kAngleZ);
};

// A rebuild of the largest model in perspective, turned by the view angles.
ObjectImageInput LargestModelInput(const ViewTexts& view) {
  const LargestModel& model = Model();
  ObjectImageInput input;
  input.projectOpen = true;
  input.perspective = true;
  input.distance = view.distance;
  input.angleX = view.angleX;
  input.angleY = view.angleY;
  input.angleZ = view.angleZ;
  input.points = &model.points;
  input.lines = &model.lines;
  return input;
}

void RunRebuilds(benchmark::State& state, const ObjectImageInput& input) {
  ResetRotationCache();
  tk::Bitmap image = PreparedImage();
  ObjectImageBuilder builder;
  for (auto _ : state) {
    builder.RebuildObject(input, image, {});
    benchmark::DoNotOptimize(image.Bits());
  }
}

void BM_RebuildObject(benchmark::State& state) {
  const ViewTexts view;
  RunRebuilds(state, LargestModelInput(view));
}
BENCHMARK(BM_RebuildObject)->Unit(benchmark::kMillisecond);

// The same rebuild while the solid constructor previews a sphere of 200 points
// (14 sections of 14, 196 vertices), turned by angles of its own.
void BM_RebuildWithSolidPreview(benchmark::State& state) {
  constexpr int kSphere = 6;
  SolidVertexArray vertices{};
  RebuildSolidVertices(kSphere, {150, 200, 0, 0}, vertices);
  const ViewTexts view;
  ObjectImageInput input = LargestModelInput(view);
  input.previewActive = true;
  input.previewSource = kSolidPreview;
  input.preview.kind = kSphere - 1;
  input.preview.vertices = vertices.data();
  input.preview.vertexCount = kSolidVertexCapacity;
  // Edit1 .. Edit11: radius, points, two hidden edits, angles, colour, centre.
  input.preview.edits = {"", "150", "200", "0", "0", "15", "25", "35", "clred", "10", "-20", "30"};
  RunRebuilds(state, input);
}
BENCHMARK(BM_RebuildWithSolidPreview)->Unit(benchmark::kMillisecond);

// The floor under a rebuild: only clearing the image and drawing the same segments
// between points turned and projected beforehand.
void BM_DrawLinesFloor(benchmark::State& state) {
  const LargestModel& model = Model();
  ResetRotationCache();
  std::vector<TPoint2D> screen;
  for (TPoint3D point : model.modelPoints) {
    RotateX(point, DegreesToRadians(kAngleX));
    RotateY(point, DegreesToRadians(kAngleY));
    RotateZ(point, DegreesToRadians(kAngleZ));
    screen.push_back(ProjectPerspective(kImageSize, kImageSize, kDistance, point));
  }
  double pixels = 0;  // along the longer axis of each segment
  for (std::size_t i = 0; i < model.lineColors.size(); ++i) {
    const TPoint2D& from = screen[static_cast<std::size_t>(model.firstPoints[i])];
    const TPoint2D& to = screen[static_cast<std::size_t>(model.secondPoints[i])];
    pixels += std::max(std::abs(to.X - from.X), std::abs(to.Y - from.Y));
  }
  state.counters["pixels"] = pixels;
  tk::Bitmap image = PreparedImage();
  for (auto _ : state) {
    image.FillRect(0, 0, kImageSize, kImageSize);
    for (std::size_t i = 0; i < model.lineColors.size(); ++i) {
      const TPoint2D& from = screen[static_cast<std::size_t>(model.firstPoints[i])];
      const TPoint2D& to = screen[static_cast<std::size_t>(model.secondPoints[i])];
      image.SetPenColor(model.lineColors[i]);
      image.MoveTo(from.X, from.Y);
      image.LineTo(to.X, to.Y);
    }
    benchmark::DoNotOptimize(image.Bits());
  }
}
BENCHMARK(BM_DrawLinesFloor)->Unit(benchmark::kMillisecond);

}  // namespace
