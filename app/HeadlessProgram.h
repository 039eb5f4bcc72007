#pragma once
// The whole program without a display, for the commands of the command line. Its
// windows live on the headless host; texts are drawn by Qt's fonts on Qt's offscreen
// platform and PNG files made by the libpng encoder, so that a picture comes out
// exactly as the window draws it. Everything runs as in the window: a project is
// opened as "Открыть..." opens it, a drawing is the window's drawing.
//
// What goes wrong is said on standard error as "orvanta: CONTEXT: TEXT", the text
// being the program's own message (for example "Ошибка20: загрузка файла невозможна").
#include <functional>
#include <memory>
#include <string>

#include "geometry/FileFormats.h"

class TForm1;
struct FileReport;
namespace tk {
class HeadlessHost;
}

class HeadlessProgram {
 public:
  // Makes Qt's offscreen application when there is no Qt application yet.
  HeadlessProgram();
  ~HeadlessProgram();
  HeadlessProgram(const HeadlessProgram&) = delete;
  HeadlessProgram& operator=(const HeadlessProgram&) = delete;

  TForm1& MainForm();
  tk::HeadlessHost& Host();

  // Opens the project file (a relative path is taken from the current folder) as
  // "Открыть..." would. False when no project is open afterwards: the reason
  // ("Ошибка21: ...", "Ошибка20: ...", the system's reading error) has been said,
  // with the path as the context.
  bool Open(const std::string& path);

  // Whether the open project reads the file: the project file itself or the file of
  // one of its sub-projects. A command never writes to what it reads.
  bool Reads(const std::string& path);

  // Runs an action as the window runs a user's action (through the event dispatch).
  // False when it ended with an error message box (a broken number in an item, a
  // failed save): its text has been said.
  bool Run(const std::function<void()>& action, const std::string& context);

  // Writes the picture or the model of the open project through the table of formats
  // as the window's exports write it (TForm1::PictureSource), in every editing mode.
  // False when nothing was written: the reason has been said, that of the drawing
  // with `context`. A sub-project that cannot be drawn is said too ("Ошибка19: ...")
  // and the file is made without it.
  bool Export(FileFormat format, const std::string& path, const std::string& context);

  // Says a message on standard error; an empty context is left out.
  static void Say(const std::string& context, const std::string& text);
  // Says what a file command reports about `file`: after its name unless the text
  // names it itself.
  static void SayReport(const FileReport& report, const std::string& file);
  // Says what the status line shows, if anything, and clears it.
  void SayStatus(const std::string& context);
  // Says the text of every message box shown since the last call; false when there was one.
  bool SayMessages(const std::string& context);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};
