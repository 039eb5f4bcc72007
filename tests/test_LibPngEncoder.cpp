// The PNG files of the pictures: read back with libpng they hold the picture's
// pixels exactly, with a palette of its own colours in as few bits as they need, or
// in RGB for a picture of more than 256 colours.
#include "toolkit/LibPngEncoder.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct ReadPng {
  int colorType = -1, bitDepth = 0, width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  // 0xFFRRGGBB
};

ReadPng Read(const std::string& bytes) {
  ReadPng read;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return read;
  image.format = PNG_FORMAT_BGRA;
  read.width = static_cast<int>(image.width);
  read.height = static_cast<int>(image.height);
  read.pixels.resize(static_cast<std::size_t>(read.width) * read.height);
  if (!png_image_finish_read(&image, nullptr, read.pixels.data(), 0, nullptr)) return {};
  // The header as written: colour type and bit depth after the signature and the
  // IHDR chunk's length, name, width and height.
  read.bitDepth = static_cast<unsigned char>(bytes[24]);
  read.colorType = static_cast<unsigned char>(bytes[25]);
  return read;
}

TEST(LibPngEncoder, PicturesReadBackPixelForPixelInTheFewestBitsTheirColoursNeed) {
  const struct {
    int width, height, colors;
    int colorType, bitDepth;
  } cases[] = {
      {1, 1, 1, PNG_COLOR_TYPE_PALETTE, 1},    {9, 3, 2, PNG_COLOR_TYPE_PALETTE, 1},
      {7, 5, 3, PNG_COLOR_TYPE_PALETTE, 2},    {13, 4, 16, PNG_COLOR_TYPE_PALETTE, 4},
      {31, 17, 17, PNG_COLOR_TYPE_PALETTE, 8}, {458, 458, 256, PNG_COLOR_TYPE_PALETTE, 8},
      {458, 3, 257, PNG_COLOR_TYPE_RGB, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + ", " + std::to_string(c.colors) +
                 " colours");
    tk::Bitmap picture(c.width, c.height);
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x)
        picture.SetPixel(x, y, static_cast<tk::Color>(0x4F1BB5u * ((x * 7 + y * 3) % c.colors)));
    const ReadPng read = Read(tk::LibPngEncoder().Encode(picture));
    EXPECT_EQ(read.colorType, c.colorType);
    EXPECT_EQ(read.bitDepth, c.bitDepth);
    ASSERT_EQ(read.width, c.width);
    ASSERT_EQ(read.height, c.height);
    EXPECT_TRUE(std::equal(read.pixels.begin(), read.pixels.end(), picture.Bits()));
  }
}

}  // namespace
