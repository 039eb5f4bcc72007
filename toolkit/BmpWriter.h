#pragma once
#include <string>

#include "toolkit/Bitmap.h"

namespace tk {

// The picture as an uncompressed 24-bit Windows bitmap file, rows bottom-up.
std::string EncodeBmp24(const Bitmap& picture);

}  // namespace tk
