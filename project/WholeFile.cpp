/*
 * Writes a batch of files through temporaries in two passes and reads a regular file up to a byte
 * limit. Writing fills a temporary for each file first, and only then commits them in the order
 * given. Both directions clear errno before a system-backed call and hand its value to
 * SystemReason on failure, so a reported reason cannot be left over from earlier work.
 */
#include "project/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <cerrno>
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

std::string SystemReason(const QFileDevice& file, int error) {
  if (error != 0) return std::strerror(error);
  return file.errorString().toUtf8().toStdString();
}

FileWriteResult WriteWholeFiles(std::span<const FileContent> files) {
  FileWriteResult result;
  auto failed = [&result](const FileContent& content, const QFileDevice& file, int error) {
    result.ok = false;
    result.path = content.path;
    result.reason = SystemReason(file, error);
    return result;
  };

  // The temporary files of unfinished QSaveFiles go with them; the old files stay.
  std::vector<std::unique_ptr<QSaveFile>> written;
  for (const FileContent& content : files) {
    // The list holds pointers, so `file` stays valid and each QSaveFile stays put while the list
    // grows.
    auto& file = *written.emplace_back(std::make_unique<QSaveFile>(QString::fromUtf8(content.path)));
    // Never fall back to writing over the old file in place.
    file.setDirectWriteFallback(false);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return failed(content, file, errno);
    // Each write is checked here: Qt's buffered writing and commit() can report
    // success after a short write (a full disk, a file size limit).
    const char* next = content.bytes.data();
    qint64 left = static_cast<qint64>(content.bytes.size());
    while (left > 0) {
      errno = 0;
      const qint64 done = file.write(next, left);
      // Zero bytes written counts as failure too; otherwise `left` would never shrink and the loop
      // would not end.
      if (done <= 0) return failed(content, file, errno);
      next += done;
      left -= done;
    }
  }
  // `written` has one entry for each file in the same order, so index i names the right path on
  // failure.
  for (std::size_t i = 0; i < written.size(); ++i) {
    errno = 0;
    if (!written[i]->commit()) return failed(files[i], *written[i], errno);
  }
  return result;
}

FileWriteResult WriteWholeFile(const std::string& path, std::string_view bytes) {
  const FileContent content{path, bytes};
  return WriteWholeFiles(std::span(&content, 1));
}

FileReadResult ReadWholeFile(const std::string& path, std::int64_t limit) {
  FileReadResult result;
  const QString name = QString::fromUtf8(path);
  if (!QFileInfo(name).isFile()) {
    result.status = FileReadResult::Status::Missing;
    return result;
  }
  QFile file(name);
  auto failed = [&](int error) {
    result.status = FileReadResult::Status::Failed;
    result.bytes.clear();
    result.reason = SystemReason(file, error);
    return result;
  };
  errno = 0;
  if (!file.open(QIODevice::ReadOnly)) return failed(errno);
  if (file.size() > limit) {
    result.status = FileReadResult::Status::TooLarge;
    return result;
  }
  // Read to the end: the file may have grown since its size was asked.
  constexpr std::int64_t kChunk = 1 << 20;
  // A reported size of 0 leaves the buffer full at once, so the loop starts with the one-byte
  // probe.
  result.bytes.resize(static_cast<std::size_t>(file.size()));
  std::int64_t done = 0;
  while (true) {
    errno = 0;
    if (done == static_cast<std::int64_t>(result.bytes.size())) {
      // Full: one byte more tells whether the file goes on.
      char extra = 0;
      const qint64 got = file.read(&extra, 1);
      if (got < 0) return failed(errno);
      if (got == 0) break;
      // With a limit of 10 and 10 bytes read, an eleventh byte arriving here makes the file too
      // large.
      if (done >= limit) {
        result.bytes.clear();
        result.status = FileReadResult::Status::TooLarge;
        return result;
      }
      result.bytes.push_back(extra);
      ++done;
      // Here `done` is at most `limit`, so the cap never cuts off bytes already read.
      result.bytes.resize(static_cast<std::size_t>(std::min(done + kChunk, limit)));
      continue;
    }
    const qint64 got = file.read(result.bytes.data() + done, static_cast<qint64>(result.bytes.size()) - done);
    if (got < 0) return failed(errno);
    if (got == 0) break;
    done += got;
  }
  // Drops the unfilled tail left by the last enlargement, or by a file that ended before its
  // reported size.
  result.bytes.resize(static_cast<std::size_t>(done));
  return result;
}

bool HasExtension(std::string_view path, std::string_view extension) {
  // The path must be longer than the extension: "a.png" matches ".png", but ".png" alone does not.
  if (path.size() <= extension.size()) return false;
  auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  const std::string_view end = path.substr(path.size() - extension.size());
  for (std::size_t i = 0; i < extension.size(); ++i)
    if (fold(end[i]) != fold(extension[i])) return false;
  return true;
}
