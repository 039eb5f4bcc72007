/*
 * Keeps one cached picture for each place and hands out the first that decodes. Current()
 * refreshes the places in their order and stops at the first with a picture, so a later place is
 * looked at only while the earlier ones have none.
 */
#include "demo/Legend.h"

#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "toolkit/BmpReader.h"

namespace {

const std::filesystem::path kLegendFile = std::filesystem::path("Images") / "keyboardcontrol.bmp";

std::optional<tk::Bitmap> ReadPicture(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return tk::DecodeBmp(bytes);
}

}  // namespace

LegendPicture::LegendPicture(std::vector<std::filesystem::path> places) {
  for (auto& path : places) {
    Place place;
    place.path = std::move(path);
    places_.push_back(std::move(place));
  }
}

const tk::Bitmap* LegendPicture::Current() {
  for (Place& place : places_) {
    Refresh(place);
    // The pointer leads into places_: a later Current() may replace or drop the picture, so ask
    // again rather than keep it.
    if (place.picture) return &*place.picture;
  }
  return nullptr;
}

void LegendPicture::Refresh(Place& place) {
  std::error_code error;
  const bool regular = std::filesystem::is_regular_file(place.path, error);
  const std::uintmax_t size = regular ? std::filesystem::file_size(place.path, error) : 0;
  const auto changed = regular && !error ? std::filesystem::last_write_time(place.path, error)
                                         : std::filesystem::file_time_type{};
  if (!regular || error) {
    // Forgetting the file makes it count as new when it comes back, even with the same size and
    // time.
    place.known = false;
    place.picture.reset();
    return;
  }
  if (place.known && size == place.size && changed == place.changed) return;
  // Noted before the reading, so a file that does not decode is not read again at each call, only
  // once its status changes.
  place.known = true;
  place.size = size;
  place.changed = changed;
  ++reads_;
  place.picture = ReadPicture(place.path);
}

std::vector<std::filesystem::path> LegendPlaces() {
  std::vector<std::filesystem::path> places = {kLegendFile};
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) places.push_back(program.parent_path() / kLegendFile);
  return places;
}
