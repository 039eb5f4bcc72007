// The picture and the model out of the main window: "Экспорт изображения..." writes
// the picture as PNG or SVG, "Экспорт в OBJ..." the model with its sub-projects as a
// Wavefront OBJ file.
#include <array>
#include <filesystem>
#include <string>

#include "geometry/ObjExport.h"
#include "project/ObjFile.h"
#include "project/ProjectFile.h"
#include "project/WholeFile.h"
#include "toolkit/Host.h"
#include "toolkit/PngEncoder.h"
#include "ui/BaseM.h"
#include "ui/FileMessages.h"

namespace {

constexpr const char* kPictureTitle = "Orvanta - Экспорт изображения...";
constexpr const char* kPictureFilter = "Изображение PNG (*.png)|*.png|Рисунок SVG (*.svg)|*.svg";
constexpr const char* kObjTitle = "Orvanta - Экспорт в OBJ...";
constexpr const char* kObjFilter = "Модель Wavefront OBJ (*.obj)|*.obj|Любой файл (*.*)|*.*";
// The extensions of kPictureFilter's entries, in their order.
constexpr std::array<const char*, 2> kPictureExtensions = {".png", ".svg"};

// The name the project's file has, with another extension.
std::string OfferedName(const TForm1& form, const char* extension) {
  return std::filesystem::path(form.ProjectFileName()).replace_extension(extension).string();
}

// The .mtl file written beside an OBJ file: the name's ".obj" replaced by ".mtl".
std::string MaterialLibraryPath(const std::string& objPath) {
  return objPath.substr(0, objPath.size() - (HasExtension(objPath, ".obj") ? 4 : 0)) + ".mtl";
}

bool SaveFailed(const FileWriteResult& written) {
  if (written.ok) return false;
  tk::ShowMessage(CannotSaveMessage(written.path, written.reason), tk::MessageIcon::Error);
  return true;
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
  SaveDialog2.Filter = kPictureFilter;
  SaveDialog2.InitialDir = ProjectFolder();
  const bool svg = SaveDialog2.FilterIndex == 2;
  SaveDialog2.FileName = OfferedName(*this, kPictureExtensions[svg ? 1 : 0]);
  SaveDialog2.Execute();
}

void TForm1::SaveDialog2CanClose(bool& canClose) {
  std::string path = SaveDialog2.FileName;
  // A name of neither kind gets the extension of the kind chosen in the dialog.
  if (!HasExtension(path, ".png") && !HasExtension(path, ".svg"))
    path += kPictureExtensions[SaveDialog2.FilterIndex == 2 ? 1 : 0];
  canClose = MayReplace({path});
  if (canClose) ExportPicture(path);
}

bool TForm1::ExportPicture(const std::string& path) {
  std::string bytes;
  if (HasExtension(path, ".svg")) {
    if (!DrawPictureSvg(bytes)) return false;
  } else {
    tk::Bitmap picture;
    if (!DrawPicture(picture)) return false;
    tk::PngEncoder* encoder = tk::CurrentPngEncoder();
    if (encoder) bytes = encoder->Encode(picture);
    if (bytes.empty()) {
      tk::ShowMessage(kCannotEncodePng, tk::MessageIcon::Error);
      return false;
    }
  }
  return !SaveFailed(WriteWholeFile(path, bytes));
}

void TForm1::N66Click() {
  if (!ProjectOpen) return;
  SaveDialog3.Title = kObjTitle;
  SaveDialog3.Filter = kObjFilter;
  SaveDialog3.InitialDir = ProjectFolder();
  SaveDialog3.FileName = OfferedName(*this, ".obj");
  SaveDialog3.Execute();
}

void TForm1::SaveDialog3CanClose(bool& canClose) {
  std::string path = SaveDialog3.FileName;
  if (!HasExtension(path, ".obj")) path += ".obj";
  // The materials beside the model are replaced too.
  canClose = MayReplace({path, MaterialLibraryPath(path)});
  if (canClose) ExportObj(path);
}

bool TForm1::ExportObj(const std::string& path) {
  const std::string library = MaterialLibraryPath(path);
  const std::vector<ObjObject> objects = ModelObjects(PointList, LineList, GroupList, ProjectFileName(),
                                                      [this](const std::string& text) { SetStatusText(text); });
  const std::string obj = FormatObj(objects, std::filesystem::path(library).filename().string());
  const std::string mtl = FormatMtl(objects);
  const std::array<FileContent, 2> files = {{{path, obj}, {library, mtl}}};
  return !SaveFailed(WriteWholeFiles(files));
}
