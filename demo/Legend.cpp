/*
 * Keeps one decoded bitmap for each candidate place and hands out the first one available.
 * Current() refreshes a place just before testing it, so the places behind the winner are not
 * looked at. Its pointer leads into places_, and a later call may replace or drop that picture.
 */
#include "demo/Legend.h"

#include <string>
#include <system_error>

#include "project/FileReading.h"
#include "toolkit/BmpReader.h"

namespace {

const std::filesystem::path kLegendFile = std::filesystem::path("Images") / "keyboardcontrol.bmp";
// Far above the legend's few hundred kilobytes.
constexpr std::int64_t kLargestPicture = std::int64_t{64} << 20;

std::optional<tk::Bitmap> ReadPicture(const std::filesystem::path& path) {
  std::string bytes;
  if (ReadFileBytes(path.string(), kLargestPicture, bytes).status != FileReadStatus::Ok) return std::nullopt;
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
  // A file that is gone or cannot be examined also loses its known mark, so it is read again on
  // its return even with the old size and time.
  if (!regular || error) {
    place.known = false;
    place.picture.reset();
    return;
  }
  if (place.known && size == place.size && changed == place.changed) return;
  // Noted before the reading, so that a file that fails to decode is not read again at each call.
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
