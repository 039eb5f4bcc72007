// A recording into a GIF file: the frames handed over are in the file, in order;
// the file appears whole under its name or not at all; names already taken; the
// bound on the number of frames.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "demo/Recording.h"
#include "tests/GifReading.h"
#include "tests/ProjectFileTestSupport.h"

namespace {

constexpr int kWidth = 40;
constexpr int kHeight = 30;
// Frame pictures are wider than what is recorded, as the demonstration's are.
constexpr int kPictureWidth = kWidth + 8;

// Makes neighbouring frames differ, so that a lost or swapped frame shows. Frame 0 has a line from
// (0,0) to (39,29) in 0x00FF00, frame 1 one from (1,0) to (39,28) in 0x0000FF. The extra pixel
// sits in column 40, the first one beyond the recorded width.
tk::Bitmap Picture(int k) {
  tk::Bitmap picture(kPictureWidth, kHeight);
  picture.SetBrushColor(tk::clBlack);
  picture.FillRect(0, 0, kPictureWidth, kHeight);
  picture.SetPenColor(k % 2 ? 0x0000FF : 0x00FF00);
  picture.MoveTo(k % kWidth, 0);
  picture.LineTo(kWidth - 1, kHeight - 1 - k % kHeight);
  picture.SetPixel(kWidth, k % kHeight, 0xFFFFFF);  // outside the recorded part
  return picture;
}

// Noise in the named colours: a frame that compresses badly.
tk::Bitmap Noise(std::mt19937& random) {
  static const tk::Color colors[] = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF, 0x00FFFF, 0xFF00FF, 0x808080, 0};
  tk::Bitmap picture(kPictureWidth, kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kPictureWidth; ++x) picture.SetPixel(x, y, colors[random() % 8]);
  return picture;
}

std::vector<std::string> Names(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  // The order of a directory iterator is unspecified, hence the sort before names are compared.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(RecordingTest, FileHoldsTheRecordedPartOfEachFrameInOrderAndAppearsOnlyWhenComplete) {
  TempDir folder;
  const std::string path = folder.File("demo.gif");
  DemoRecording recording(path, DemoRecording::Naming::Keep, kWidth, kHeight, GifPalette());
  std::vector<GifFrame> expected;
  for (int k = 0; k < 7; ++k) {
    const tk::Bitmap picture = Picture(k);
    // The delay grows with the frame, 55 to 61, so delays attached to the wrong frames can be
    // noticed.
    ASSERT_TRUE(recording.AddFrame(picture, 55 + k));
    expected.emplace_back();
    CopyFrame(picture, kWidth, expected.back());
  }
  EXPECT_EQ(recording.Frames(), 7);
  // Seven frames are accepted by now, yet nothing may exist under the final name before Finish.
  EXPECT_FALSE(std::filesystem::exists(path));
  recording.Finish();
  EXPECT_FALSE(recording.AddFrame(Picture(0), 55));
  // Finish only closes the recording to new frames; the outcome is read after Wait.
  recording.Wait();
  ASSERT_TRUE(recording.Done());
  const DemoRecording::Outcome outcome = recording.Result();
  EXPECT_TRUE(outcome.written) << outcome.reason;
  EXPECT_EQ(outcome.path, path);
  EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"demo.gif"});

  const std::optional<ReadGif> read = ReadGifFile(path);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->width, kWidth);
  EXPECT_EQ(read->height, kHeight);
  ASSERT_EQ(read->frames.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) {
    EXPECT_TRUE(read->frames[k] == expected[k]) << "frame " << k;
    // The file stores delays in the GIF format's own unit, so the expected value goes through
    // GifDelay first.
    EXPECT_EQ(read->delays[k], GifDelay(static_cast<std::int32_t>(55 + k)));
  }
}

TEST(RecordingTest, TakenNamesAreKeptOrReplacedAsAsked) {
  TempDir folder;
  const std::string path = folder.File("demo-20240102-030405.gif");
  WriteBytes(path, "someone's file");
  // Makes a complete one-frame recording and returns the name it really got, which under Keep can
  // differ from the one asked for.
  const auto record = [&](DemoRecording::Naming naming) {
    DemoRecording recording(path, naming, kWidth, kHeight, GifPalette());
    recording.AddFrame(Picture(1), 55);
    recording.Finish();
    recording.Wait();
    EXPECT_TRUE(recording.Result().written) << recording.Result().reason;
    return recording.Result().path;
  };
  // The plain name is taken, so a number is put before the extension; the next recording finds -2
  // taken as well and moves on to -3.
  EXPECT_EQ(record(DemoRecording::Naming::Keep), folder.File("demo-20240102-030405-2.gif"));
  EXPECT_EQ(record(DemoRecording::Naming::Keep), folder.File("demo-20240102-030405-3.gif"));
  EXPECT_EQ(ReadBytes(path), "someone's file");
  EXPECT_EQ(record(DemoRecording::Naming::Replace), path);
  EXPECT_TRUE(ReadGifFile(path));
  EXPECT_EQ(Names(folder.Path()).size(), 3u);
}

