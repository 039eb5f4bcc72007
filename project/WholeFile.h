#pragma once
#include <span>
#include <string>
#include <string_view>

// Files written whole or not at all, the one way every file of the program is
// written. The content goes to a temporary file in the target's folder, unnamed
// where the system has such files (O_TMPFILE), so that a program killed while it
// writes leaves nothing behind. Every write, the flush to the disk and the close are
// checked; only then does the file take its name, replacing the old file in one
// rename. A failure (a full disk, no permission, a failed flush, a size limit) keeps
// the old file as it was and tells the system's reason.
//
// Where the file needs a name before the rename, it is ".orvanta-PID-XXXXXXXX.part"
// in the target's folder. Such files older than the running program, whose writer
// is no longer running, are removed the next time the program writes into that
// folder.
//
// Paths are the system's bytes, as the command line and the file dialogs give them.

struct FileWriteResult {
  bool ok = true;
  std::string path;    // the file that failed
  std::string reason;  // the system's reason
};

// One file being written. Write it, Finish it, then place it.
class WholeFileWriter {
 public:
  // Starts the file that is to take `path`. A target that is a link to a file is
  // written where the link points, so that the link stays.
  explicit WholeFileWriter(std::string path);
  // A file that was not placed is given up: nothing of it stays.
  ~WholeFileWriter();
  WholeFileWriter(const WholeFileWriter&) = delete;
  WholeFileWriter& operator=(const WholeFileWriter&) = delete;

  // Each false once anything has failed; Result() says what.
  bool Write(std::string_view bytes);
  // Everything written reaches the disk.
  bool Finish();
  // The finished file takes the target's name, replacing the file there.
  bool Replace();
  // The finished file takes `name`, in the target's folder, only when no file has
  // that name: Taken leaves it unplaced, for another name.
  enum class Placing { Placed, Taken, Failed };
  Placing PlaceAsNew(const std::string& name);

  FileWriteResult Result() const;

 private:
  bool Fail(int error);
  // Names the unnamed file in the folder, or keeps the name it has.
  bool Name();
  void Discard();

  std::string path_;    // as given, for the messages
  std::string target_;  // the file's name in its folder
  int folder_ = -1;
  int fd_ = -1;
  std::string tempName_;  // the temporary file's name in the folder, once it has one
  bool finished_ = false;
  bool placed_ = false;
  int error_ = 0;
};

struct FileContent {
  std::string path;
  std::string_view bytes;
};

// Writes every file and brings them all to the disk before any takes its place;
// then they replace the old files in the order given. A failure before the first
// replacement keeps every old file.
FileWriteResult WriteWholeFiles(std::span<const FileContent> files);
FileWriteResult WriteWholeFile(const std::string& path, std::string_view bytes);

// A write beyond the process's file size limit fails with its error, as a full disk
// does, instead of ending the program by its signal.
void FailWritesAtTheFileSizeLimit();

// Whether the file name ends in the extension (".png"), in any letter case of ASCII.
bool HasExtension(std::string_view path, std::string_view extension);
