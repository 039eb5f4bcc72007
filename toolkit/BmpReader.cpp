/*
 * Turns the bytes of a Windows bitmap into a Bitmap, or into nothing as soon as a check fails.
 * DecodeBmp reads the header fields through ByteReader, turns away the forms it does not handle
 * and then proves with one range check that the pixel data is present. Only after that does it
 * create the picture and copy the rows, so the copying loop needs no checks of its own.
 */
#include "toolkit/BmpReader.h"

#include <cstdint>

namespace tk {

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kRgb = 0;        // no compression
constexpr std::uint32_t kBitFields = 3;  // no compression, colour masks given
constexpr std::int64_t kMaxSide = 16384;

// Little-endian fields read with a bounds check.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}
  // Subtracting from the size, instead of adding offset and count, keeps huge header values from
  // wrapping round. With 60 bytes, Has(54, 12) compares 12 with 6 and fails.
  bool Has(std::uint64_t offset, std::uint64_t count) const {
    return offset <= bytes_.size() && count <= bytes_.size() - offset;
  }
  // Does no check itself: a Has that covers all four bytes must come first.
  std::uint32_t U32(std::size_t offset) const {
    return Byte(offset) | Byte(offset + 1) << 8 | Byte(offset + 2) << 16 | Byte(offset + 3) << 24;
  }
  std::uint16_t U16(std::size_t offset) const {
    return static_cast<std::uint16_t>(Byte(offset) | Byte(offset + 1) << 8);
  }
  // The cast keeps a byte such as 0xFF at 255; a signed char would spread its sign over the higher
  // bits of U16 and U32.
  std::uint32_t Byte(std::size_t offset) const { return static_cast<unsigned char>(bytes_[offset]); }

 private:
  std::string_view bytes_;
};

// 32-bit pixels with masks are accepted only in the usual blue-green-red order.
bool PlainMasks(const ByteReader& in, std::size_t offset) {
  return in.Has(offset, 12) && in.U32(offset) == 0x00FF0000u && in.U32(offset + 4) == 0x0000FF00u &&
         in.U32(offset + 8) == 0x000000FFu;
}

}  // namespace

std::optional<Bitmap> DecodeBmp(std::string_view bytes) {
  ByteReader in(bytes);
  if (!in.Has(0, kFileHeaderSize + kInfoHeaderSize) || bytes[0] != 'B' || bytes[1] != 'M') return std::nullopt;
  const std::uint32_t pixelOffset = in.U32(10);
  const std::uint32_t infoSize = in.U32(kFileHeaderSize);
  if (infoSize < kInfoHeaderSize || !in.Has(kFileHeaderSize, infoSize)) return std::nullopt;

  const std::int64_t width = static_cast<std::int32_t>(in.U32(18));
  const std::int64_t signedHeight = static_cast<std::int32_t>(in.U32(22));
  const std::uint16_t planes = in.U16(26);
  const std::uint16_t bitsPerPixel = in.U16(28);
  const std::uint32_t compression = in.U32(30);

  // A negative height stores the rows top-down.
  const bool topDown = signedHeight < 0;
  // Negated in 64 bits, so even the lowest 32-bit height becomes a true positive number, which the
  // size limit then rejects.
  const std::int64_t height = topDown ? -signedHeight : signedHeight;
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || planes != 1) return std::nullopt;
  if (bitsPerPixel != 24 && bitsPerPixel != 32) return std::nullopt;
  if (compression == kBitFields) {
    // The masks follow a plain info header, or stand inside a longer one.
    std::size_t masks = kFileHeaderSize + kInfoHeaderSize;
    if (bitsPerPixel != 32 || !PlainMasks(in, masks)) return std::nullopt;
  } else if (compression != kRgb) {
    return std::nullopt;
  }

  const std::uint64_t bytesPerPixel = bitsPerPixel / 8u;
  // Rows are padded to a multiple of 4 bytes: 3 pixels of 24 bits are 72 bits, and (72 + 31) / 32
  // * 4 gives 12 bytes, 9 of them pixels.
  const std::uint64_t stride = (static_cast<std::uint64_t>(width) * bitsPerPixel + 31) / 32 * 4;
  // The last row may go without its padding.
  const std::uint64_t needed = stride * static_cast<std::uint64_t>(height - 1) +
                               static_cast<std::uint64_t>(width) * bytesPerPixel;
  if (!in.Has(pixelOffset, needed)) return std::nullopt;

  Bitmap picture(static_cast<int>(width), static_cast<int>(height));
  std::uint32_t* out = picture.Bits();
  for (std::int64_t row = 0; row < height; ++row) {
    // A bottom-up file begins with the lowest row: at height 3, file row 0 lands on y = 2.
    const std::int64_t y = topDown ? row : height - 1 - row;
    std::size_t source = pixelOffset + static_cast<std::size_t>(stride) * static_cast<std::size_t>(row);
    std::uint32_t* target = out + y * width;
    for (std::int64_t x = 0; x < width; ++x, source += bytesPerPixel) {
      std::uint32_t blue = in.Byte(source), green = in.Byte(source + 1), red = in.Byte(source + 2);
      // The fourth byte of a 32-bit pixel is passed over; the result is opaque whatever the file
      // holds there.
      target[x] = 0xFF000000u | red << 16 | green << 8 | blue;
    }
  }
  return picture;
}

}  // namespace tk
