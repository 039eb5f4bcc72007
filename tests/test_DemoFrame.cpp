/*
 * Draws a run of frames with one DemoFrameBuilder while the scene changes between them, and
 * compares each frame with one made independently on an empty image. FrameScript holds the lists
 * and the legend its DemoFrameInput points to; a table of changes edits that input, the builder
 * draws it, and FrameFromScratch redraws the same input at the angles the builder reports. The
 * builder lives through the whole table, so a leftover from an earlier frame shows as a
 * difference, while the reference keeps nothing between frames.
 */
#include "demo/DemoFrame.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "demo/LegendLayout.h"
#include "geometry/M3D.h"
#include "model/Colors.h"
#include "base/ItemList.h"
#include "model/ItemReader.h"
#include "project/GroupEntry.h"
#include "project/SubProjectFile.h"
#include "tests/ProjectFileTestSupport.h"
#include "toolkit/Bitmap.h"

namespace {

constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 240;

// Takes degrees. The order X, Y, Z matters because turns about different axes do not commute: (0,
// 1, 0) turned by 90 about X and then Y ends on the X axis, but about Y and then X it ends on the
// Z axis.
TPoint3D Turned(TPoint3D point, double x, double y, double z) {
  RotateX(point, DegreesToRadians(x));
  RotateY(point, DegreesToRadians(y));
  RotateZ(point, DegreesToRadians(z));
  return point;
}

// A model point as a frame turns and projects it, one rotation and one projection
// after the other: about the origin, then about the pivot, then onto a canvas twice
// the centre's size.
TPoint2D OnScreen(TPoint3D point, const DemoFrameInput& input, const DemoFrameBuilder::Angles& angles) {
  const DemoSettings& s = input.settings;
  point = Turned(point, angles.originX, angles.originY, angles.originZ);
  // Turned works about the origin, so the pivot is moved there and back again afterwards. With
  // pivotX = 20 the point (20, 0, 0) becomes zero here and comes back unmoved whatever the pivot
  // angles.
  point = {point.X - s.pivotX, point.Y - s.pivotY, point.Z - s.pivotZ};
  point = Turned(point, angles.pivotX, angles.pivotY, angles.pivotZ);
  point = {point.X + s.pivotX, point.Y + s.pivotY, point.Z + s.pivotZ};
  // A centre of 240, 140 gives a canvas of 480 x 280, whose middle is that centre again.
  return s.perspective ? ProjectPerspective(2 * s.centreX, 2 * s.centreY, s.distance, point)
                       : ProjectParallel(2 * s.centreX, 2 * s.centreY, point);
}

void Line(tk::Bitmap& frame, tk::Color color, const TPoint2D& from, const TPoint2D& to) {
  frame.SetPenColor(color);
  frame.MoveTo(from.X, from.Y);
  frame.LineTo(to.X, to.Y);
}

void Dot(tk::Bitmap& frame, tk::Color color, const TPoint2D& at) {
  frame.SetPixel(tk::RoundToPixel(at.X), tk::RoundToPixel(at.Y), color);
}

// The frame drawn from nothing, step by step as the demonstration's frame is
// described, on a black image: the picture every frame must show.
tk::Bitmap FrameFromScratch(const DemoFrameInput& input, const DemoFrameBuilder::Angles& angles) {
  tk::Bitmap frame = DemoFrameBuilder::MakeFrameImage(kScreenWidth, kScreenHeight);
  std::vector<TPoint2D> screen;
  for (const std::string& item : input.points->Items()) {
    // An empty item still takes a slot, so that screen[i] stays the point of item i. In the script
    // item 2 is empty, and a line with P2=3 must still find its end at index 3.
    const PointNumbers point = item.empty() ? PointNumbers{} : ReadPointNumbers(item);
    screen.push_back(OnScreen({double(point.x), double(point.y), double(point.z)}, input, angles));
  }
  // The order of drawing is part of the expected picture, since later steps cover earlier ones:
  // lines, points, title, legend, then the sub-projects over them all.
  if (input.showLines)
    for (const std::string& item : input.lines->Items()) {
      if (item.empty()) continue;
      const LineNumbers line = ReadLineNumbers(item);
      Line(frame, ColorByName(line.color), screen[std::size_t(line.p1)], screen[std::size_t(line.p2)]);
    }
  if (input.showPoints)
    for (std::size_t i = 0; i < screen.size(); ++i)
      if (const std::string& item = input.points->Get(int(i)); !item.empty())
        Dot(frame, ColorByName(ReadPointNumbers(item).color), screen[i]);
  // The font comes before the title is measured, because TextWidth depends on it.
  frame.CanvasFont() = tk::Font{"courier new", 30, 0x0000FF};
  frame.TextOut((input.screenWidth - frame.TextWidth(input.title)) / 2, 0, input.title);
  if (input.keyboardControl) {
    // The values below are written even when there is no picture, a case the table reaches with
    // "no legend picture".
    if (input.legend) frame.Draw(0, 0, *input.legend);
    frame.CanvasFont() = tk::Font{"courier new", kLegendValueFontSize, 0x0000FF};
    const auto& steps = input.stepTexts;
    const std::string interval = std::to_string(input.interval);
    // Thirteen values, each triple of steps listed twice: the script gives 55, 7, 11, 13, 7, 11,
    // 13, 5, 3, 2, 5, 3, 2. The row table sets the length of the loop, so it must not grow past
    // this array.
    const std::string_view values[] = {interval, steps[0], steps[1], steps[2], steps[0], steps[1], steps[2],
                                       steps[3], steps[4], steps[5], steps[3], steps[4], steps[5]};
    for (std::size_t i = 0; i < kLegendValueRows.size(); ++i)
      frame.TextOut(kLegendValueColumn, kLegendValueRows[i], values[i]);
  }
  for (int e = 0; input.groups && e < input.groups->Count(); ++e) {
    const TFLType entry = *ParseGroupEntry(input.groups->Get(e));
    SubProject sub;
    // A sub-project that cannot be read adds nothing to the picture, and the entries after it are
    // still drawn.
    if (ReadSubProject(entry.FileName, sub) != SubProjectStatus::Ok) continue;
    std::vector<TPoint2D> placed;
    for (const SubProject::Point& point : sub.points) {
      // The entry's own turn comes before its shift. With X = 50 and G = 90 the point (10, 0, 0)
      // lands 10 away from (50, 0, 0); shifting first would swing it 60 away from the origin.
      TPoint3D p = Turned(point.position, entry.A, entry.B, entry.G);
      placed.push_back(OnScreen({p.X + entry.X, p.Y + entry.Y, p.Z + entry.Z}, input, angles));
    }
    // Here the dots come before the segments, the reverse of the main model, so a segment covers
    // the dots at its ends.
    for (std::size_t i = 0; input.showPoints && i < sub.points.size(); ++i)
      if (sub.points[i].exists) Dot(frame, sub.points[i].color, placed[i]);
    for (const SubProject::Segment& segment : sub.segments)
      if (input.showLines)
        Line(frame, segment.color, placed[std::size_t(segment.first)], placed[std::size_t(segment.second)]);
  }
  return frame;
}

// A legend picture of its own colours, smaller than the screen.
tk::Bitmap TestLegend() {
  tk::Bitmap legend(90, 200);
  legend.SetBrushColor(0x336699);
  legend.FillRect(0, 0, 90, 200);
  legend.SetBrushColor(0x99CC00);
  legend.FillRect(10, 10, 80, 30);
  return legend;
}

// The input holds the addresses of this object's own lists and legend, so a copy would go on
// drawing from the object it was copied from. Pass it by reference.
struct FrameScript {
  ItemList points, lines, groups;
  tk::Bitmap legend = TestLegend();
  DemoFrameInput input;
  std::string title = "Д";

