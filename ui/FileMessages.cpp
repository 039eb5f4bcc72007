/*
 * Turns the outcomes of exports, project reads and OBJ reads into the words shown to the user and
 * the place where they appear. Each outcome passes through a switch on its status, and an empty
 * optional means there is nothing to say. A refused OBJ file takes one more step, in which its
 * problem is put into a sentence. No state is kept between calls.
 */
#include "ui/FileMessages.h"

#include "model/Model.h"
#include "project/SubProjectFile.h"

namespace {

FileReport Report(FileReport::Place place, std::string text, bool namesFile = false) {
  return {place, std::move(text), namesFile};
}

}  // namespace

std::string ObjProblemMessage(const ObjProblem& problem) {
  std::string message = "Импорт из OBJ невозможен: ";
  // Returns before the line number is added, since the size concerns the whole file.
  if (problem.error == ObjError::TooLarge) return message + "файл больше 256 МиБ.";
  if (problem.line > 0) message += "строка " + std::to_string(problem.line) + ": ";
  switch (problem.error) {
    case ObjError::BadNumber:
      return message + "неверная запись числа \"" + problem.token + "\".";
    case ObjError::BadVertex:
      return message + "у вершины должно быть три координаты (и, возможно, w или цвет r g b).";
    case ObjError::BadIndex:
      return message + "номер вершины \"" + problem.token + "\" равен нулю или не указывает на прочитанную вершину.";
    case ObjError::TooManyPoints:
      return message + kTooManyPoints + ".";
    case ObjError::TooManyLines:
      return message + kTooManyLines + ".";
    case ObjError::OutOfRange:
      return message + "координата, умноженная на масштаб, выходит за пределы целых чисел.";
    // TooLarge has already returned above, and None adds no reason, so the text ends after the
    // prefix.
    case ObjError::None:
    case ObjError::TooLarge:
      break;
  }
  return message;
}

std::optional<FileReport> ExportReport(const ExportOutcome& outcome) {
  switch (outcome.status) {
    case ExportOutcome::Status::Written:
    case ExportOutcome::Status::NotDrawn:
      return std::nullopt;
    case ExportOutcome::Status::CannotEncode:
      return Report(FileReport::Place::MessageBox, kCannotEncodePng);
    case ExportOutcome::Status::CannotWrite:
      // The text already holds the path, so true keeps the command line from naming the file
      // twice.
      return Report(FileReport::Place::MessageBox,
                    CannotSaveMessage(outcome.written.path, outcome.written.reason), true);
  }
  return std::nullopt;
}

// LoadProject replaces the open project only when this returns nothing, so a new failure status
// without a case here would pass for success.
std::optional<FileReport> ProjectReadReport(const ProjectReadResult& read, const std::string& path) {
  switch (read.status) {
    case ProjectReadStatus::Ok:
      return std::nullopt;
    case ProjectReadStatus::Missing:
      return Report(FileReport::Place::StatusLine, kFileMissing);
    case ProjectReadStatus::CannotRead:
      return Report(FileReport::Place::MessageBox, CannotReadMessage(path, read.reason), true);
    case ProjectReadStatus::NotAProject:
    case ProjectReadStatus::Damaged:
      return Report(FileReport::Place::StatusLine, kProjectFileRefused);
  }
  return std::nullopt;
}

std::optional<FileReport> ObjReadReport(const ObjReadResult& read, const std::string& path) {
  switch (read.status) {
    case ObjReadResult::Status::Ok:
      return std::nullopt;
    case ObjReadResult::Status::Missing:
      return Report(FileReport::Place::StatusLine, kFileMissing);
    case ObjReadResult::Status::NotAFile:
      return Report(FileReport::Place::StatusLine, kProjectFileRefused);
    case ObjReadResult::Status::Failed:
      return Report(FileReport::Place::MessageBox, CannotReadMessage(path, read.reason), true);
    case ObjReadResult::Status::Refused:
      return Report(FileReport::Place::MessageBox, ObjProblemMessage(read.problem));
  }
  return std::nullopt;
}
