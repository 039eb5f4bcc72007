#pragma once
#include <optional>
#include <string_view>

#include "toolkit/Bitmap.h"

namespace tk {

// Decodes an uncompressed Windows bitmap of 24 or 32 bits per pixel (a 32-bit one
// may also carry the plain colour masks). Anything else, a header that does not
// fit the data or a picture larger than 16384 pixels a side gives nothing; no byte
// outside `bytes` is ever read.
std::optional<Bitmap> DecodeBmp(std::string_view bytes);

}  // namespace tk