TEST(RecordingTest, RecordingThatCannotBeWrittenFailsAndLeavesNothingBehind) {
  TempDir folder;
  {
    SCOPED_TRACE("no folder");
    DemoRecording recording(folder.File("gone/demo.gif"), DemoRecording::Naming::Keep, kWidth, kHeight,
                            GifPalette());
    // With the folder absent the recording has failed as soon as it is constructed, before any
    // frame or Finish. The calls below must still return, and the result must name the path asked
    // for.
    EXPECT_TRUE(recording.Done());
    EXPECT_FALSE(recording.AddFrame(Picture(0), 55));
    recording.Finish();
    recording.Wait();
    EXPECT_FALSE(recording.Result().written);
    EXPECT_EQ(recording.Result().path, folder.File("gone/demo.gif"));
    EXPECT_FALSE(recording.Result().reason.empty());
  }
  {
    SCOPED_TRACE("no room");
    // A noise frame has 1200 recorded pixels in 8 colours, about 450 bytes at 3 bits each, so some
    // ten frames outgrow this limit.
    const FileSizeLimit limit(4096);
    std::mt19937 random(7);
    DemoRecording recording(folder.File("demo.gif"), DemoRecording::Naming::Keep, kWidth, kHeight, GifPalette());
    // The failure is noticed through AddFrame returning false, not necessarily at the very frame
    // that did not fit. The bound of 1000 ends the loop if it never does.
    int taken = 0;
    while (taken < 1000 && recording.AddFrame(Noise(random), 55)) ++taken;
    EXPECT_LT(taken, 1000);
    recording.Finish();
    recording.Wait();
    EXPECT_FALSE(recording.Result().written);
    EXPECT_FALSE(recording.Result().reason.empty());
  }
  // Checked after both blocks, when the recordings are destroyed but the folder still exists.
  EXPECT_TRUE(Names(folder.Path()).empty());
}

TEST(RecordingTest, RecordingGivenUpUnfinishedLeavesNothingBehind) {
  TempDir folder;
  {
    // The block ends without Finish, so destroying the recording has to discard what was written
    // so far.
    DemoRecording recording(folder.File("demo.gif"), DemoRecording::Naming::Keep, kWidth, kHeight, GifPalette());
    for (int k = 0; k < 20; ++k) recording.AddFrame(Picture(k), 55);
  }
  EXPECT_TRUE(Names(folder.Path()).empty());
}

TEST(RecordingTest, RecordingStopsTakingFramesAtItsBound) {
  TempDir folder;
  const std::string path = folder.File("demo.gif");
  DemoRecording recording(path, DemoRecording::Naming::Keep, kWidth, kHeight, GifPalette());
  // Drawn once and used in turn, so the long loop spends no time on drawing while neighbouring
  // frames still differ.
  const tk::Bitmap pictures[] = {Picture(0), Picture(1)};
  int accepted = 0;
  for (int k = 0; k < DemoRecording::kMaxFrames - 1; ++k) accepted += recording.AddFrame(pictures[k % 2], 10);
  EXPECT_EQ(accepted, DemoRecording::kMaxFrames - 1);
  EXPECT_FALSE(recording.Full());
  // False means that no more frames are wanted, not that this one was dropped; Frames() below
  // counts it.
  EXPECT_FALSE(recording.AddFrame(pictures[1], 10));  // the last frame it takes
  EXPECT_TRUE(recording.Full());
  EXPECT_FALSE(recording.AddFrame(pictures[0], 10));  // not taken
  EXPECT_EQ(recording.Frames(), DemoRecording::kMaxFrames);
  recording.Finish();
  recording.Wait();
  ASSERT_TRUE(recording.Result().written);
  const std::optional<ReadGif> read = ReadGifFile(path);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->frames.size(), static_cast<std::size_t>(DemoRecording::kMaxFrames));
}

TEST(RecordingTest, RecordingPathIsNamedByTheTimeInTheFolder) {
  const std::string path = RecordingPath("/some/folder");
  const std::string name = std::filesystem::path(path).filename();
  EXPECT_EQ(std::filesystem::path(path).parent_path(), "/some/folder");
  // Has to be an ASSERT, because the fixed positions below need all 24 characters: date at 5 to
  // 12, dash at 13, time at 14 to 19, extension from 20.
  ASSERT_EQ(name.size(), std::string("demo-YYYYMMDD-HHMMSS.gif").size());
  EXPECT_EQ(name.substr(0, 5), "demo-");
  EXPECT_EQ(name[13], '-');
  EXPECT_EQ(name.substr(20), ".gif");
  for (int i : {5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18, 19}) EXPECT_TRUE(std::isdigit(name[i])) << name;
}

}  // namespace
