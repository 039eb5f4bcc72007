#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/ProjectFileTestSupport.h"
#include "geometry/ObjectImage.h"
#include "geometry/SubProject.h"
#include "model/Colors.h"
#include "toolkit/HeadlessHost.h"

namespace {

constexpr int kSize = 458;
constexpr int kCentre = kSize / 2;  // 229
constexpr tk::Color kRed = 255;
constexpr tk::Color kLime = 65280;
constexpr tk::Color kBlue = 16711680;
const std::string kMessage19 =
    "Ошибка19: путь к присоединённому файлу указан неверно. Продолжение построения объекта...";
const std::string kMessage20 = "Ошибка20: загрузка файла невозможна";

std::string Entry(const std::string& file, int x, int y, int z, int a, int b, int g) {
  return GroupEntryText(TFLType{file, x, y, z, a, b, g});
}

// The object image with an empty base model, no axes and the view at its start
// values; the sub-project files lie in a fresh folder.
class SubProjectImageTest : public ::testing::Test {
 protected:
  SubProjectImageTest() : image(kSize, kSize) {
    PrepareObjectImage(image);
    input.projectOpen = true;
    input.axisLines = false;
    input.points = &points;
    input.lines = &lines;
    input.groups = &groups;
  }

  void Rebuild() {
    input.distance = distance;
    input.angleX = angleX;
    input.angleY = angleY;
    input.angleZ = angleZ;
    builder.RebuildObject(input, image, [this](const std::string& text) { statusLog.push_back(text); });
  }
  std::vector<std::pair<int, int>> Lit() const {
    std::vector<std::pair<int, int>> lit;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x)
        if (image.Pixel(x, y) != tk::clBlack) lit.emplace_back(x, y);
    return lit;
  }
  tk::Color At(int x, int y) const { return image.Pixel(x, y); }
  std::string Write(const std::string& name, const std::string& bytes) {
    WriteBytes(dir.File(name), bytes);
    return dir.File(name);
  }

  tk::HeadlessHost host;
  TempDir dir;
  tk::Bitmap image;
  ItemList points, lines, groups;
  std::string distance = "1000";
  std::string angleX = "0";
  std::string angleY = "0";
  std::string angleZ = "0";
  ObjectImageInput input;
  ObjectImageBuilder builder;
  std::vector<std::string> statusLog;
};

TEST_F(SubProjectImageTest, PlacementTurnsAboutTheOriginThenMoves) {
  // (10, 0, 0) turned by 90 degrees about Z is (0, 10, 0), moved by 100 along X it
  // is (100, 10, 0): 10 pixels right of the centre in parallel projection.
  const std::string file = Write("sub.txt", ProjectFileBytes({"0| X=10| Y=0| Z=0| COL=clred"}, {}));
  groups.Append(Entry(file, 100, 0, 0, 0, 0, 90));
  Rebuild();
  EXPECT_EQ(Lit(), (std::vector<std::pair<int, int>>{{kCentre + 10, kCentre}}));
  EXPECT_EQ(At(kCentre + 10, kCentre), kRed);
  EXPECT_TRUE(statusLog.empty());
}

}  // namespace
