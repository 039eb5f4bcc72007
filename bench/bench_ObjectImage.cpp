#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/Program.h"
#include "base/ItemList.h"
#include "base/ShortestNumber.h"
#include "bench/BenchFolder.h"
#include "bench/LargestModel.h"
#include "bench/LargestObj.h"
#include "bench/UndoRedo.h"
#include "constructor/SolidGenerator.h"
#include "geometry/M3D.h"
#include "geometry/ObjectImage.h"
#include "geometry/SubProject.h"
#include "model/Colors.h"
#include "project/GroupEntry.h"
#include "project/ObjImport.h"
#include "project/ObjReader.h"
#include "project/ProjectFile.h"
#include "project/SubProjectFile.h"
#include "toolkit/Bitmap.h"
#include "toolkit/HeadlessHost.h"
#include "toolkit/LibPngEncoder.h"
#include "ui/BaseM.h"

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
  input.keptPoints = &model.keptPoints;
  input.keptLines = &model.keptLines;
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

// The same rebuild at scale 8 about the top-left corner of the box the picture draws
// the model in: most segments reach far beyond the picture and are cut to it.
void BM_RebuildZoomed(benchmark::State& state) {
  const ViewTexts view;
  ObjectImageInput input = LargestModelInput(view);
  ObjectImageBuilder finder;
  std::optional<ImageView::Box> box;
  if (!finder.FindDrawnBox(input, kImageSize, kImageSize, box, {}) || !box) {
    state.SkipWithError("nothing drawn");
    return;
  }
  input.view.scale = 8;
  input.view.panX = static_cast<std::int32_t>(std::lround(-8 * (box->left - kImageSize / 2.0)));
  input.view.panY = static_cast<std::int32_t>(std::lround(-8 * (box->top - kImageSize / 2.0)));
  RunRebuilds(state, input);
}
BENCHMARK(BM_RebuildZoomed)->Unit(benchmark::kMillisecond);

// The same rebuild with every point and segment dimmed by its depth.
void BM_RebuildDepthCue(benchmark::State& state) {
  const ViewTexts view;
  ObjectImageInput input = LargestModelInput(view);
  input.view.depthCue = true;
  RunRebuilds(state, input);
}
BENCHMARK(BM_RebuildDepthCue)->Unit(benchmark::kMillisecond);

// The same rebuild in red-cyan stereo: the picture of each eye, and the two as one.
void BM_RebuildStereo(benchmark::State& state) {
  const ViewTexts view;
  ObjectImageInput input = LargestModelInput(view);
  input.view.stereo = true;
  RunRebuilds(state, input);
}
BENCHMARK(BM_RebuildStereo)->Unit(benchmark::kMillisecond);

// The rebuild after one point item has changed, as after an accepted procedure: the
// changed item is read again, the others are taken as they were kept.
void BM_RebuildAfterOneEdit(benchmark::State& state) {
  LargestModel model;
  const ViewTexts view;
  ObjectImageInput input = LargestModelInput(view);
  input.points = &model.points;
  input.lines = &model.lines;
  input.keptPoints = &model.keptPoints;
  input.keptLines = &model.keptLines;
  const std::string edited[2] = {"777| X=10| Y=-20| Z=30| COL=clred", model.points.Get(777)};
  ResetRotationCache();
  tk::Bitmap image = PreparedImage();
  ObjectImageBuilder builder;
  int next = 0;
  for (auto _ : state) {
    model.points.Set(777, edited[next]);
    next ^= 1;
    builder.RebuildObject(input, image, {});
    benchmark::DoNotOptimize(image.Bits());
  }
}
BENCHMARK(BM_RebuildAfterOneEdit)->Unit(benchmark::kMillisecond);

