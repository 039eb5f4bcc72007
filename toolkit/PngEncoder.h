#pragma once
#include <string>

#include "toolkit/Bitmap.h"

namespace tk {

// Encodes a picture as a PNG file. The host provides one, as it provides the fonts:
// LibPngEncoder in the program. There is none until one is installed.
class PngEncoder {
 public:
  virtual ~PngEncoder() = default;
  // The bytes of a PNG file of the picture, pixel for pixel; empty when none could be made.
  virtual std::string Encode(const Bitmap& picture) = 0;
};

// The encoder in use, or nullptr.
PngEncoder* CurrentPngEncoder();
void SetPngEncoder(PngEncoder* encoder);

}  // namespace tk
