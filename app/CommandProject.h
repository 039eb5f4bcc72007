#pragma once
// A project as the commands of the command line hold it: the model and the view
// settings of its file, with no window. It is read by the reading that the window's
// "Открыть..." uses, drawn and written through the same table of formats, and what
// goes wrong is said as the window would show it, on standard error as
// "orvanta: CONTEXT: TEXT" (for example "Ошибка20: загрузка файла невозможна").
#include <functional>
#include <string>

#include "geometry/FileFormats.h"
#include "geometry/ImageView.h"
#include "model/Model.h"
#include "project/ProjectFile.h"

struct FileReport;

class CommandProject {
 public:
  // A new project, as "Создать" makes it.
  CommandProject();
  CommandProject(const CommandProject&) = delete;
  CommandProject& operator=(const CommandProject&) = delete;

  // Reads the project file (a relative path is taken from the current folder) as
  // "Открыть..." reads it. False when it cannot be opened: the reason ("Ошибка21: ...",
  // "Ошибка20: ...", the system's reading error) has been said, with the path as the
  // context.
  bool Open(const std::string& path);

  WireModel& Model() { return model_; }
  // How the picture is looked at: scale, pan, depth cue, stereo.
  ImageView& View() { return view_; }

  // Whether the project reads the file: the project file itself or the file of one
  // of its sub-projects. A command never writes to what it reads.
  bool Reads(const std::string& path) const;

  // Fits the view to the model with its sub-projects, as "Показать всё" does. False
  // when a number in an item is no whole number (said); a view setting that is
  // refused leaves the view as it is, for the drawing to say.
  bool FitView(const std::string& context);

  // Writes the picture or the model through the table of formats as the window's
  // exports write it, in every editing mode. False when nothing was written: the
  // reason has been said, that of the drawing with `context`. A sub-project that
  // cannot be drawn is said too ("Ошибка19: ...") and the file is made without it.
  bool Export(FileFormat format, const std::string& path, const std::string& context);

  // Writes the project file as "Сохранить как..." writes it. False when it failed;
  // the reason has been said.
  bool Save(const std::string& path);

  // Runs a part of a command as the window runs a user's action: false when it met a
  // number in an item that is no whole number, whose message has been said.
  static bool Run(const std::function<void()>& action, const std::string& context);

  // Says a message on standard error; an empty context is left out.
  static void Say(const std::string& context, const std::string& text);
  // Says what a file command reports about `file`: after its name unless the text
  // names it itself.
  static void SayReport(const FileReport& report, const std::string& file);

 private:
  ExportSource Source(std::string& status);

  std::string path_;  // whole, as the open dialog gives it; empty for a new project
  ProjectData settings_;  // the file's texts but its lists, which are the model's
  WireModel model_;
  ImageView view_;
};