// Reading the numbers of all 40002 items of the largest model, as an opening does.
void BM_ReadItemNumbers(benchmark::State& state) {
  const LargestModel& model = Model();
  KeptPoints points;
  KeptLines lines;
  for (auto _ : state) {
    points.ReadAll(model.points);
    lines.ReadAll(model.lines);
    benchmark::DoNotOptimize(points.Entries().data());
    benchmark::DoNotOptimize(lines.Entries().data());
  }
}
BENCHMARK(BM_ReadItemNumbers)->Unit(benchmark::kMillisecond);

// "Отменить" and "Повторить" of one NewPoint at the largest model less its last point,
// open in the whole program with the view of BM_RebuildObject.
void BM_UndoOneProcedure(benchmark::State& state) {
  tk::HeadlessHost host;
  Program program;
  TForm1& main = program.MainForm();
  host.Choose(*main.N2);
  const ViewTexts view;
  for (auto [edit, text] : {std::pair{&main.Edit4, view.distance}, {&main.Edit5, view.angleX},
                            {&main.Edit6, view.angleY}, {&main.Edit7, view.angleZ}})
    host.Replace(*edit, text);
  {
    ModelHistory::StartOver loaded(main.History);
    std::vector<std::string> points = Model().points.Items();
    points.pop_back();
    for (int n = 0; n < kPointCount; ++n) {
      main.PointUsed.Set(n, n < kPointCount - 1);
      main.LineUsed.Set(n, true);
    }
    main.PointList.Assign(std::move(points));
    main.LineList.Assign(Model().lines.Items());
  }
  host.Click(main.Edit1);
  host.Replace(main.Edit1, "NewPoint(10,-20,30,clred)");
  host.PressKey(main, tk::VK_RETURN);
  if (main.PointList.Count() != kPointCount || main.History.UndoCount() != 1) {
    state.SkipWithError("the procedure made no step");
    return;
  }
  UndoAndRedo(state, main);
}
BENCHMARK(BM_UndoOneProcedure)->Unit(benchmark::kMillisecond);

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

// Three sub-project files of 5000 points in a smaller ball and 5000 segments each,
// written once into a folder of their own, and the group entries that place them.
constexpr int kSubProjectItems = 5000;
constexpr int kSubProjectRadius = 90;

struct SubProjectFiles {
  BenchFolder folder;
  std::vector<std::string> paths;
  ItemList groups;

  SubProjectFiles() {
    std::mt19937 random(5000);
    std::uniform_int_distribution<int> coordinate(-kSubProjectRadius, kSubProjectRadius);
    std::uniform_int_distribution<int> pointNumber(0, kSubProjectItems - 1);
    std::uniform_int_distribution<int> colorIndex(0, kColorCount - 1);
    std::string color;
    const int placements[3][6] = {{0, -100, 0, 0, 0, 0}, {0, 100, 0, 90, 0, 0}, {0, 0, 100, 0, 45, 30}};
    for (int file = 0; file < 3; ++file) {
      ProjectData data;
      data.distance = "1000";
      data.angleX = data.angleY = data.angleZ = "0";
      while (static_cast<int>(data.points.size()) < kSubProjectItems) {
        const int x = coordinate(random), y = coordinate(random), z = coordinate(random);
        if (x * x + y * y + z * z > kSubProjectRadius * kSubProjectRadius) continue;
        ColorNameByIndex(colorIndex(random), color);
        data.points.push_back(std::to_string(data.points.size()) + "| X=" + std::to_string(x) +
                              "| Y=" + std::to_string(y) + "| Z=" + std::to_string(z) + "| COL=" + color);
      }
      for (int n = 0; n < kSubProjectItems; ++n) {
        ColorNameByIndex(colorIndex(random), color);
        data.lines.push_back(std::to_string(n) + "| P1=" + std::to_string(pointNumber(random)) +
                             "| P2=" + std::to_string(pointNumber(random)) + "| COL=" + color);
      }
      const std::string path = (folder.path / ("sub" + std::to_string(file) + ".txt")).string();
      if (!WriteProjectFile(path, data).ok) std::abort();
      paths.push_back(path);
      const int* p = placements[file];
      groups.Append(GroupEntryText(TFLType{path, p[0], p[1], p[2], p[3], p[4], p[5]}));
    }
    // Files saved a while ago: a reading made right after a change is not kept.
    std::this_thread::sleep_for(KeptSubProjects::kSettleTime + std::chrono::milliseconds(100));
  }
};

