/*
 * Holds one project for a command: its settings, its model and the way it is looked at. Open fills
 * all three, and Reads then compares a path with the files they came from. FitView and Export both
 * work on what Source builds, so a fitted view is the one that gets drawn. Save joins the settings
 * with the model's lists again. Failures are said on standard error and returned as false, which
 * leaves the caller only the exit status to choose.
 */
#include "app/CommandProject.h"

#include <filesystem>
#include <iostream>

#include "app/CommandArgs.h"
#include "base/ConvertError.h"
#include "project/GroupEntry.h"
#include "ui/BaseM.h"
#include "ui/FileMessages.h"

// Sets the texts that a drawing needs, since no file has supplied them; Open later replaces the
// settings as a whole.
CommandProject::CommandProject() {
  settings_.distance = kStartView.distance;
  settings_.angleX = kStartView.angleX;
  settings_.angleY = kStartView.angleY;
  settings_.angleZ = kStartView.angleZ;
  settings_.perspective = kStartView.perspective;
  settings_.axisLinesCaption = kStartView.axisLinesCaption;
  settings_.modeCaption = kStartView.modeCaption;
  settings_.compilative = kStartView.compilative;
}

void CommandProject::Say(const std::string& context, const std::string& text) {
  std::cerr << "orvanta: ";
  if (!context.empty()) std::cerr << context << ": ";
  std::cerr << text << "\n";
}

void CommandProject::SayReport(const FileReport& report, const std::string& file) {
  Say(report.namesFile ? std::string() : file, report.text);
}

// Catches ConvertError alone; other exceptions pass through. Whatever the action changed before it
// threw stays changed.
bool CommandProject::Run(const std::function<void()>& action, const std::string& context) {
  try {
    action();
  } catch (const ConvertError& error) {
    Say(context, error.what());
    return false;
  }
  return true;
}

bool CommandProject::Open(const std::string& path) {
  // The open dialog gives whole paths, and so the project's name comes from one.
  std::error_code error;
  // If no whole path can be made, the path is used as given. Messages keep the form the user
  // typed.
  const std::filesystem::path whole = std::filesystem::absolute(path, error);
  const std::string opened = error ? path : whole.string();
  ProjectItems items;
  // Everything is read into locals first, so a refused file leaves the project held so far
  // untouched.
  ProjectReadResult read = ReadProjectFile(opened, items);
  if (const std::optional<FileReport> report = ProjectReadReport(read, opened)) {
    Say(path, report->text);
    return false;
  }
  path_ = opened;
  ProjectData& data = read.data;
  model_.Clear();
  // The groups are handed over before the rest of the data moves into settings_; the other way
  // round they could already be moved from.
  FillModel(model_, std::move(items), std::move(data.groups));
  settings_ = std::move(data);
  // A view fitted to an earlier project must not carry over to this one.
  view_ = {};
  return true;
}

bool CommandProject::Reads(const std::string& path) const {
  if (!path_.empty() && SameFile(path, path_)) return true;
  for (const std::string& text : model_.GroupList.Items()) {
    // An entry that does not parse names no file and is passed over.
    const std::optional<TFLType> entry = ParseGroupEntry(text);
    if (entry && SameFile(path, entry->FileName)) return true;
  }
  return false;
}

// The window's picture source: its image input without a selection or a preview.
ExportSource CommandProject::Source(std::string& status) {
  // The source points into model_ and keeps a reference to status, so it must not outlive either.
  // Both callers use it up within their own call.
  ExportSource source;
  ObjectImageInput& input = source.input;
  input.projectOpen = true;
  input.perspective = settings_.perspective;
  input.distance = settings_.distance;
  input.angleX = settings_.angleX;
  input.angleY = settings_.angleY;
  input.angleZ = settings_.angleZ;
  input.axisLines = settings_.axisLinesCaption == kAxisLinesOn;
  // -1 stands for no selection, as 0 would be the first item.
  input.selectedPoint = -1;
  input.selectedLine = -1;
  input.points = &model_.PointList;
  input.lines = &model_.LineList;
  input.groups = &model_.GroupList;
  input.keptPoints = &model_.keptPoints;
  input.keptLines = &model_.keptLines;
  input.view = view_;
  // FitView and Export both take this size from here; a view fitted to one size would not suit a
  // picture of another.
  source.width = kPictureSide;
  source.height = kPictureSide;
  source.name = path_.empty() ? kNonameFile : std::filesystem::path(path_).filename().string();
  // The status line shows the last of the texts.
  source.setStatus = [&status](const std::string& text) { status = text; };
  return source;
}

// There are three ways out: a bad number gives false, a refused setting gives true with the view
// unchanged, and otherwise the view is replaced. The status collected here is not said.
bool CommandProject::FitView(const std::string& context) {
  std::string status;
  const ExportSource source = Source(status);
  std::optional<ImageView::Box> drawn;
  bool fitted = false;
  if (!Run([&] {
        ObjectImageBuilder builder;
        fitted = builder.FindDrawnBox(source.input, source.width, source.height, drawn, source.setStatus);
      },
           context))
    return false;
  if (fitted) view_ = view_.Fitted(drawn, source.width, source.height);
  return true;
}

bool CommandProject::Export(FileFormat format, const std::string& path, const std::string& context) {
  std::string status;
  ExportOutcome outcome;
  const bool whole = Run([&] { outcome = WriteExport(format, Source(status), path); }, context);
  // Said before the result is looked at, because a drawing that was cut short may already have set
  // a status.
  if (!status.empty()) Say(context, status);
  if (!whole) return false;
  if (const std::optional<FileReport> report = ExportReport(outcome)) SayReport(*report, path);
  // Success rests on the status, not on whether there was something to report.
  return outcome.status == ExportOutcome::Status::Written;
}

bool CommandProject::Save(const std::string& path) {
  // Starts from the settings and puts in the model's lists, which are the current ones; those in
  // settings_ are not kept up to date.
  ProjectTexts texts = settings_;
  texts.points = model_.PointList;
  texts.lines = model_.LineList;
  texts.groups = model_.GroupList;
  const ProjectWriteResult written = WriteProjectFile(path, texts);
  if (!written.ok) {
    Say({}, CannotSaveMessage(path, written.reason));
    return false;
  }
  // A write that had to replace characters counts as failed even though written.ok is true, and
  // path_ keeps the earlier name.
  if (written.replacedCharacters) {
    Say({}, kCharactersReplaced);
    return false;
  }
  path_ = path;
  return true;
}
