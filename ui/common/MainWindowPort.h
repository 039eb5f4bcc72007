#pragma once
// What the other windows may use of the main window. Each of them is handed the port
// when it is made and reaches the main window through it alone: the model, the
// rebuild of the image, the status line, the marking of a change, the editing mode,
// the preview, the image's place, the project's path and the few commands of the main
// window that a dialog ends in. None of them touches the main window's controls.
#include <array>
#include <string>

#include "geometry/Preview.h"
#include "model/Procedures.h"
#include "model/Selection.h"

// A window whose fields the image previews while it is open (the point and line
// dialogs, the constructors). The image builder reads the fields afresh at every
// rebuild, through the window's FillPreview.
class PreviewSource {
 public:
  virtual PreviewSourceKind PreviewKind() const = 0;
  virtual void FillPreview(PreviewInput& preview) const = 0;

 protected:
  ~PreviewSource() = default;
};

// The ProcedureHost part is what the interpreters need: the model, the procedure
// edits' texts, the status line, the mode and the rebuild.
class MainWindowPort : public ProcedureHost {
 public:
  // ProjectSaved false and "Сохранить" enabled, always together.
  virtual void MarkChanged() = 0;

  // The interpretative caption that the mode toggle writes, with a Latin "C", asks the
  // dialogs for one more rebuild after their work; this is that rebuild, where the
  // caption asks for it.
  virtual void RebuildAgainIfModeToggled() = 0;

  // The image draws the source's preview from now on; no rebuild yet.
  virtual void StartPreview(const PreviewSource& source) = 0;
  // The preview ends, and the image is rebuilt without it.
  virtual void EndPreview() = 0;

  // The screen column of the image's left edge: the dialogs stand against it.
  virtual int ImageLeftOnScreen() const = 0;

  // The file of the open project; empty when it has none yet (or no project is open).
  virtual std::string ProjectPath() const = 0;

  // The procedure edits' texts, set as typing sets them (which marks a change).
  virtual void SetPointProcedureText(const std::string& text) = 0;
  virtual void SetLineProcedureText(const std::string& text) = 0;

  // The points and segments selected in the picture, which the image marks.
  virtual ItemSelection& PictureSelection() = 0;

  // The point and the segment that the image marks (SelectedPoint, SelectedLine).
  virtual void SelectPoint(int number) = 0;
  virtual void SelectLine(int number) = 0;

  // Attaches the project file chosen for grouping, placed by the six texts X, Y, Z, A,
  // B, G (whole numbers as typed).
  virtual void GroupChosenProject(const std::array<std::string, 6>& values) = 0;
  // Detaches group entry `index`.
  virtual void UngroupProject(int index) = 0;
  // Closes the project, its changes given up.
  virtual void CloseProjectUnsaved() = 0;
};