const SubProjectFiles& SubProjects() {
  static const SubProjectFiles files;
  return files;
}

// The largest model with three sub-projects of 5000 points and 5000 segments each,
// every file read afresh at every rebuild.
void BM_RebuildWithSubProjects(benchmark::State& state) {
  const SubProjectFiles& files = SubProjects();
  const ViewTexts view;
  ObjectImageInput input = LargestModelInput(view);
  input.groups = &files.groups;
  ResetRotationCache();
  tk::Bitmap image = PreparedImage();
  ObjectImageBuilder builder;
  std::string status;
  for (auto _ : state) {
    builder.RebuildObject(input, image, [&status](const std::string& text) { status = text; });
    benchmark::DoNotOptimize(image.Bits());
  }
  if (!status.empty()) state.SkipWithError(status.c_str());
}
BENCHMARK(BM_RebuildWithSubProjects)->Unit(benchmark::kMillisecond);

// The two halves of one sub-project at a rebuild: reading and checking its file,
// and placing, turning, projecting and drawing what was read.
void BM_ReadSubProject(benchmark::State& state) {
  const SubProjectFiles& files = SubProjects();
  SubProject subProject;
  for (auto _ : state) {
    if (ReadSubProject(files.paths[0], subProject) != SubProjectStatus::Ok) state.SkipWithError("not read");
    benchmark::DoNotOptimize(subProject.points.data());
  }
}
BENCHMARK(BM_ReadSubProject)->Unit(benchmark::kMillisecond);

void BM_DrawSubProject(benchmark::State& state) {
  const SubProjectFiles& files = SubProjects();
  SubProject subProject;
  if (ReadSubProject(files.paths[0], subProject) != SubProjectStatus::Ok) std::abort();
  const TFLType entry = *ParseGroupEntry(files.groups.Get(0));
  std::vector<TPoint3D> placed(kPointCount);
  std::vector<TPoint2D> screen(kPointCount);
  std::vector<PixelPoint> pixelPoints(kPointCount);
  const double ax = DegreesToRadians(kAngleX), ay = DegreesToRadians(kAngleY), az = DegreesToRadians(kAngleZ);
  auto project = [&](std::span<TPoint3D> points, std::span<TPoint2D> projected) {
    RotateX(points, ax);
    RotateY(points, ay);
    RotateZ(points, az);
    for (std::size_t i = 0; i < points.size(); ++i)
      projected[i] = ProjectPerspective(kImageSize, kImageSize, kDistance, points[i]);
  };
  ResetRotationCache();
  tk::Bitmap image = PreparedImage();
  for (auto _ : state) {
    DrawSubProject(subProject, entry, {placed, screen, pixelPoints}, project, true, true, image);
    benchmark::DoNotOptimize(image.Bits());
  }
  double pixels = 0;  // along the longer axis of each segment
  for (const SubProject::Segment& segment : subProject.segments) {
    const TPoint2D& from = screen[static_cast<std::size_t>(segment.first)];
    const TPoint2D& to = screen[static_cast<std::size_t>(segment.second)];
    pixels += std::max(std::abs(to.X - from.X), std::abs(to.Y - from.Y));
  }
  state.counters["pixels"] = pixels;
}
BENCHMARK(BM_DrawSubProject)->Unit(benchmark::kMillisecond);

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

