#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

// The texts a project file is written from, where they are: views into a
// ProjectData or into the window's controls and lists, copied nowhere.
struct ProjectTexts {
  ProjectTexts() = default;
  ProjectTexts(const ProjectData& data);  // NOLINT: a project's data is written as it is

  std::string_view pointProcedure, lineProcedure, distance, angleX, angleY, angleZ;
  std::span<const std::string> points, lines;
  bool perspective = true;
  std::string_view axisLinesCaption, modeCaption;
  bool compilative = false;
  std::span<const std::string> groups;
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
