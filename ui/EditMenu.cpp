// The Edit menu of the main window: the model's changes taken back and done again,
// and the saved state they may return to.
#include "ui/BaseM.h"

void TForm1::N81Click() {
  if (!ProjectOpen || !History.CanUndo()) return;
  History.Undo();
  HistoryMoved(kActionUndone);
}

void TForm1::N82Click() {
  if (!ProjectOpen || !History.CanRedo()) return;
  History.Redo();
  HistoryMoved(kActionRedone);
}

void TForm1::HistoryMoved(const char* message) {
  for (tk::ListBox* list : {&ListBox1, &ListBox2, &ListBox3}) list->SetItemIndex(-1);
  Selection.Clear();
  if (History.AtClean() && CurrentView() == savedView_) {
    ProjectSaved = true;
    N4->SetEnabled(false);
  } else {
    MarkChanged();
  }
  UpdateHistoryItems();
  if (IsInterpretative()) RebuildObject();
  SetStatusText(message);
}

void TForm1::UpdateHistoryItems() {
  N81->SetEnabled(ProjectOpen && History.CanUndo());
  N82->SetEnabled(ProjectOpen && History.CanRedo());
}

TForm1::ViewState TForm1::CurrentView() const {
  return {.distance = Edit4.Text(),
          .angleX = Edit5.Text(),
          .angleY = Edit6.Text(),
          .angleZ = Edit7.Text(),
          .axisLinesCaption = BitBtn1.Caption(),
          .modeCaption = BitBtn2.Caption(),
          .perspective = CheckBox1.Checked(),
          .compilative = BitBtn3.Enabled()};
}

void TForm1::MarkSavedState() {
  History.MarkClean();
  savedView_ = CurrentView();
}

// Whatever a handler changed in the model, before a handler it runs begins and when
// it ends, is one step.
void TForm1::HandlerStarting() {
  History.EndAction();
  UpdateHistoryItems();
  UpdateSelectionItems();
}

void TForm1::HandlerEnded() {
  History.EndAction();
  UpdateHistoryItems();
  UpdateSelectionItems();
  if (children_.measurements) children_.measurements->ActionEnded(ProjectOpen);
}