// The limit under the floor: the same segments drawn by a bare Bresenham loop
// straight into the pixels, with no clipping, pen or canvas of any kind. It steps
// along the longer axis and takes a step along the shorter one when the error term
// says so, without a branch.
void BM_BareLinesLimit(benchmark::State& state) {
  const LargestModel& model = Model();
  ResetRotationCache();
  std::vector<TPoint2D> screen;
  for (TPoint3D point : model.modelPoints) {
    RotateX(point, DegreesToRadians(kAngleX));
    RotateY(point, DegreesToRadians(kAngleY));
    RotateZ(point, DegreesToRadians(kAngleZ));
    screen.push_back(ProjectPerspective(kImageSize, kImageSize, kDistance, point));
  }
  tk::Bitmap image = PreparedImage();
  std::uint32_t* const pixels = image.Bits();
  for (auto _ : state) {
    image.FillRect(0, 0, kImageSize, kImageSize);
    for (std::size_t i = 0; i < model.lineColors.size(); ++i) {
      const TPoint2D& from = screen[static_cast<std::size_t>(model.firstPoints[i])];
      const TPoint2D& to = screen[static_cast<std::size_t>(model.secondPoints[i])];
      const std::uint32_t pixel = tk::ToPixel(model.lineColors[i]);
      const int x0 = static_cast<int>(std::nearbyint(from.X)), y0 = static_cast<int>(std::nearbyint(from.Y));
      const int x1 = static_cast<int>(std::nearbyint(to.X)), y1 = static_cast<int>(std::nearbyint(to.Y));
      const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
      const int stepX = x1 < x0 ? -1 : 1, stepY = y1 < y0 ? -kImageSize : kImageSize;
      const bool xMajor = dx >= dy;
      const int major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
      const int majorStride = xMajor ? stepX : stepY, minorStride = xMajor ? stepY : stepX;
      std::uint32_t* p = pixels + y0 * kImageSize + x0;
      int error = major;
      for (int s = 0; s < major; ++s) {
        *p = pixel;
        p += majorStride;
        error += 2 * minor;
        const bool minorStep = error >= 2 * major;
        error -= minorStep ? 2 * major : 0;
        p += minorStep ? minorStride : 0;
      }
    }
    benchmark::DoNotOptimize(image.Bits());
  }
}
BENCHMARK(BM_BareLinesLimit)->Unit(benchmark::kMillisecond);

