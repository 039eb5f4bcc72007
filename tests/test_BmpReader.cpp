/*
 * Builds small bitmap files in memory and checks what tk::DecodeBmp makes of them. MakeBmp writes
 * a well-formed file through PutU16 and PutU32; the tests decode it as it is, overwrite a header
 * field or cut its end. ExpectPixels compares decoded pictures with kPixels, the list those files
 * were made from. The patches use the same field offsets as MakeBmp, so the two have to change
 * together.
 */
#include "toolkit/BmpReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/Resources.h"

namespace {

// Low byte first, whatever the machine's own order: 0x1234 is stored as 34 12. The string must
// already reach past the field, since nothing here grows it.
void PutU16(std::string& out, std::size_t at, std::uint32_t v) {
  out[at] = static_cast<char>(v & 0xFF);
  out[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}
void PutU32(std::string& out, std::size_t at, std::uint32_t v) {
  PutU16(out, at, v & 0xFFFF);
  PutU16(out, at + 2, v >> 16);
}

// A bitmap file of `width` x `height` pixels given top row first as 0xRRGGBB;
// stored bottom-up unless `topDown`. With `masks` a 32-bit picture carries the
// usual colour masks after its header.
std::string MakeBmp(int width, int height, const std::vector<std::uint32_t>& rgb, int bits, bool topDown = false,
                    bool masks = false) {
  const int bytesPerPixel = bits / 8;
  // Rows are rounded up to whole 32-bit words: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 = 3
  // words, 12 bytes.
  const int stride = (width * bits + 31) / 32 * 4;
  const std::size_t offset = 54 + (masks ? 12 : 0);
  std::string out(offset + static_cast<std::size_t>(stride * height), '\0');
  out[0] = 'B';
  out[1] = 'M';
  PutU32(out, 2, static_cast<std::uint32_t>(out.size()));
  PutU32(out, 10, static_cast<std::uint32_t>(offset));
  PutU32(out, 14, 40);
  PutU32(out, 18, static_cast<std::uint32_t>(width));
  PutU32(out, 22, static_cast<std::uint32_t>(topDown ? -height : height));
  PutU16(out, 26, 1);
  PutU16(out, 28, static_cast<std::uint32_t>(bits));
  PutU32(out, 30, masks ? 3 : 0);
  if (masks) {
    PutU32(out, 54, 0x00FF0000);
    PutU32(out, 58, 0x0000FF00);
    PutU32(out, 62, 0x000000FF);
  }
  for (int y = 0; y < height; ++y) {
    const int row = topDown ? y : height - 1 - y;
    for (int x = 0; x < width; ++x) {
      std::uint32_t c = rgb[static_cast<std::size_t>(y * width + x)];
      std::size_t at = offset + static_cast<std::size_t>(row * stride + x * bytesPerPixel);
      out[at] = static_cast<char>(c & 0xFF);               // blue
      out[at + 1] = static_cast<char>((c >> 8) & 0xFF);   // green
      out[at + 2] = static_cast<char>((c >> 16) & 0xFF);  // red
      // The fourth byte is neither 0 nor 0xFF, so a decoder that passed it on as alpha would fail
      // ExpectPixels, which wants 0xFF.
      if (bytesPerPixel == 4) out[at + 3] = static_cast<char>(0x7F);
    }
  }
  return out;
}

// Three columns, two rows: rows of 9 bytes need 3 bytes of padding at 24 bits.
const std::vector<std::uint32_t> kPixels = {0xFF0000, 0x00FF00, 0x0000FF, 0x123456, 0xFFFFFF, 0x000000};

// The size assertions return from this helper before the loop can read six pixels out of a smaller
// picture.
void ExpectPixels(const tk::Bitmap& picture) {
  ASSERT_EQ(picture.Width(), 3);
  ASSERT_EQ(picture.Height(), 2);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(picture.Bits()[i], 0xFF000000u | kPixels[static_cast<std::size_t>(i)]);
  }
}

TEST(BmpReader, DecodesTheStoredLayouts) {
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"24 bits bottom-up", MakeBmp(3, 2, kPixels, 24)},
      {"24 bits top-down", MakeBmp(3, 2, kPixels, 24, true)},
      {"32 bits", MakeBmp(3, 2, kPixels, 32)},
      {"32 bits with colour masks", MakeBmp(3, 2, kPixels, 32, false, true)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<tk::Bitmap> picture = tk::DecodeBmp(c.bytes);
    ASSERT_TRUE(picture.has_value());
    ExpectPixels(*picture);
  }
}

