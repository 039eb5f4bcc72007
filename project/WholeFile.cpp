#include "project/WholeFile.h"

#include <QSaveFile>
#include <QString>
#include <cerrno>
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
      if (done <= 0) return failed(content, file, errno);
      next += done;
      left -= done;
    }
  }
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
