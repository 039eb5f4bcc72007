#pragma once
// The parts of the program that need Qt's GUI libraries: the windows, and the fonts
// and the PNG writer of the pictures the commands draw. The program itself is linked
// to QtCore alone, and these parts stand in modules beside it that are loaded only
// when a command needs them, so that the commands that draw no text load neither
// Qt's GUI libraries nor the windows. (The tests link them in.)
#include <string>

namespace tk {
class FontEngine;
class PngEncoder;
}  // namespace tk

// Starts the window; `file`, when not empty, is opened as "Открыть..." would.
int RunWindow(int& argc, char* argv[], const std::string& file);

// What the text module gives: Qt's fonts and the PNG writer, on Qt's offscreen
// platform, with a Qt application made when there is none yet.
struct QtTextParts {
  tk::FontEngine* fonts = nullptr;
  tk::PngEncoder* png = nullptr;
};

// Qt's fonts and the PNG writer, installed while this lives, for a picture drawn with
// text as the window draws it. No window is made.
class QtTextDrawing {
 public:
  QtTextDrawing();
  ~QtTextDrawing();
  QtTextDrawing(const QtTextDrawing&) = delete;
  QtTextDrawing& operator=(const QtTextDrawing&) = delete;

  // False when they could not be had; the reason has been said.
  bool Ready() const { return parts_ != nullptr; }

 private:
  QtTextParts* parts_ = nullptr;
};

// The modules' entries, with C linkage so that the program finds them by name.
#define ORVANTA_MODULE_ENTRY extern "C" __attribute__((visibility("default")))
using StartTextDrawingFunction = QtTextParts* (*)();
using EndTextDrawingFunction = void (*)(QtTextParts*);
using RunWindowFunction = int (*)(int* argc, char** argv, const char* file);
ORVANTA_MODULE_ENTRY QtTextParts* OrvantaStartTextDrawing();
ORVANTA_MODULE_ENTRY void OrvantaEndTextDrawing(QtTextParts* parts);
ORVANTA_MODULE_ENTRY int OrvantaRunWindow(int* argc, char** argv, const char* file);

// Where the entries are: loaded from the modules beside the program, or linked in.
// Nothing when the module cannot be loaded; the reason has been said.
struct TextDrawingEntries {
  StartTextDrawingFunction start = nullptr;
  EndTextDrawingFunction end = nullptr;
};
TextDrawingEntries FindTextDrawing();
RunWindowFunction FindRunWindow();
