#pragma once

namespace tk {

// The screen size the program's windows are made for.
inline constexpr int kDesignedScreenWidth = 1024;
inline constexpr int kDesignedScreenHeight = 768;

// A rectangle on the screen in pixels.
struct ScreenArea {
  int left = 0, top = 0, width = 0, height = 0;
  friend bool operator==(const ScreenArea&, const ScreenArea&) = default;
};

// The part of the screen the windows lay themselves out on. A screen at least
// 1024 x 768 gives the 1024 x 768 area in its middle: every place a window takes
// from the screen size, and the screen check, come out as on such a screen, and
// the host shifts every window by the area's offset. A smaller screen is given
// whole, so that the screen check still tells the user.
constexpr ScreenArea WorkArea(const ScreenArea& screen) {
  if (screen.width < kDesignedScreenWidth || screen.height < kDesignedScreenHeight) return screen;
  return {screen.left + (screen.width - kDesignedScreenWidth) / 2,
          screen.top + (screen.height - kDesignedScreenHeight) / 2, kDesignedScreenWidth,
          kDesignedScreenHeight};
}

}  // namespace tk
