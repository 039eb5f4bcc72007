/*
 * Turns the bytes of a project file into the points and segments of a drawing and keeps such
 * readings between drawings. ReadSubProject loads a file and hands its bytes to ParseSubProject,
 * which walks the lines in file order with one LineReader. KeptSubProjects::Read does the same
 * through a shared buffer, but first compares the file's stamp and reads the contents only when no
 * settled reading matches it. The marks Read leaves on its entries decide what ForgetUnread drops,
 * so that call belongs after the last Read of a drawing.
 */
#include "project/SubProjectFile.h"

#include <time.h>

#include <algorithm>
#include <optional>

#include "model/Colors.h"
#include "model/ItemReader.h"
#include "model/Model.h"
#include "project/LineReader.h"
#include "project/ProjectFile.h"

namespace {

// The numbers are read before anything is assigned, so a refused item leaves `point` as it was.
bool ReadPoint(std::string_view item, SubProject::Point& point) {
  const std::optional<PointNumbers> numbers = TryReadPointNumbers(item);
  if (!numbers) return false;
  point.position = {static_cast<double>(numbers->x), static_cast<double>(numbers->y),
                    static_cast<double>(numbers->z)};
  point.color = ColorByName(numbers->color);
  point.exists = true;
  return true;
}

}  // namespace

const char* SubProjectMessage(SubProjectStatus status) {
  switch (status) {
    case SubProjectStatus::Ok:
      return nullptr;
    case SubProjectStatus::Missing:
      return kSubProjectMissing;
    case SubProjectStatus::NotAProject:
    case SubProjectStatus::Damaged:
    case SubProjectStatus::CannotRead:
      return kProjectFileRefused;
  }
  // Reached only by a value that is none of the enumerators; the switch has no default, so a
  // compiler can warn about a status added later.
  return kProjectFileRefused;
}

bool HasProjectHeader(std::string_view bytes) {
  const std::optional<std::string_view> header = LineReader(bytes).Next();
  return header && *header == kProjectHeader;
}

SubProjectStatus ParseSubProject(std::string_view bytes, SubProject& into) {
  into.points.clear();
  into.segments.clear();
  LineReader reader(bytes);
  const std::optional<std::string_view> header = reader.Next();
  if (!header || *header != kProjectHeader) return SubProjectStatus::NotAProject;
  // The procedure texts and the view settings of the sub-project play no part.
  if (!reader.Skip(6)) return SubProjectStatus::Damaged;

  const std::optional<int> pointCount = reader.ReadCount(kNumberCount);
  if (!pointCount) return SubProjectStatus::Damaged;
  into.points.resize(static_cast<std::size_t>(*pointCount));
  for (SubProject::Point& point : into.points) {
    const std::optional<std::string_view> item = reader.Next();
    if (!item) return SubProjectStatus::Damaged;
    point = {};
    // An empty line still takes its place in the list with `exists` false, so the point numbers in
    // the segments keep matching the indexes.
    if (!item->empty() && !ReadPoint(*item, point)) return SubProjectStatus::Damaged;
  }

  const std::optional<int> lineCount = reader.ReadCount(kNumberCount);
  if (!lineCount) return SubProjectStatus::Damaged;
  for (int i = 0; i < *lineCount; ++i) {
    const std::optional<std::string_view> item = reader.Next();
    if (!item) return SubProjectStatus::Damaged;
    if (item->empty()) continue;
    const std::optional<LineNumbers> line = TryReadLineNumbers(*item);
    if (!line) return SubProjectStatus::Damaged;
    // With 3 points the numbers 0 to 2 pass. This must come before the lookups in `into.points`
    // below, which check nothing.
    auto inSection = [pointCount](std::int32_t number) { return number >= 0 && number < *pointCount; };
    if (!inSection(line->p1) || !inSection(line->p2)) return SubProjectStatus::Damaged;
    // The program never writes such a segment; like one of the base object it is not drawn.
    if (!into.points[static_cast<std::size_t>(line->p1)].exists || !into.points[static_cast<std::size_t>(line->p2)].exists)
      continue;
    into.segments.push_back({line->p1, line->p2, ColorByName(line->color)});
  }
  return SubProjectStatus::Ok;
}

