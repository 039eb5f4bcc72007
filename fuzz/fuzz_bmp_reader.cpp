// The bitmap reader on any bytes: a picture it returns has a sensible size and
// opaque pixels, and nothing outside the bytes is read on the way (the sanitizers
// watch every byte).
#include "fuzz/FuzzSupport.h"
#include "toolkit/BmpReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<tk::Bitmap> picture = tk::DecodeBmp(InputText(data, size));
  if (!picture) return 0;
  const int width = picture->Width();
  const int height = picture->Height();
  FUZZ_CHECK(width > 0 && height > 0 && width <= 16384 && height <= 16384, "%d x %d", width, height);
  const std::uint32_t* pixels = picture->Bits();
  for (std::size_t i = 0; i < static_cast<std::size_t>(width) * static_cast<std::size_t>(height); ++i)
    FUZZ_CHECK(pixels[i] >> 24 == 0xFF, "pixel %zu is not opaque", i);
  return 0;
}
