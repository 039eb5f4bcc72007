/*
 * Builds a whole bitmap file in one string: the two headers, field by field in file order, then
 * the pixel rows from the lowest up. The sizes are worked out first because the headers state them
 * ahead of the pixels.
 */
#include "toolkit/BmpWriter.h"

#include <cstdint>

namespace tk {

namespace {

// Writes the low byte first and drops the bits above 16.
void Put16(std::string& out, std::uint32_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

void Put32(std::string& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

}  // namespace

std::string EncodeBmp24(const Bitmap& picture) {
  constexpr std::uint32_t kHeaders = 14 + 40;
  const auto width = static_cast<std::uint32_t>(picture.Width());
  const auto height = static_cast<std::uint32_t>(picture.Height());
  // Rounds a row up to a multiple of 4 bytes: 5 pixels take 15 bytes, and (15 + 3) / 4 * 4 gives
  // 16.
  const std::uint32_t stride = (width * 3 + 3) / 4 * 4;
  const std::uint32_t pixelBytes = stride * height;

  std::string out;
  out.reserve(kHeaders + pixelBytes);
  out += "BM";
  Put32(out, kHeaders + pixelBytes);
  Put32(out, 0);
  Put32(out, kHeaders);
  Put32(out, 40);
  Put32(out, width);
  Put32(out, height);
  Put16(out, 1);   // planes
  Put16(out, 24);  // bits per pixel
  Put32(out, 0);   // no compression
  Put32(out, pixelBytes);
  Put32(out, 3780);  // 96 dots per inch
  Put32(out, 3780);
  Put32(out, 0);
  Put32(out, 0);
  // Testing before the decrement lets the unsigned counter reach row 0 and stop; a height of 0
  // writes no rows.
  for (std::uint32_t row = height; row-- > 0;) {
    const std::uint32_t* pixels = picture.Bits() + static_cast<std::size_t>(row) * width;
    for (std::uint32_t x = 0; x < width; ++x) {
      const std::uint32_t p = pixels[x];
      out.push_back(static_cast<char>(p & 0xFF));          // blue
      out.push_back(static_cast<char>((p >> 8) & 0xFF));   // green
      out.push_back(static_cast<char>((p >> 16) & 0xFF));  // red
    }
    out.append(stride - width * 3, '\0');
  }
  return out;
}

}  // namespace tk