// The largest model as SVG vectors, in the view of BM_RebuildObject, in the pieces
// that the export hands to its file.
void BM_ExportSvg(benchmark::State& state) {
  const ViewTexts view;
  const ObjectImageInput input = LargestModelInput(view);
  ResetRotationCache();
  ObjectImageBuilder builder;
  std::size_t bytes = 0;
  const ObjectImageBuilder::SvgPieces count = [&bytes](std::string_view piece) {
    benchmark::DoNotOptimize(piece.data());
    bytes += piece.size();
  };
  for (auto _ : state) {
    bytes = 0;
    if (!builder.WriteSvg(input, kImageSize, kImageSize, count, {})) state.SkipWithError("refused");
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ExportSvg)->Unit(benchmark::kMillisecond);

// The largest model's picture, drawn as BM_RebuildObject draws it, encoded as the PNG
// file that the export and the command line write.
void BM_ExportPng(benchmark::State& state) {
  const ViewTexts view;
  ResetRotationCache();
  tk::Bitmap image = PreparedImage();
  ObjectImageBuilder builder;
  builder.RebuildObject(LargestModelInput(view), image, {});
  tk::LibPngEncoder encoder;
  std::string png;
  for (auto _ : state) {
    png = encoder.Encode(image);
    benchmark::DoNotOptimize(png.data());
  }
  state.counters["bytes"] = static_cast<double>(png.size());
}
BENCHMARK(BM_ExportPng)->Unit(benchmark::kMillisecond);

// The numbers the SVG vectors of the largest model write: its points projected in the
// view of BM_RebuildObject, as the ends of segments and as the corners of squares.
std::vector<double> ProjectedNumbers() {
  const LargestModel& model = Model();
  std::vector<TPoint3D> points = model.modelPoints;
  RotateXYZ(points, DegreesToRadians(kAngleX), DegreesToRadians(kAngleY), DegreesToRadians(kAngleZ));
  std::vector<double> numbers;
  for (const TPoint3D& point : points) {
    const TPoint2D projected = ProjectPerspective(kImageSize, kImageSize, kDistance, point);
    numbers.insert(numbers.end(), {projected.X, projected.Y, projected.X - 0.5, projected.Y - 0.5});
  }
  return numbers;
}

// Those numbers as the SVG writer writes them, and with the standard library's
// shortest form, which gives the same texts.
template <char* (*Write)(char*, double)>
void RunNumbers(benchmark::State& state) {
  const std::vector<double> numbers = ProjectedNumbers();
  std::string text;
  for (auto _ : state) {
    text.clear();
    char number[kShortestNumberSize];
    for (const double value : numbers) text.append(number, Write(number, value));
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["bytes"] = static_cast<double>(text.size());
}
char* StandardShortestNumber(char* out, double value) {
  return std::to_chars(out, out + kShortestNumberSize, value).ptr;
}
void BM_ShortestNumbers(benchmark::State& state) { RunNumbers<WriteShortestNumber>(state); }
BENCHMARK(BM_ShortestNumbers)->Unit(benchmark::kMillisecond);
void BM_StandardShortestNumbers(benchmark::State& state) { RunNumbers<StandardShortestNumber>(state); }
BENCHMARK(BM_StandardShortestNumbers)->Unit(benchmark::kMillisecond);

// An OBJ file of the largest model's 20001 vertices and 20001 edges, read from the disk,
// scaled and appended to an empty project, as "Импорт из OBJ..." takes it.
void BM_ImportObj(benchmark::State& state) {
  const std::string text = LargestObjText();
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "orvanta-bench-import.obj";
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file || std::fwrite(text.data(), 1, text.size(), file) != text.size() || std::fclose(file) != 0) std::abort();

  WireModel project;
  for (auto _ : state) {
    state.PauseTiming();
    project.Clear();
    state.ResumeTiming();
    const ObjReadResult read = ReadObjFile(path.string(), kNumberCount, kNumberCount);
    if (read.status != ObjReadResult::Status::Ok) state.SkipWithError("refused");
    if (ImportObjModel(project, read, 100, ObjPlacement::AsInFile).error != ObjError::None)
      state.SkipWithError("not imported");
    benchmark::DoNotOptimize(project.PointList.Items().data());
  }
  state.counters["segments"] = static_cast<double>(project.LineList.Count());
  std::filesystem::remove(path);
}
BENCHMARK(BM_ImportObj)->Unit(benchmark::kMillisecond);

// An OBJ file naming N materials, each once, all defined in its .mtl file: the
// reading of the names and of their definitions grows with N alone.
void BM_ReadObjManyMaterials(benchmark::State& state) {
  const int names = static_cast<int>(state.range(0));
  std::string obj = "mtllib many.mtl\nv 0 0 0\n", mtl;
  for (int i = 0; i < names; ++i) {
    const std::string name = "material " + std::to_string(i);
    obj += "usemtl " + name + "\np 1\n";
    mtl += "newmtl " + name + "\nKd 0.5 0.25 1\n";
  }
  const BenchFolder bench;
  const std::filesystem::path& folder = bench.path;
  for (const auto& [name, text] : {std::pair{"many.obj", &obj}, std::pair{"many.mtl", &mtl}}) {
    std::FILE* file = std::fopen((folder / name).c_str(), "wb");
    if (!file || std::fwrite(text->data(), 1, text->size(), file) != text->size() || std::fclose(file) != 0)
      std::abort();
  }
  for (auto _ : state) {
    const ObjReadResult read = ReadObjFile((folder / "many.obj").string(), kNumberCount, kNumberCount);
    if (read.materialColors.size() != static_cast<std::size_t>(names)) state.SkipWithError("names lost");
    benchmark::DoNotOptimize(read.materialColors.data());
  }
  state.SetComplexityN(names);
}
BENCHMARK(BM_ReadObjManyMaterials)->Arg(20000)->Arg(80000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
