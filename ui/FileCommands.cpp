// The File menu of the main window: New, Open, Save, Save As and Close, and the
// moving of a project between the main window and its file.
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "project/ProjectFile.h"
#include "project/SubProjectFile.h"
#include "toolkit/Host.h"
#include "ui/BaseM.h"
#include "ui/FileMessages.h"

namespace {

constexpr const char* kOpenTitle = "Orvanta - Открыть...";
constexpr const char* kSaveAsTitle = "Orvanta - Сохранить как...";

void PrepareDialog(tk::FileDialog& dialog, const char* title) {
  dialog.Title = title;
  dialog.Filter = kProjectFileFilter;
  dialog.InitialDir = ProjectDialogFolder();
}

// The view settings and the captions every project starts from and every Close
// returns to. The edits' and the check box's handlers run as for typing.
void ResetViewSettings(TForm1& form) {
  form.Edit4.SetText(kStartView.distance);
  form.Edit5.SetText(kStartView.angleX);
  form.Edit6.SetText(kStartView.angleY);
  form.Edit7.SetText(kStartView.angleZ);
  form.CheckBox1.SetChecked(kStartView.perspective);
  form.BitBtn1.SetCaption(kStartView.axisLinesCaption);
  form.BitBtn2.SetCaption(kStartView.modeCaption);
  form.BitBtn3.SetEnabled(kStartView.compilative);
}

}  // namespace

void TForm1::N2Click() {
  ModelHistory::StartOver fresh(History);
  ShowPoints = true;
  ShowLines = true;
  BitBtn4.SetCaption(kPointsOn);
  BitBtn5.SetCaption(kLinesOn);
  SelectedPoint = 0;
  ResetPictureView();
  ProjectOpen = true;
  ClearImage();
  Edit1.SetText("");
  Edit2.SetText("");
  ResetViewSettings(*this);
  model.Clear();
  // Also disables "Сохранить" again after the handlers above marked changes.
  SetProjectControlsEnabled(true);
  SetProjectPath("");
  ProjectSaved = true;
  MarkSavedState();
  RebuildObject();
}

namespace {

// Whatever an opening brought, also a load whose drawing a bad number in an item
// ended, the project counts as unchanged afterwards.
struct CountsUnchangedAfterwards {
  TForm1& form;
  ~CountsUnchangedAfterwards() {
    form.ProjectSaved = true;
    form.N4->SetEnabled(false);
  }
};

}  // namespace

void TForm1::N3Click() {
  PrepareDialog(OpenDialog1, kOpenTitle);
  CountsUnchangedAfterwards unchanged{*this};
  OpenDialog1.Execute();
}

void TForm1::OpenGivenFile(const std::string& path) {
  CountsUnchangedAfterwards unchanged{*this};
  LoadProject(path);
}

void TForm1::OpenDialog1CanClose(bool& canClose) {
  canClose = true;
  LoadProject(OpenDialog1.FileName);
}

void TForm1::N4Click() {
  // The view settings can enable "Сохранить" with no project and no file behind it.
  if (!ProjectOpen) return;
  if (projectPath_.empty()) {
    N5Click();
    return;
  }
  SaveProject(projectPath_);
}

void TForm1::N5Click() {
  PrepareDialog(SaveDialog1, kSaveAsTitle);
  SaveDialog1.Execute();
}

void TForm1::SaveDialog1CanClose(bool& canClose) {
  std::string path = SaveDialog1.FileName;
  // A dot anywhere, in a folder name too, counts as an extension.
  if (path.find('.') == std::string::npos) path += ".txt";
  canClose = MayReplace({path});
  if (canClose) SaveProject(path);
}

bool TForm1::MayReplace(std::initializer_list<std::string> paths) {
  for (const std::string& path : paths) {
    // A folder of that name is no file to replace: writing there fails and says why.
    std::error_code error;
    if (!std::filesystem::exists(path, error) || std::filesystem::is_directory(path, error)) continue;
    return tk::AskYesNo(ReplaceQuestion(std::filesystem::path(path).filename().string()));
  }
  return true;
}

