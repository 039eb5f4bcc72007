// Grouping and ungrouping from the main window: attaching a project file as a
// placed sub-project, with its own sub-projects, and detaching one again.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/IntConv.h"
#include "project/FileReading.h"
#include "project/GroupEntry.h"
#include "project/ProjectFile.h"
#include "project/SubProjectFile.h"
#include "toolkit/Host.h"
#include "ui/BaseM.h"

namespace {

constexpr const char* kGroupTitle = "Orvanta - Группировать проект...";
constexpr const char* kGrouped = "Группировка проекта произошла успешно";
constexpr const char* kUngrouped = "Разгруппировка проекта произошла успешно";
constexpr const char* kNameNotStorable =
    "Путь к файлу содержит символ \"|\" или перевод строки и не может быть записан в список группировки.";

// "|" separates the fields of an entry and a line end ends it in the project file.
bool StorableInEntry(const std::string& path) { return path.find_first_of("|\r\n") == std::string::npos; }

// The group entries of a project file that is whole: its points and segments as a
// sub-project is drawn, the rest as a project is loaded, and every entry parsed.
std::optional<std::vector<TFLType>> ReadOwnEntries(const std::string& path) {
  std::string bytes;
  if (ReadProjectBytes(path, bytes).status != FileReadStatus::Ok) return std::nullopt;
  SubProject body;
  if (ParseSubProject(bytes, body) != SubProjectStatus::Ok) return std::nullopt;
  const ProjectReadResult project = ParseProject(bytes);
  if (project.status != ProjectReadStatus::Ok) return std::nullopt;
  std::vector<TFLType> entries;
  entries.reserve(project.data.groups.size());
  for (const std::string& text : project.data.groups) {
    std::optional<TFLType> entry = ParseGroupEntry(text);
    if (!entry) return std::nullopt;
    entries.push_back(std::move(*entry));
  }
  return entries;
}

// Whole-number sums wrap around in 32 bits.
std::int32_t WrappingSum(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace

void TForm1::BitBtn6Click() {
  if (!ProjectOpen) return;
  OpenDialog2.Title = kGroupTitle;
  OpenDialog2.Filter = kProjectFileFilter;
  OpenDialog2.InitialDir = ProjectDialogFolder();
  // The work happens in the close check.
  OpenDialog2.Execute();
}

// A missing file, one without the exact header or one too large to be a project is
// passed over in silence. The first line alone is read.
void TForm1::OpenDialog2CanClose(bool& canClose) {
  canClose = true;
  if (CheckProjectHeader(OpenDialog2.FileName).status != FileReadStatus::Ok) return;
  if (!StorableInEntry(OpenDialog2.FileName)) {
    tk::ShowMessage(kNameNotStorable, tk::MessageIcon::Error);
    return;
  }
  children_.groupPlacement->ShowModal();
}

void TForm1::GroupChosenProject(const std::array<std::string, 6>& values) {
  GroupProject(OpenDialog2.FileName, values);
}

void TForm1::GroupProject(const std::string& fileName, const std::array<std::string, 6>& values) {
  std::array<std::int32_t, 6> shift{};
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::optional<std::int32_t> value = TryStrToInt(values[i]);
    if (!value) return;
    shift[i] = *value;
  }
  // The file is checked whole before anything is added: a damaged one adds nothing.
  const std::optional<std::vector<TFLType>> ownEntries = ReadOwnEntries(fileName);
  if (!ownEntries) {
    SetStatusText(kProjectFileRefused);
    return;
  }

  GroupList.Append(GroupEntryText(fileName, values[0], values[1], values[2], values[3], values[4], values[5]));
  MarkChanged();
  // The sums are the whole composition: an entry's centre is not turned by the angles.
  for (TFLType entry : *ownEntries) {
    std::int32_t* fields[] = {&entry.X, &entry.Y, &entry.Z, &entry.A, &entry.B, &entry.G};
    for (std::size_t i = 0; i < shift.size(); ++i) *fields[i] = WrappingSum(*fields[i], shift[i]);
    GroupList.Append(GroupEntryText(entry));
  }
  RebuildObject();
  SetStatusText(kGrouped);
}

void TForm1::BitBtn7Click() {
  if (!ProjectOpen || GroupList.Count() == 0) return;
  children_.ungrouping->ShowModal();
}

void TForm1::UngroupProject(int index) {
  if (index < 0 || index >= GroupList.Count()) return;
  // Only this entry goes; entries once copied from its own group section stay.
  std::vector<std::string> entries = GroupList.Items();
  entries.erase(entries.begin() + index);
  GroupList.Assign(std::move(entries));
  // Marked before the drawing, which may end on a bad number of the base project.
  MarkChanged();
  RebuildObject();
  SetStatusText(kUngrouped);
}
