/*
 * Checks that WorkArea centres a 1024 by 768 area on a larger screen and returns a screen smaller
 * in either direction whole.
 */
#include "toolkit/Screen.h"

#include <gtest/gtest.h>

namespace {

TEST(WorkArea, IsTheDesignedScreenInTheMiddleOfALargerOneAndASmallerScreenWhole) {
  struct Case {
    tk::ScreenArea screen, area;
  };
  // For 1920 by 1080 the margins are 896 / 2 = 448 and 312 / 2 = 156; the screen's own left edge
  // is added, as in 1920 + 128 = 2048.
  const Case cases[] = {
      {{0, 0, 1024, 768}, {0, 0, 1024, 768}},
      {{0, 0, 1920, 1080}, {448, 156, 1024, 768}},
      {{0, 0, 1025, 769}, {0, 0, 1024, 768}},  // halves are dropped
      {{0, 0, 1027, 771}, {1, 1, 1024, 768}},
      {{1920, 0, 1280, 1024}, {2048, 128, 1024, 768}},  // a screen right of another
      {{0, 0, 800, 600}, {0, 0, 800, 600}},
      {{0, 0, 1920, 700}, {0, 0, 1920, 700}},
      {{0, 0, 1000, 1080}, {0, 0, 1000, 1080}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.width << "x" << c.screen.height << "+" << c.screen.left);
    EXPECT_EQ(tk::WorkArea(c.screen), c.area);
  }
}

}  // namespace
