#include "toolkit/HeadlessHost.h"

namespace tk {

namespace {
FixedFontEngine standIn;
FontEngine* current = nullptr;
}  // namespace

FontEngine& Fonts() { return current ? *current : standIn; }

void SetFontEngine(FontEngine* engine) { current = engine; }

}  // namespace tk
