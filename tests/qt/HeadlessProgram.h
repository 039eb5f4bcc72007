#pragma once
// The whole program on the headless host with Qt's fonts, as the window on the
// screen has them: its windows driven by the tests, the texts drawn as in the window.
#include <filesystem>
#include <string>

#include "app/Program.h"
#include "toolkit/HeadlessHost.h"
#include "toolkit/qt/QtFontEngine.h"
#include "ui/BaseM.h"

class HeadlessProgram {
 public:
  HeadlessProgram() = default;
  HeadlessProgram(const HeadlessProgram&) = delete;
  HeadlessProgram& operator=(const HeadlessProgram&) = delete;

  TForm1& MainForm() { return program_.MainForm(); }
  tk::HeadlessHost& Host() { return host_; }

  // Opens the project file (a relative path is taken from the current folder) as
  // "Открыть..." would; false when no project is open afterwards.
  bool Open(const std::string& path) {
    std::error_code error;
    const std::filesystem::path whole = std::filesystem::absolute(path, error);
    tk::Dispatch([&] { MainForm().OpenGivenFile(error ? path : whole.string()); });
    return MainForm().ProjectOpen;
  }

 private:
  struct InstalledFonts {
    explicit InstalledFonts(tk::FontEngine* fonts) { tk::SetFontEngine(fonts); }
    ~InstalledFonts() { tk::SetFontEngine(nullptr); }
  };

  tk::HeadlessHost host_;
  tk::qt::QtFontEngine fonts_;
  InstalledFonts installed_{&fonts_};
  // Made once the fonts are in place: the windows measure their labels.
  Program program_;
};