TEST(BmpReader, TheLastRowMayGoWithoutItsPadding) {
  std::string bytes = MakeBmp(3, 2, kPixels, 24);
  // The file shrinks from 78 to 75 bytes and ends on the red byte of the top row's third pixel, as
  // rows are stored bottom-up; one byte less cuts into that pixel.
  bytes.resize(bytes.size() - 3);
  std::optional<tk::Bitmap> picture = tk::DecodeBmp(bytes);
  ASSERT_TRUE(picture.has_value());
  ExpectPixels(*picture);
  bytes.pop_back();
  EXPECT_FALSE(tk::DecodeBmp(bytes).has_value());
}

TEST(BmpReader, RefusesWhatItCannotShow) {
  // Narrow writes spare the neighbouring field: 32 bits at offset 26 would also zero the bit count
  // at 28, and the file could be refused for that instead.
  auto with = [](std::size_t at, std::uint32_t value, bool wide = true) {
    std::string bytes = MakeBmp(3, 2, kPixels, 24);
    if (wide)
      PutU32(bytes, at, value);
    else
      PutU16(bytes, at, value);
    return bytes;
  };
  std::string masksOtherOrder = MakeBmp(3, 2, kPixels, 32, false, true);
  PutU32(masksOtherOrder, 54, 0x000000FF);
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"no magic", "XY" + MakeBmp(3, 2, kPixels, 24).substr(2)},
      {"8 bits", with(28, 8, false)},
      {"16 bits", with(28, 16, false)},
      {"run-length compressed", with(30, 1)},
      {"masks on 24 bits", with(30, 3)},
      {"masks in another order", masksOtherOrder},
      {"two planes", with(26, 2, false)},
      {"zero width", with(18, 0)},
      {"negative width", with(18, 0xFFFFFFFD)},
      {"zero height", with(22, 0)},
      {"most negative height", with(22, 0x80000000)},
      {"huge width", with(18, 0x7FFFFFFF)},
      {"huge height", with(22, 100000)},
      {"pixels beyond the end", with(10, 0xFFFFFFF0)},
      {"header shorter than the info header", with(14, 12)},
      {"header longer than the file", with(14, 0xFFFFFF00)},
  };
  // Several values overrun 32-bit arithmetic: 0xFFFFFFF0 plus 24 bytes of pixels wraps to 8, and
  // 0x80000000 has no positive counterpart.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(tk::DecodeBmp(c.bytes).has_value());
  }
}

TEST(BmpReader, NoCutOfAFileReadsOutsideIt) {
  // Rows of 5 pixels at 32 bits fill 20 bytes without padding, so even the longest cut, 145 of 146
  // bytes, loses part of a pixel.
  const std::string whole = MakeBmp(5, 4, std::vector<std::uint32_t>(20, 0xABCDEF), 32, false, true);
  for (std::size_t length = 0; length < whole.size(); ++length) {
    // A copy of exactly that length, so that the sanitizer sees any read beyond it.
    std::vector<char> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
    std::optional<tk::Bitmap> picture = tk::DecodeBmp(std::string_view(cut.data(), cut.size()));
    EXPECT_FALSE(picture.has_value()) << length;
  }
}

// This picture does not come from MakeBmp, so a layout error shared by MakeBmp and the decoder
// could show here.
TEST(BmpReader, DecodesTheAboutPicture) {
  std::optional<tk::Bitmap> picture = tk::DecodeBmp(ResourceData("about.bmp"));
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->Width(), 89);
  EXPECT_EQ(picture->Height(), 89);
  EXPECT_EQ(picture->Pixel(0, 0), tk::clBlack);
}

}  // namespace
