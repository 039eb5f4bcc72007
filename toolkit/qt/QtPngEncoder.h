#pragma once
#include "toolkit/PngEncoder.h"

namespace tk::qt {

// PNG files through Qt's image writer.
class QtPngEncoder : public PngEncoder {
 public:
  std::string Encode(const Bitmap& picture) override;
};

}  // namespace tk::qt
