/*
 * Holds a plain pointer to the encoder in use, without owning it.
 */
#include "toolkit/PngEncoder.h"

namespace tk {

namespace {
PngEncoder* current = nullptr;
}  // namespace

PngEncoder* CurrentPngEncoder() { return current; }

void SetPngEncoder(PngEncoder* encoder) { current = encoder; }

}  // namespace tk
