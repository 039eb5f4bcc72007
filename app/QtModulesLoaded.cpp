// The modules, loaded from the folder "modules" beside the program (where it stands
// installed, or in the build folder) when a command needs them first.
#include <dlfcn.h>

#include <filesystem>
#include <iostream>

#include "app/QtModules.h"

namespace {

// Loaded once and kept: Qt's libraries stay until the program ends.
void* Module(const char* name) {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::filesystem::path path = (error ? std::filesystem::path() : program.parent_path()) / "modules" / name;
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) std::cerr << "orvanta: " << dlerror() << "\n";
  return module;
}

template <typename Function>
Function Entry(void* module, const char* name) {
  if (!module) return nullptr;
  void* entry = dlsym(module, name);
  if (!entry) std::cerr << "orvanta: " << dlerror() << "\n";
  return reinterpret_cast<Function>(entry);
}

}  // namespace

TextDrawingEntries FindTextDrawing() {
  static void* const module = Module("liborvanta-text.so");
  static const TextDrawingEntries entries = {Entry<StartTextDrawingFunction>(module, "OrvantaStartTextDrawing"),
                                             Entry<EndTextDrawingFunction>(module, "OrvantaEndTextDrawing")};
  return entries;
}

RunWindowFunction FindRunWindow() {
  static void* const module = Module("liborvanta-window.so");
  return Entry<RunWindowFunction>(module, "OrvantaRunWindow");
}
