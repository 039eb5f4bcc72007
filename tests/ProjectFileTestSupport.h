#pragma once
// What the project file tests share: a fresh folder per test, file access in
// bytes, and the two-point example project as the program writes it.
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A new empty folder under the system's temporary folder, removed with its content.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "orvanta-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// The process's current folder is `folder` while the helper lives.
class CurrentFolder {
 public:
  explicit CurrentFolder(const std::filesystem::path& folder) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~CurrentFolder() { std::filesystem::current_path(previous_); }
  CurrentFolder(const CurrentFolder&) = delete;
  CurrentFolder& operator=(const CurrentFolder&) = delete;

 private:
  std::filesystem::path previous_;
};

// The file size limit of the process stands for a full disk: a write stops halfway.
// The limit's signal is ignored, as the program ignores it, unless the test leaves it
// to the program (Signal::Default: it would end a program that does not).
class FileSizeLimit {
 public:
  enum class Signal { Ignored, Default };
  explicit FileSizeLimit(rlim_t bytes, Signal signal = Signal::Ignored) {
    oldHandler_ = std::signal(SIGXFSZ, signal == Signal::Ignored ? SIG_IGN : SIG_DFL);
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
};

// The number of entries in a folder.
inline long EntryCount(const std::filesystem::path& folder) {
  return static_cast<long>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Two points, one line, no group entries, X angle 30, interpretative mode; the
// captions in Windows-1251.
inline constexpr std::string_view kExampleProjectBytes =
    "Program Orvanta\r\n"
    "newpoint(100,0,0,clwhite)\r\n"
    "newline(0,1,clred)\r\n"
    "1000\r\n"
    "30\r\n"
    "0\r\n"
    "0\r\n"
    "2\r\n"
    "0| X=0| Y=0| Z=0| COL=clwhite\r\n"
    "1| X=100| Y=0| Z=0| COL=clwhite\r\n"
    "1\r\n"
    "0| P1=0| P2=1| COL=clred\r\n"
    "true\r\n"
    // "Выключить осевые линии"
    "\xC2\xFB\xEA\xEB\xFE\xF7\xE8\xF2\xFC\x20\xEE\xF1\xE5\xE2\xFB\xE5\x20\xEB\xE8\xED\xE8\xE8\r\n"
    // "Создавать объект компилятивно", Cyrillic first letter
    "\xD1\xEE\xE7\xE4\xE0\xE2\xE0\xF2\xFC\x20\xEE\xE1\xFA\xE5\xEA\xF2\x20\xEA\xEE\xEC\xEF\xE8\xEB\xFF\xF2\xE8"
    "\xE2\xED\xEE\r\n"
    "false\r\n"
    "0\r\n";

// The bytes of a whole project file with these items, view settings at their start
// values, interpretative mode; lines ended by CR LF.
inline std::string ProjectFileBytes(const std::vector<std::string>& points, const std::vector<std::string>& lines,
                                    const std::vector<std::string>& groups = {}) {
  std::string text = "Program Orvanta\r\n\r\n\r\n1000\r\n0\r\n0\r\n0\r\n";
  auto section = [&text](const std::vector<std::string>& items) {
    text += std::to_string(items.size()) + "\r\n";
    for (const std::string& item : items) text += item + "\r\n";
  };
  section(points);
  section(lines);
  text += "true\r\naxis\r\nmode\r\nfalse\r\n";
  section(groups);
  return text;
}

// A project file of 8 TiB, far larger than memory, that takes no room on the disk:
// the header line of a small project, then a hole. Empty when the file system of
// the folder cannot hold so large a file.
inline std::string HugeSparseProject(const TempDir& dir, const std::string& name = "huge.txt") {
  constexpr off_t kEightTebibytes = off_t{8} << 40;
  const std::string path = dir.File(name);
  WriteBytes(path, ProjectFileBytes({"0| X=10| Y=0| Z=0| COL=clred"}, {}));
  if (truncate(path.c_str(), kEightTebibytes) != 0) return {};
  return path;
}
#define SKIP_WITHOUT_HUGE_FILES(path) \
  if ((path).empty()) GTEST_SKIP() << "the temporary folder's file system holds no file of 8 TiB"
