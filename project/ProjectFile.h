#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/ItemList.h"
#include "model/KeptNumbers.h"
#include "project/CodePage.h"

// The project file: one value per line in a fixed order, Windows-1251, CR LF.
// Reading takes a whole file apart and checks it completely before anything of
// the program is touched; writing replaces a file only once all of it is written.
// All texts here are UTF-8; the code page is converted at the file boundary.

inline constexpr const char* kProjectHeader = "Program Orvanta";
inline constexpr const char* kProjectFileFilter = "Текстовый файл (*.txt)|*.txt|Любой файл (*.*)|*.*";

// Everything a project file holds.
struct ProjectData {
  std::string pointProcedure;  // Edit1
  std::string lineProcedure;   // Edit2
  std::string distance;        // Edit4
  std::string angleX;          // Edit5
  std::string angleY;          // Edit6
  std::string angleZ;          // Edit7
  std::vector<std::string> points;  // an empty text for a deleted point
  std::vector<std::string> lines;   // an empty text for a deleted line
  bool perspective = true;
  std::string axisLinesCaption;  // BitBtn1
  std::string modeCaption;       // BitBtn2
  bool compilative = false;      // BitBtn3 enabled
  std::vector<std::string> groups;

  bool operator==(const ProjectData&) const = default;
};

// The items of one list as the writer takes them, where they are: strings, or the
// items of a list read as views.
class ItemTexts {
 public:
  ItemTexts() = default;
  ItemTexts(const std::vector<std::string>& strings) : strings_(strings) {}  // NOLINT: written as they are
  ItemTexts(const ItemList& list) : list_(&list) {}                        // NOLINT: written as they are

  std::size_t size() const { return list_ ? static_cast<std::size_t>(list_->Count()) : strings_.size(); }
  // Calls `visit` with the text of every item in order.
  template <class Visit>
  void ForEach(Visit visit) const {
    if (list_) {
      list_->ForEachText(visit);
      return;
    }
    for (const std::string& text : strings_) visit(std::string_view(text));
  }

 private:
  std::span<const std::string> strings_;
  const ItemList* list_ = nullptr;
};

// The texts a project file is written from, where they are: views into a
// ProjectData or into the window's controls and lists, copied nowhere.
struct ProjectTexts {
  ProjectTexts() = default;
  ProjectTexts(const ProjectData& data);  // NOLINT: a project's data is written as it is

  std::string_view pointProcedure, lineProcedure, distance, angleX, angleY, angleZ;
  ItemTexts points, lines;
  bool perspective = true;
  std::string_view axisLinesCaption, modeCaption;
  bool compilative = false;
  ItemTexts groups;
};

enum class ProjectReadStatus {
  Ok,
  Missing,      // no file of that name
  CannotRead,   // the system refused to open or read it; see `reason`
  NotAProject,  // not a regular file, or the first line is not the header
  Damaged,      // the header is right but the body is not a whole project
};

struct ProjectReadResult {
  ProjectReadStatus status = ProjectReadStatus::Ok;
  std::string reason;
  ProjectData data;
};

// Takes the bytes of a project file apart. Lines end at CR LF or at a bare LF.
// A body is whole when each count is a non-negative whole number, at most 20001
// for points and lines, and every line the counts announce is there.
ProjectReadResult ParseProject(std::string_view bytes);

ProjectReadResult ReadProjectFile(const std::string& path);

// The point and line items of a project file as Open takes them: the texts of each
// list in one block, and the numbers of every item, read in the pass that splits
// the lines.
struct ProjectItems {
  ItemBlock points, lines;
  std::vector<KeptPoint> pointNumbers;
  std::vector<KeptLine> lineNumbers;
};

// The same readings with the point and line items in `items` (filled when the
// status is Ok) and not in the result's data, whose lists of them stay empty.
ProjectReadResult ParseProject(std::string_view bytes, ProjectItems& items);
ProjectReadResult ReadProjectFile(const std::string& path, ProjectItems& items);

struct WireModel;
// Puts the lists of a project file into a cleared model, as Open takes them: the
// point and line items with the numbers read on the way, the numbers of the
// non-empty ones flagged as in use, and the sub-projects.
void FillModel(WireModel& model, ProjectItems items, std::vector<std::string> groups);

struct ProjectBytes {
  std::string bytes;
  // Some character had no place in Windows-1251 and was written as "?".
  bool replacedCharacters = false;
};

// The 14 + P + L + G lines of a project, each ended by CR LF.
ProjectBytes FormatProject(const ProjectTexts& project);

struct ProjectWriteResult {
  bool ok = true;
  std::string reason;  // the system's reason when the file could not be written
  bool replacedCharacters = false;
};

// Writes the project through a temporary file beside the target, which replaces
// the target only when everything was written: a failed save leaves the old file.
ProjectWriteResult WriteProjectFile(const std::string& path, const ProjectTexts& project);

// The folder the project file dialogs start in: "Save" under the current
// directory, or the current directory itself when there is no such folder.
std::string ProjectDialogFolder();
