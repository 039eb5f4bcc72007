#pragma once
// Reading a sub-project: the points and segments of a project file that a group
// entry names, read afresh at every drawing. The whole file is checked before
// anything of it is drawn.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Points.h"
#include "project/FileReading.h"

inline constexpr const char* kSubProjectMissing =
    "Ошибка19: путь к присоединённому файлу указан неверно. Продолжение построения объекта...";
inline constexpr const char* kProjectFileRefused = "Ошибка20: загрузка файла невозможна";

// What a sub-project file gives to the drawing. The buffers keep their storage from
// one reading to the next, so a warm reader allocates nothing.
struct SubProject {
  struct Point {
    TPoint3D position;
    std::uint32_t color = 0;
    bool exists = false;  // false for a deleted point (an empty line)
  };
  struct Segment {
    std::int32_t first = 0;
    std::int32_t second = 0;
    std::uint32_t color = 0;
  };
  // Index i is point number i.
  std::vector<Point> points;
  // The segments between two existing points, in the order of the file.
  std::vector<Segment> segments;
  // The file's bytes while they are read.
  std::string bytes;
};

enum class SubProjectStatus {
  Ok,
  Missing,      // no regular file of that name
  NotAProject,  // the first line is not exactly the header
  Damaged,      // the header is right but the body is not a whole project, or the file is too large
  CannotRead,   // the system refused to open or read it
};

// The status line text for a sub-project that cannot be drawn; nullptr for Ok.
const char* SubProjectMessage(SubProjectStatus status);

// Whether the first line of the bytes is exactly the header "Program Orvanta".
bool HasProjectHeader(std::string_view bytes);

// Takes the points and segments out of the bytes of a project file: line 1 must be
// the header; lines 2 to 7 are passed over; then the point count, the point items,
// the segment count and the segment items. Whatever follows is not read. The body
// is whole when each count is a whole number from 0 to 20001, every line the counts
// announce is there, every number in an item is a whole number and every segment
// names points of the point section. A segment that ends in a deleted point is not
// kept. Only Ok leaves `into` complete. Numbers and colour names are ASCII, which
// Windows-1251 keeps as it is, so the bytes are read without decoding them.
SubProjectStatus ParseSubProject(std::string_view bytes, SubProject& into);

// Reads the file at `path` (UTF-8) into `into.bytes` and parses it. The file is
// open only while it is read.
SubProjectStatus ReadSubProject(const std::string& path, SubProject& into);

// The sub-project files of the last drawings, kept from one drawing to the next: a
// file is read again only when its stamp (which file the name stands for, its size,
// its modification and change times) differs from that of the kept reading. A file
// changed twice within one tick of the system's clock keeps its times, so a reading
// made within `settleTime` of the file's last change is not kept: the file may still
// change unseen.
class KeptSubProjects {
 public:
  static constexpr std::chrono::nanoseconds kSettleTime = std::chrono::seconds(2);

  explicit KeptSubProjects(std::chrono::nanoseconds settleTime = kSettleTime) : settleTime_(settleTime) {}

  struct Reading {
    SubProjectStatus status = SubProjectStatus::Missing;
    const SubProject* subProject = nullptr;  // for Ok
    // Tells this reading from every other one: a file read again has a new serial.
    std::uint64_t serial = 0;
  };
  // The file at `path` as it is on disk now.
  Reading Read(const std::string& path);
  // Forgets the files not asked for since the last call, such as those of removed
  // group entries.
  void ForgetUnread();
  // How many times a file was read, kept readings not counted.
  std::uint64_t FileReads() const { return fileReads_; }

 private:
  struct Kept {
    std::string path;
    FileStamp stamp;
    bool settled = false;
    bool asked = false;
    std::uint64_t serial = 0;
    SubProjectStatus status = SubProjectStatus::Missing;
    SubProject subProject;
  };
  Kept& KeptFor(const std::string& path);

  std::chrono::nanoseconds settleTime_;
  // Few files: a list searched by name.
  std::vector<std::unique_ptr<Kept>> kept_;
  // The bytes of the file being read.
  std::string bytes_;
  std::uint64_t fileReads_ = 0;
};
