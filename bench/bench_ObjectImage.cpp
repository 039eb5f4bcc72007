#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "bench/LargestModel.h"
#include "geometry/M3D.h"
#include "geometry/ObjectImage.h"
#include "model/Colors.h"
#include "model/ItemList.h"
#include "toolkit/Bitmap.h"

namespace {

constexpr int kImageSize = 458;
constexpr std::int32_t kDistance = 1000;
constexpr int kAngleX = 10;
constexpr int kAngleY = 20;
constexpr int kAngleZ = 30;

// The object image as the main window prepares it.
tk::Bitmap PreparedImage() {
  tk::Bitmap image(kImageSize, kImageSize);
  PrepareObjectImage(image);
  return image;
}

void BM_RebuildObject(benchmark::State& state) {
  const LargestModel& model = Model();
  const std::string distance = std::to_string(kDistance);
  const std::string angleX = std::to_string(kAngleX), angleY = std::to_string(kAngleY),
                    angleZ = std::to_string(kAngleZ);
  ObjectImageInput input;
  input.projectOpen = true;
  input.perspective = true;
  input.distance = distance;
  input.angleX = angleX;
  input.angleY = angleY;
  input.angleZ = angleZ;
  input.points = &model.points;
  input.lines = &model.lines;
  ResetRotationCache();
  tk::Bitmap image = PreparedImage();
  ObjectImageBuilder builder;
  for (auto _ : state) {
    builder.RebuildObject(input, image, {});
    benchmark::DoNotOptimize(image.Bits());
  }
}
BENCHMARK(BM_RebuildObject)->Unit(benchmark::kMillisecond);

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