void TForm1::N6Click() {
  if (!ProjectSaved) {
    // Its "Да" closes the project unsaved.
    children_.closeQuestion->ShowModal();
    return;
  }
  ModelHistory::StartOver fresh(History);
  SelectedPoint = 0;
  ResetPictureView();
  ProjectOpen = false;
  Edit1.SetText("");
  Edit2.SetText("");
  ResetViewSettings(*this);
  model.Clear();
  SetProjectControlsEnabled(false);
  SetProjectPath("");
  ShowNoFileLoaded();
  // Close runs only on a saved project; resetting the controls is no change.
  ProjectSaved = true;
}

// Marked as saved, the project closes without asking again.
void TForm1::CloseProjectUnsaved() {
  ProjectSaved = true;
  N6Click();
}

void TForm1::SetProjectPath(std::string path) {
  projectPath_ = std::move(path);
  if (!ProjectOpen) {
    SetCaption(tk::kProgramName);
    return;
  }
  SetCaption(kCaptionPrefix + (projectPath_.empty() ? std::string(kNonameFile) : projectPath_));
}

void TForm1::SaveProject(const std::string& path) {
  // Written straight from the controls and the lists.
  ProjectTexts texts;
  texts.pointProcedure = Edit1.Text();
  texts.lineProcedure = Edit2.Text();
  texts.distance = Edit4.Text();
  texts.angleX = Edit5.Text();
  texts.angleY = Edit6.Text();
  texts.angleZ = Edit7.Text();
  texts.points = PointList;
  texts.lines = LineList;
  texts.perspective = CheckBox1.Checked();
  texts.axisLinesCaption = BitBtn1.Caption();
  texts.modeCaption = BitBtn2.Caption();
  texts.compilative = BitBtn3.Enabled();
  texts.groups = GroupList;

  ProjectWriteResult written = WriteProjectFile(path, texts);
  if (!written.ok) {
    // The old file, the caption and the unsaved state all stay.
    tk::ShowMessage(CannotSaveMessage(path, written.reason), tk::MessageIcon::Error);
    return;
  }
  SetProjectPath(path);
  ProjectSaved = true;
  N4->SetEnabled(false);
  MarkSavedState();
  if (written.replacedCharacters) tk::ShowMessage(kCharactersReplaced, tk::MessageIcon::Warning);
}

void TForm1::LoadProject(const std::string& path) {
  // The whole file is read and checked before anything changes.
  ProjectItems items;
  ProjectReadResult read = ReadProjectFile(path, items);
  if (const std::optional<FileReport> report = ProjectReadReport(read, path)) {
    ShowFileReport(*report);
    return;
  }
  ProjectData& data = read.data;

  ModelHistory::StartOver fresh(History);
  ResetPictureView();
  ProjectOpen = true;
  SetProjectPath(path);
  ProjectSaved = true;
  // Enabled at once, so that a drawing that fails below leaves an open project usable.
  SetProjectControlsEnabled(true);
  ClearImage();
  model.Clear();

  Edit1.SetText(data.pointProcedure);
  Edit2.SetText(data.lineProcedure);
  Edit4.SetText(data.distance);
  Edit5.SetText(data.angleX);
  Edit6.SetText(data.angleY);
  Edit7.SetText(data.angleZ);

  // Everything of the file is in place before the first rebuild that could meet a
  // bad number in an item (the check box's handler may rebuild), so a drawing that
  // fails loses nothing of the file.
  FillModel(model, std::move(items), std::move(data.groups));
  BitBtn1.SetCaption(data.axisLinesCaption);
  BitBtn2.SetCaption(data.modeCaption);
  BitBtn3.SetEnabled(data.compilative);
  ShowPoints = true;
  ShowLines = true;
  BitBtn4.SetCaption(kPointsOn);
  BitBtn5.SetCaption(kLinesOn);
  // The check box's handler draws what the rebuild at the end draws again.
  RebuildOnce([&] {
    CheckBox1.SetChecked(data.perspective);

    // Disables "Сохранить" again after the handlers above marked changes.
    SetProjectControlsEnabled(true);
    ProjectSaved = true;
    MarkSavedState();

    // In compilative mode the image stays empty until "Создать объект".
    if (IsInterpretative())
      RebuildObject();
    else
      ClearImage();
  });
}
