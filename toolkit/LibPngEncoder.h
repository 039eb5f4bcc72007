#pragma once
#include <string>

#include "toolkit/PngEncoder.h"

namespace tk {

// PNG files through libpng. A picture of at most 256 colours, as the program's
// pictures are (a few dozen: the named colours and the shades of text), is written
// with a palette of its own colours, in as few bits a pixel as they need; any other
// in 8-bit RGB. Either way the file holds the picture's pixels exactly.
class LibPngEncoder : public PngEncoder {
 public:
  std::string Encode(const Bitmap& picture) override;
};

}  // namespace tk
