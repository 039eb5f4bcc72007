// The picture and the model out of the main window: "Экспорт изображения..." writes
// the picture as PNG or SVG, "Экспорт в OBJ..." the model with its sub-projects as a
// Wavefront OBJ file, each through the table of formats.
#include <filesystem>
#include <string>

#include "geometry/FileFormats.h"
#include "project/ProjectFile.h"
#include "project/WholeFile.h"
#include "toolkit/Host.h"
#include "ui/BaseM.h"
#include "ui/FileMessages.h"

namespace {

constexpr const char* kPictureTitle = "Orvanta - Экспорт изображения...";
constexpr const char* kObjTitle = "Orvanta - Экспорт в OBJ...";
// The picture's formats in the order of the dialog's filter.
constexpr FileFormat kPictureFormats[] = {FileFormat::Png, FileFormat::Svg};

FileFormat ChosenPictureFormat(const tk::FileDialog& dialog) {
  return kPictureFormats[dialog.FilterIndex == 2 ? 1 : 0];
}

// The name the project's file has, with the extension of the format.
std::string OfferedName(const TForm1& form, FileFormat format) {
  return std::filesystem::path(form.ProjectFileName()).replace_extension(InfoOf(format).extension).string();
}

}  // namespace

std::string TForm1::ProjectFileName() const {
  if (projectPath_.empty()) return kNonameFile;
  return std::filesystem::path(projectPath_).filename().string();
}

std::string TForm1::ProjectFolder() const {
  if (projectPath_.empty()) return ProjectDialogFolder();
  return std::filesystem::path(projectPath_).parent_path().string();
}

void TForm1::N65Click() {
  if (!ProjectOpen) return;
  SaveDialog2.Title = kPictureTitle;
  SaveDialog2.Filter = DialogFilter({FileFormat::Png, FileFormat::Svg}, false);
  SaveDialog2.InitialDir = ProjectFolder();
  SaveDialog2.FileName = OfferedName(*this, ChosenPictureFormat(SaveDialog2));
  SaveDialog2.Execute();
}

void TForm1::SaveDialog2CanClose(bool& canClose) {
  std::string path = SaveDialog2.FileName;
  // A name of neither kind gets the extension of the kind chosen in the dialog.
  std::optional<FileFormat> format = FormatOfName(path, {FileFormat::Png, FileFormat::Svg});
  if (!format) {
    format = ChosenPictureFormat(SaveDialog2);
    path += InfoOf(*format).extension;
  }
  canClose = MayReplace({path});
  if (canClose) Export(*format, path);
}

void TForm1::N66Click() {
  if (!ProjectOpen) return;
  SaveDialog3.Title = kObjTitle;
  SaveDialog3.Filter = DialogFilter({FileFormat::Obj}, true);
  SaveDialog3.InitialDir = ProjectFolder();
  SaveDialog3.FileName = OfferedName(*this, FileFormat::Obj);
  SaveDialog3.Execute();
}

void TForm1::SaveDialog3CanClose(bool& canClose) {
  std::string path = SaveDialog3.FileName;
  if (!FormatOfName(path, {FileFormat::Obj})) path += InfoOf(FileFormat::Obj).extension;
  // The materials beside the model are replaced too.
  canClose = MayReplace({path, MaterialLibraryPath(path)});
  if (canClose) Export(FileFormat::Obj, path);
}

ExportSource TForm1::PictureSource() {
  ExportSource source;
  source.input = ImageInput();
  // No point or segment counts as selected, and no preview is drawn.
  source.input.selectedPoint = -1;
  source.input.selectedLine = -1;
  source.width = Image1.Picture().Width();
  source.height = Image1.Picture().Height();
  source.name = ProjectFileName();
  source.setStatus = [this](const std::string& text) { SetStatusText(text); };
  return source;
}

bool TForm1::Export(FileFormat format, const std::string& path) {
  const ExportOutcome outcome = WriteExport(format, PictureSource(), path);
  if (const std::optional<FileReport> report = ExportReport(outcome)) ShowFileReport(*report);
  return outcome.status == ExportOutcome::Status::Written;
}

void TForm1::ShowFileReport(const FileReport& report) {
  if (report.place == FileReport::Place::StatusLine)
    SetStatusText(report.text);
  else
    tk::ShowMessage(report.text, tk::MessageIcon::Error);
}
