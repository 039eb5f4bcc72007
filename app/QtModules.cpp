/*
 * Runs the window and installs the text drawing through entries that may be null: then RunWindow
 * returns 1 and parts_ stays null.
 */
#include "app/QtModules.h"

#include "toolkit/Bitmap.h"
#include "toolkit/PngEncoder.h"

int RunWindow(int& argc, char* argv[], const std::string& file) {
  const RunWindowFunction run = FindRunWindow();
  if (!run) return 1;
  return run(&argc, argv, file.c_str());
}

QtTextDrawing::QtTextDrawing() {
  const TextDrawingEntries entries = FindTextDrawing();
  if (!entries.start || !entries.end) return;
  parts_ = entries.start();
  if (!parts_) return;
  tk::SetFontEngine(parts_->fonts);
  tk::SetPngEncoder(parts_->png);
}

QtTextDrawing::~QtTextDrawing() {
  if (!parts_) return;
  // Uninstalled first, since the end entry frees the objects behind both pointers.
  tk::SetPngEncoder(nullptr);
  tk::SetFontEngine(nullptr);
  FindTextDrawing().end(parts_);
}