namespace {

SubProjectStatus StatusOf(FileReadStatus status) {
  switch (status) {
    case FileReadStatus::Ok:
      return SubProjectStatus::Ok;
    // A sub-project names a file; a folder or a pipe of that name is none.
    case FileReadStatus::Missing:
    case FileReadStatus::NotAFile:
      return SubProjectStatus::Missing;
    case FileReadStatus::NotAProject:
      return SubProjectStatus::NotAProject;
    case FileReadStatus::TooLarge:
      return SubProjectStatus::Damaged;
    case FileReadStatus::Failed:
      return SubProjectStatus::CannotRead;
  }
  return SubProjectStatus::CannotRead;
}

// Wall clock time, because Read compares it with the times of files; a steady clock counts from
// another origin.
std::int64_t NowInNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

}  // namespace

SubProjectStatus ReadSubProject(const std::string& path, SubProject& into) {
  // Cleared here too, since a failed read returns before ParseSubProject would do it.
  into.points.clear();
  into.segments.clear();
  const FileRead read = ReadProjectBytes(path, into.bytes);
  if (read.status != FileReadStatus::Ok) return StatusOf(read.status);
  return ParseSubProject(into.bytes, into);
}

// Each entry has its own allocation, so a pointer handed out in a Reading survives the growth of
// the list. A new entry is unsettled, which makes Read load the file.
KeptSubProjects::Kept& KeptSubProjects::KeptFor(const std::string& path) {
  for (const std::unique_ptr<Kept>& kept : kept_)
    if (kept->path == path) return *kept;
  kept_.push_back(std::make_unique<Kept>());
  kept_.back()->path = path;
  return *kept_.back();
}

KeptSubProjects::Reading KeptSubProjects::Read(const std::string& path) {
  const FileRead now = StampFile(path);
  // Returns before the entry is marked as asked for, so the kept reading of a vanished file can go
  // at the next ForgetUnread.
  if (now.status != FileReadStatus::Ok) return {StatusOf(now.status), nullptr};
  Kept& kept = KeptFor(path);
  kept.asked = true;
  // An unsettled reading is made again even under an equal stamp. With the default of two seconds,
  // a file changed one second before its reading is read again at the next call, while one changed
  // three seconds before is kept until its stamp differs.
  if (!kept.settled || kept.stamp != now.stamp) {
    // One counter serves all files, so no two readings share a serial; it starts at 1, and 0 is
    // left for answers without a reading.
    kept.serial = ++fileReads_;
    const FileRead read = ReadProjectBytes(path, bytes_);
    // The stamp that came with the bytes, not the earlier `now`: the file may have changed between
    // the two calls.
    kept.stamp = read.stamp;
    kept.status = read.status == FileReadStatus::Ok ? ParseSubProject(bytes_, kept.subProject) : StatusOf(read.status);
    // Nothing of a refusal the system gave is kept: it may pass by the next drawing.
    kept.settled = read.status != FileReadStatus::Failed &&
                   std::max(read.stamp.modified, read.stamp.changed) < NowInNanoseconds() - settleTime_.count();
  }
  // A settled refusal is kept like a good reading, so a damaged file is not parsed again until it
  // changes. Its half-filled points are not handed out.
  if (kept.status != SubProjectStatus::Ok) return {kept.status, nullptr, kept.serial};
  return {SubProjectStatus::Ok, &kept.subProject, kept.serial};
}

// Destroys the dropped sub-projects, so pointers to them from earlier Readings end here. The marks
// of the rest are reset to start the next round.
void KeptSubProjects::ForgetUnread() {
  std::erase_if(kept_, [](const std::unique_ptr<Kept>& kept) { return !kept->asked; });
  for (const std::unique_ptr<Kept>& kept : kept_) kept->asked = false;
}
