#pragma once
// The messages of the file commands that the window and the command line share.
#include <string>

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

inline constexpr const char* kCannotEncodePng = "Не удалось составить изображение PNG";
