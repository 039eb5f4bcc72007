#pragma once
// The messages of the file commands that the window and the command line share, and
// the one reading of each outcome of an export or a read into what is said.
#include <optional>
#include <string>

#include "geometry/FileFormats.h"
#include "project/ObjReader.h"
#include "project/ProjectFile.h"

inline constexpr const char* kFileMissing = "Ошибка21: указанный файл несуществует";

inline std::string CannotSaveMessage(const std::string& path, const std::string& reason) {
  return "Не удалось сохранить файл " + path + ": " + reason;
}

inline std::string CannotReadMessage(const std::string& path, const std::string& reason) {
  return "Не удалось прочитать файл " + path + ": " + reason;
}

inline std::string ReplaceQuestion(const std::string& fileName) {
  return "Файл «" + fileName + "» уже существует. Заменить его?";
}

inline constexpr const char* kCharactersReplaced =
    "Некоторые символы не входят в кодировку Windows-1251 и сохранены в файле как \"?\".";

inline constexpr const char* kCannotEncodePng = "Не удалось составить изображение PNG";

// The message box text for an OBJ file that is refused.
std::string ObjProblemMessage(const ObjProblem& problem);

// What is said of a file that could not be read or written. The window shows it on
// the status line or in a message box; the command line says it on standard error,
// after the file's name unless the text names the file itself.
struct FileReport {
  enum class Place { StatusLine, MessageBox };
  Place place = Place::MessageBox;
  std::string text;
  bool namesFile = false;
};

// Nothing for a file written, and for a drawing that said itself why it drew nothing.
std::optional<FileReport> ExportReport(const ExportOutcome& outcome);
// Nothing for a project file that was read.
std::optional<FileReport> ProjectReadReport(const ProjectReadResult& read, const std::string& path);
// Nothing for an OBJ file that was read.
std::optional<FileReport> ObjReadReport(const ObjReadResult& read, const std::string& path);
