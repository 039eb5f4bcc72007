#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "toolkit/Bitmap.h"

// The keyboard legend picture of the demonstration. The frame asks for it at every
// tick; a file is read and decoded again only when its size or its time of change
// differs from the last reading, so a picture changed on disk shows at the next
// frame and an unchanged one costs a look at the file's status.
class LegendPicture {
 public:
  // The places looked at, in order: the first one that holds a readable picture wins.
  explicit LegendPicture(std::vector<std::filesystem::path> places);

  // The picture, or nullptr when no place holds a readable one.
  const tk::Bitmap* Current();

  // How many times a file was read (for the tests of the cache).
  int Reads() const { return reads_; }

 private:
  struct Place {
    std::filesystem::path path;
    bool known = false;  // the file was looked at before
    std::uintmax_t size = 0;
    std::filesystem::file_time_type changed;
    std::optional<tk::Bitmap> picture;
  };
  void Refresh(Place& place);

  std::vector<Place> places_;
  int reads_ = 0;
};

// Images/keyboardcontrol.bmp under the current folder, then the copy installed
// with the program: the folder Images beside the program's own file.
std::vector<std::filesystem::path> LegendPlaces();
