// The modules' entries linked into the program, as the tests have them.
#include "app/QtModules.h"

TextDrawingEntries FindTextDrawing() { return {OrvantaStartTextDrawing, OrvantaEndTextDrawing}; }

RunWindowFunction FindRunWindow() { return OrvantaRunWindow; }
