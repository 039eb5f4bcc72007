#pragma once
#include <string>

#include "toolkit/Bitmap.h"
#include "toolkit/Controls.h"

namespace tk {

// The font of the windows and their controls: "MS Sans Serif", 8 point.
Font WindowFont();

// Sets the label's caption and sizes the label to that text in the window font, as
// the host's font engine measures it; the label's place stays.
void SetAutoSizeCaption(Label& label, const std::string& caption);

}  // namespace tk
