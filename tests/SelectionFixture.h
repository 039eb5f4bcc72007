#pragma once
// The program with a new project open, for the tests of the picture's selection and
// what works on it: points typed as procedures, Ctrl+clicks and Ctrl+drags in the
// picture, the Edit menu's keys, and the check that an action is one step of the
// history that Ctrl+Z takes back to the file as it was, byte for byte.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/ProgramFixture.h"
#include "tests/ProjectFileTestSupport.h"

class SelectionFixture : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    NewProject();
  }

  // At the start view a point (0, Y, Z) lands at (229 + Y, 229 - Z).
  static constexpr int kCentre = 229;
  static int Column(int y) { return kCentre + y; }
  static int Row(int z) { return kCentre - z; }

  tk::Image& Image() { return Main().Image1; }
  void CtrlPress(int x, int y) { host.MouseDown(Image(), x, y, tk::MouseButton::Left, {.ctrl = true}); }
  void CtrlClick(int x, int y) {
    CtrlPress(x, y);
    host.MouseUp(Image(), x, y);
  }
  void ClickImageAt(int x, int y) {
    host.MouseDown(Image(), x, y);
    host.MouseUp(Image(), x, y);
  }
  // A drag with Ctrl from one corner of a band to the other, in two moves.
  void CtrlDrag(int x0, int y0, int x1, int y1) {
    CtrlPress(x0, y0);
    host.MouseMove(Image(), (x0 + x1) / 2, (y0 + y1) / 2);
    host.ProcessEvents();
    host.MouseMove(Image(), x1, y1);
    host.ProcessEvents();
    host.MouseUp(Image(), x1, y1);
  }
  // A key typed to the main window, as its menu's short-cuts are; false when the
  // focused edit took it.
  bool Keys(const std::string& keys) { return host.ShortCut(Main(), keys); }

  std::vector<int> SelectedPoints() { return Main().Selection.Points(); }
  std::vector<int> SelectedLines() { return Main().Selection.Lines(); }
  std::vector<std::string> Points() { return Main().PointList.Items(); }
  std::vector<std::string> Lines() { return Main().LineList.Items(); }

  // The project file as "Сохранить как..." writes it now. The procedure edits are no
  // part of the model's history, so they are emptied first.
  std::string FileNow() {
    Main().Edit1.SetText("");
    Main().Edit2.SetText("");
    const std::string path = dir.File("project.txt");
    host.AnswerFileDialog = [path](tk::FileDialog&) { return std::optional<std::string>(path); };
    Choose("N5");
    return ReadBytes(path);
  }

  // The action is one step of the history, which Ctrl+Z takes back to the file as it
  // was before, byte for byte.
  void ExpectOneUndoStep(const std::function<void()>& action) {
    const std::string before = FileNow();
    const int steps = Main().History.UndoCount();
    action();
    EXPECT_EQ(Main().History.UndoCount(), steps + 1);
    EXPECT_NE(FileNow(), before);
    ASSERT_TRUE(Keys("Ctrl+Z"));
    EXPECT_EQ(FileNow(), before);
  }
  // The action changes neither the file nor the history.
  void ExpectNoChange(const std::function<void()>& action) {
    const std::string before = FileNow();
    const int steps = Main().History.UndoCount();
    action();
    EXPECT_EQ(Main().History.UndoCount(), steps);
    EXPECT_EQ(FileNow(), before);
  }

  // The numbers kept beside the lists are those of their texts read afresh.
  void ExpectKeptNumbersOfTheTexts() {
    KeptPoints points;
    points.ReadAll(Main().PointList);
    KeptLines lines;
    lines.ReadAll(Main().LineList);
    const auto keptPoints = Main().model.keptPoints.Entries();
    const auto keptLines = Main().model.keptLines.Entries();
    ASSERT_EQ(keptPoints.size(), points.Entries().size());
    ASSERT_EQ(keptLines.size(), lines.Entries().size());
    for (std::size_t i = 0; i < keptPoints.size(); ++i) ASSERT_TRUE(keptPoints[i] == points.Entries()[i]) << "point " << i;
    for (std::size_t j = 0; j < keptLines.size(); ++j) ASSERT_TRUE(keptLines[j] == lines.Entries()[j]) << "segment " << j;
  }

  // The texts of the message boxes shown since the last look, and none after.
  std::vector<std::string> TakeMessages() {
    std::vector<std::string> texts;
    for (const auto& message : host.Messages()) texts.push_back(message.text);
    host.ClearMessages();
    return texts;
  }

  TempDir dir;
};
