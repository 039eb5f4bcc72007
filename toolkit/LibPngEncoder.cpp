/*
 * Turns a bitmap into PNG data held in a string. Palette first tries to number the colours; if
 * they fit, Rows packs the numbers into as few bits as BitsFor allows, otherwise it writes three
 * bytes per pixel. Write then hands the finished rows to libpng, whose output Append collects. A
 * bit count of 0 stands for the case without a palette, and an empty string is the result on
 * failure.
 */
#include "toolkit/LibPngEncoder.h"

#include <png.h>

#include <array>
#include <csetjmp>
#include <cstdint>
#include <vector>

namespace tk {

namespace {

constexpr std::size_t kMostColors = 256;
constexpr std::uint32_t kRgbMask = 0xFFFFFFu;

// The picture's colours and each pixel's entry among them, found by open addressing
// in a table kept at most a quarter full; nothing beyond kMostColors colours.
class Palette {
 public:
  // False when the picture has more than kMostColors colours.
  bool Index(const std::uint32_t* pixels, std::size_t count, std::vector<std::uint8_t>& entries) {
    entries.resize(count);
    // No masked colour can equal this value, so the first pixel is sure to be looked up.
    std::uint32_t last = ~0u;
    std::uint8_t lastEntry = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const std::uint32_t rgb = pixels[i] & kRgbMask;
      // Neighbouring pixels mostly share their colour.
      if (rgb != last) {
        const int entry = Entry(rgb);
        // The entries are only partly filled now; the caller must go on without a palette.
        if (entry < 0) return false;
        last = rgb;
        lastEntry = static_cast<std::uint8_t>(entry);
      }
      entries[i] = lastEntry;
    }
    return true;
  }
  const std::vector<std::uint32_t>& Colors() const { return colors_; }

 private:
  static constexpr std::size_t kSlots = 1024;
  int Entry(std::uint32_t rgb) {
    // The shift leaves the top 10 bits of the 32-bit product, a slot from 0 to 1023, so it has to
    // change together with kSlots. Colour 1, for example, starts at slot 632. A taken slot leads
    // to the next one, wrapping at the end; the search ends because at most 256 of the 1024 slots
    // are used.
    for (std::size_t slot = (rgb * 2654435761u) >> 22;; slot = (slot + 1) & (kSlots - 1)) {
      Slot& s = slots_[slot];
      if (s.used && s.rgb == rgb) return s.entry;
      if (s.used) continue;
      // Reached only for a colour not yet known: 256 colours pass, and the 257th gives -1.
      if (colors_.size() == kMostColors) return -1;
      // The entry is the size before the push, so it runs from 0 to 255 and fits a byte.
      s = {rgb, true, static_cast<std::uint8_t>(colors_.size())};
      colors_.push_back(rgb);
      return s.entry;
    }
  }
  struct Slot {
    std::uint32_t rgb = 0;
    bool used = false;
    std::uint8_t entry = 0;
  };
  std::array<Slot, kSlots> slots_{};
  std::vector<std::uint32_t> colors_;
};

// A PNG palette picture can have 1, 2, 4 or 8 bits per pixel, so 5 colours already take 4 bits.
int BitsFor(std::size_t colors) {
  if (colors <= 2) return 1;
  if (colors <= 4) return 2;
  if (colors <= 16) return 4;
  return 8;
}

void Append(png_structp png, png_bytep data, png_size_t size) {
  // The pointer is the string that Write gave to png_set_write_fn.
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}

void Flush(png_structp) {}

// The rows as libpng takes them: each pixel's entry in `bits` bits, packed from the
// highest bits of a byte; or 8-bit red, green and blue.
std::vector<std::uint8_t> Rows(const Bitmap& picture, const std::vector<std::uint8_t>& entries, int bits,
                               std::size_t& rowBytes) {
  const std::size_t width = static_cast<std::size_t>(picture.Width());
  const std::size_t height = static_cast<std::size_t>(picture.Height());
  if (bits == 0) {
    rowBytes = width * 3;
    std::vector<std::uint8_t> rows(rowBytes * height);
    const std::uint32_t* pixels = picture.Bits();
    for (std::size_t i = 0; i < width * height; ++i) {
      rows[3 * i] = static_cast<std::uint8_t>(pixels[i] >> 16);
      rows[3 * i + 1] = static_cast<std::uint8_t>(pixels[i] >> 8);
      rows[3 * i + 2] = static_cast<std::uint8_t>(pixels[i]);
    }
    return rows;
  }
  const std::size_t perByte = static_cast<std::size_t>(8 / bits);
  // Rounded up to whole bytes: 10 pixels of 1 bit take (10 + 7) / 8 = 2 bytes, the unused bits
  // staying zero.
  rowBytes = (width + perByte - 1) / perByte;
  std::vector<std::uint8_t> rows(rowBytes * height, 0);
  for (std::size_t y = 0; y < height; ++y)
    for (std::size_t x = 0; x < width; ++x) {
      // With 2 bits, pixel 1 of a row gets the shift 8 - 2 * 2 = 4, so entry 3 becomes 0x30.
      const std::size_t shift = 8 - static_cast<std::size_t>(bits) * (x % perByte + 1);
      rows[y * rowBytes + x / perByte] |= static_cast<std::uint8_t>(entries[y * width + x] << shift);
    }
  return rows;
}

// libpng reports a failure by a jump back to the setjmp here: nothing between owns
// anything to clean up.
bool Write(const Bitmap& picture, const std::vector<std::uint32_t>* colors, int bits,
           const std::vector<std::uint8_t>& rows, std::size_t rowBytes, std::string& out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // Both pointers are set before the setjmp and not changed until they are destroyed, so they
  // still hold their values after a jump.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &out, Append, Flush);
  const auto width = static_cast<png_uint_32>(picture.Width());
  const auto height = static_cast<png_uint_32>(picture.Height());
  std::array<png_color, kMostColors> table{};
  if (colors) {
    png_set_IHDR(png, info, width, height, bits, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    for (std::size_t i = 0; i < colors->size(); ++i)
      table[i] = {static_cast<png_byte>((*colors)[i] >> 16), static_cast<png_byte>((*colors)[i] >> 8),
                  static_cast<png_byte>((*colors)[i])};
    // Only the colours in use are written, not the whole table of 256.
    png_set_PLTE(png, info, table.data(), static_cast<int>(colors->size()));
    // Rows of palette entries gain nothing from the filters.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  } else {
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
  }
  png_write_info(png, info);
  for (png_uint_32 y = 0; y < height; ++y)
    png_write_row(png, const_cast<png_bytep>(rows.data() + y * rowBytes));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::string LibPngEncoder::Encode(const Bitmap& picture) {
  if (picture.Width() <= 0 || picture.Height() <= 0) return {};
  const std::size_t count = static_cast<std::size_t>(picture.Width()) * static_cast<std::size_t>(picture.Height());
  Palette palette;
  std::vector<std::uint8_t> entries;
  const bool indexed = palette.Index(picture.Bits(), count, entries);
  const int bits = indexed ? BitsFor(palette.Colors().size()) : 0;
  std::size_t rowBytes = 0;
  // The rows are built before Write, so no vector is alive inside it that a jump would skip
  // destroying.
  const std::vector<std::uint8_t> rows = Rows(picture, entries, bits, rowBytes);
  std::string out;
  // Whatever libpng had already appended is dropped on failure, so no cut-off picture gets out.
  if (!Write(picture, indexed ? &palette.Colors() : nullptr, bits, rows, rowBytes, out)) return {};
  return out;
}

}  // namespace tk
