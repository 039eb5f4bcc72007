#include "project/SubProjectFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "model/Colors.h"
#include "model/ItemReader.h"
#include "model/Model.h"
#include "project/LineReader.h"
#include "project/ProjectFile.h"

namespace {

// Closes the descriptor on every way out.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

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
    auto inSection = [pointCount](std::int32_t number) { return number >= 0 && number < *pointCount; };
    if (!inSection(line->p1) || !inSection(line->p2)) return SubProjectStatus::Damaged;
    // The program never writes such a segment; like one of the base object it is not drawn.
    if (!into.points[static_cast<std::size_t>(line->p1)].exists || !into.points[static_cast<std::size_t>(line->p2)].exists)
      continue;
    into.segments.push_back({line->p1, line->p2, ColorByName(line->color)});
  }
  return SubProjectStatus::Ok;
}

FileReadStatus ReadRegularFile(const std::string& path, std::string& into) {
  into.clear();
  // A name with a NUL in it would open the file its first part names.
  if (path.empty() || path.find('\0') != std::string::npos) return FileReadStatus::Missing;
  const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (file.Get() < 0) return errno == ENOENT || errno == ENOTDIR ? FileReadStatus::Missing : FileReadStatus::Failed;
  struct stat status {};
  if (fstat(file.Get(), &status) != 0) return FileReadStatus::Failed;
  if (!S_ISREG(status.st_mode)) return FileReadStatus::Missing;

  into.resize(static_cast<std::size_t>(status.st_size));
  std::size_t done = 0;
  while (done < into.size()) {
    const ssize_t got = read(file.Get(), into.data() + done, into.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return FileReadStatus::Failed;
    if (got == 0) break;  // the file became shorter while it was read
    done += static_cast<std::size_t>(got);
  }
  into.resize(done);
  return FileReadStatus::Ok;
}

SubProjectStatus ReadSubProject(const std::string& path, SubProject& into) {
  into.points.clear();
  into.segments.clear();
  switch (ReadRegularFile(path, into.bytes)) {
    case FileReadStatus::Ok:
      return ParseSubProject(into.bytes, into);
    case FileReadStatus::Missing:
      return SubProjectStatus::Missing;
    case FileReadStatus::Failed:
      return SubProjectStatus::CannotRead;
  }
  return SubProjectStatus::CannotRead;
}
