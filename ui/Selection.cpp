// The picture's selection in the Edit menu: copying it to the clipboard as procedure
// text and pasting such text, selecting everything and nothing, transforming and
// deleting what is selected.
#include <string>
#include <utility>
#include <vector>

#include "model/CopyPaste.h"
#include "toolkit/Host.h"
#include "ui/BaseM.h"

namespace {

std::string Counted(const char* what, int points, int lines) {
  return std::string(what) + ": точек " + std::to_string(points) + ", отрезков " + std::to_string(lines);
}

}  // namespace

void TForm1::UpdateSelectionItems() {
  const bool selected = ProjectOpen && !Selection.Empty();
  for (tk::MenuItem* item : {N84, N85, N87}) item->SetEnabled(ProjectOpen);
  for (tk::MenuItem* item : {N83, N86, N88}) item->SetEnabled(selected);
}

// The status line first: a rebuild that fails says why over it.
void TForm1::SelectionChanged() {
  SetStatusText(SelectionCountText(Selection));
  RebuildObject();
}

void TForm1::N83Click() {
  if (!ProjectOpen || Selection.Empty()) return;
  const std::vector<int> points = PointsWithSegmentEnds(model, Selection);
  const std::vector<int> lines = Selection.Lines();
  tk::SetClipboardText(CopyText(model, points, lines));
  SetStatusText(Counted("Скопировано", static_cast<int>(points.size()), static_cast<int>(lines.size())));
}

// The pasted items go after the ends of the lists, as the constructors append theirs,
// and become the selection.
void TForm1::N84Click() {
  if (!ProjectOpen) return;
  PastedItems items;
  if (const std::optional<PasteRefusal> refusal =
          ReadPastedText(tk::ClipboardText(), PointList.Count(), LineList.Count(), items)) {
    tk::ShowMessage(refusal->Message(), tk::MessageIcon::Error);
    return;
  }
  const int points = static_cast<int>(items.points.size());
  const int lines = static_cast<int>(items.lines.size());
  const int firstPoint = items.firstPoint, firstLine = items.firstLine;
  AppendPasted(model, std::move(items));
  MarkChanged();
  Selection.Clear();
  for (int i = 0; i < points; ++i) Selection.SetPoint(firstPoint + i, true);
  for (int i = 0; i < lines; ++i) Selection.SetLine(firstLine + i, true);
  if (IsInterpretative()) RebuildObject();
  SetStatusText(Counted("Вставлено", points, lines));
}

void TForm1::N85Click() {
  if (!ProjectOpen) return;
  SelectEverything(Selection, model);
  SelectionChanged();
}

void TForm1::N86Click() {
  if (!ProjectOpen) return;
  Selection.Clear();
  SelectionChanged();
}

void TForm1::N87Click() {
  if (ProjectOpen && children_.transformation) children_.transformation->ShowModal();
}

void TForm1::N88Click() {
  if (!ProjectOpen || Selection.Empty()) return;
  const DeletedCounts deleted = DeleteSelected(model, Selection);
  MarkChanged();
  if (IsInterpretative()) RebuildObject();
  SetStatusText(Counted("Удалено", deleted.points, deleted.lines));
}

void TForm1::Image1KeyDown(int key) {
  if (key == tk::VK_ESCAPE && !Selection.Empty()) N86Click();
}