  FrameScript() {
    points.Assign({"0| X=0| Y=0| Z=0| COL=clred", "1| X=0| Y=40| Z=0| COL=cllime", "",
                   "3| X=40| Y=-30| Z=30| COL=clyellow", "4| X=-30| Y=20| Z=-40| COL=claqua"});
    lines.Assign({"0| P1=0| P2=1| COL=clblue", "1| P1=1| P2=3| COL=clwhite", "2| P1=3| P2=4| COL=clfuchsia"});
    input.screenWidth = kScreenWidth;
    input.points = &points;
    input.lines = &lines;
    input.groups = &groups;
    input.settings.perspective = true;
    input.settings.distance = 400;
    // The model stands right of the legend and below the title, the sub-project
    // apart from both.
    input.settings.centreX = 240;
    input.settings.centreY = 140;
    input.settings.pivotX = 20;
    input.settings.steps = {7, 11, 13, 5, 3, 2};
    // These texts are set apart from the steps above. The last change clears the steps, and the
    // legend still shows the old numbers.
    input.stepTexts = {"7", "11", "13", "5", "3", "2"};
    input.title = title;
    input.interval = 55;
    input.legend = &legend;
  }
};

// Frames drawn one after the other while the model, the settings and the switches
// change between them; each must be the frame drawn from nothing, into whichever of
// its images the window hands it: two taking turns as when each frame is shown, or
// the same one while another window is active.
TEST(DemoFrames, EachFrameIsTheOneDrawnFromNothingWhateverTheFrameBeforeDrew) {
  TempDir folder;
  WriteBytes(folder.File("sub.txt"), ProjectFileBytes({"0| X=0| Y=30| Z=0| COL=clgreen", "1| X=0| Y=0| Z=30| COL=clgreen"},
                                                      {"0| P1=0| P2=1| COL=clmaroon"}));
  const std::string entry = GroupEntryText(TFLType{folder.File("sub.txt"), 0, -120, -40, 0, 0, 30});

  using Change = std::function<void(FrameScript&)>;
  // Each change acts on the state the ones before it left, so moving a row alters what the later
  // rows test. A row with an empty change just draws one more frame.
  const struct {
    const char* name;
    Change change;
  } steps[] = {
      {"first frame", [](FrameScript&) {}},
      {"turning on", [](FrameScript&) {}},
      {"legend off", [](FrameScript& f) { f.input.keyboardControl = false; }},
      {"a longer title", [](FrameScript& f) { f.input.title = "Демонстрация"; }},
      {"a shorter title", [](FrameScript& f) { f.input.title = "Д"; }},
      {"the same title", [](FrameScript&) {}},
      {"legend on again", [](FrameScript& f) { f.input.keyboardControl = true; }},
      {"no legend picture", [](FrameScript& f) { f.input.legend = nullptr; }},
      {"a point far off the screen",
       [](FrameScript& f) { f.points.Set(4, "4| X=-30| Y=20000| Z=-40| COL=claqua"); }},
      {"the point back", [](FrameScript& f) { f.points.Set(4, "4| X=-30| Y=20| Z=-40| COL=claqua"); }},
      {"a sub-project", [&entry](FrameScript& f) { f.groups.Append(entry); }},
      {"no sub-project", [](FrameScript& f) { f.groups.Clear(); }},
      {"the sub-project again", [&entry](FrameScript& f) { f.groups.Append(entry); }},
      {"the centre moved", [](FrameScript& f) { f.input.settings.centreX = 60; }},
      {"points off", [](FrameScript& f) { f.input.showPoints = false; }},
      {"lines off", [](FrameScript& f) { f.input.showLines = false; }},
      {"both on, parallel", [](FrameScript& f) {
         f.input.showPoints = f.input.showLines = true;
         f.input.settings.perspective = false;
       }},
      {"fewer points", [](FrameScript& f) {
         f.groups.Clear();
         // Only points 0 and 1 are to remain, so the lines that name 3 and 4 must go in the same
         // change; FrameFromScratch would otherwise index past the projected points.
         f.lines.Assign({"0| P1=0| P2=1| COL=clblue"});
         f.points.RemoveFrom(2);
       }},
      {"still", [](FrameScript& f) { f.input.settings.steps = {}; }},
  };
  for (const bool swapped : {true, false}) {
    SCOPED_TRACE(swapped ? "two images taking turns" : "one image");
    // The table leaves the script altered, so each run needs a new one, and a new builder with it.
    FrameScript script;
    DemoFrameBuilder builder;
    builder.Start(script.input.settings.steps);
    tk::Bitmap images[2] = {DemoFrameBuilder::MakeFrameImage(kScreenWidth, kScreenHeight),
                            DemoFrameBuilder::MakeFrameImage(kScreenWidth, kScreenHeight)};
    int next = 0;
    for (const auto& step : steps) {
      SCOPED_TRACE(step.name);
      step.change(script);
      // With two images the frame is drawn over the picture from two steps ago, with one image
      // over the picture from the step before.
      tk::Bitmap& frame = images[next];
      std::string status;
      builder.Draw(script.input, frame, [&status](const std::string& text) { status = text; });
      ASSERT_EQ(status, "");
      // Read after Draw, so that the reference uses the angles of the frame just drawn and need
      // not repeat how they advance.
      const tk::Bitmap expected = FrameFromScratch(script.input, builder.CurrentAngles());
      // The range is 328 x 240 = 78720 elements, eight more for each row than the screen is wide.
      ASSERT_TRUE(std::equal(frame.Bits(), frame.Bits() + std::size_t(kScreenWidth + 8) * kScreenHeight,
                             expected.Bits()));
      if (swapped) next ^= 1;
    }
  }
}

}  // namespace
