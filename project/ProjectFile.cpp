/*
 * Turns the bytes of a project file into a ProjectData and back, with Windows-1251 on the file
 * side and UTF-8 on the program side. Reading decodes the whole content first, then takes it apart
 * line by line and gives up at the first value that is absent or no valid count. Writing builds
 * the full text in memory, encodes it and hands it over in one piece. Parser and formatter share
 * no list of fields, so a change to the order of lines in one must be made in the other.
 */
#include "project/ProjectFile.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <bitset>
#include <cstdint>
#include <optional>

#include "model/IntConv.h"
#include "model/Model.h"
#include "project/LineReader.h"
#include "project/WholeFile.h"

namespace {

constexpr const char* kCodePage = "windows-1251";

// The characters above U+007F that Windows-1251 holds: the images of its upper 128 bytes.
const std::bitset<0x10000>& UpperCodePageCharacters() {
  // Built on the first call and kept for later ones; asking the decoder spares a hand-written list
  // of characters.
  static const std::bitset<0x10000> table = [] {
    QByteArray upper;
    // The counter is an int because an 8-bit one could not pass 0xFF, and the loop would never
    // end.
    for (int byte = 0x80; byte <= 0xFF; ++byte) upper.append(static_cast<char>(byte));
    QStringDecoder decoder(kCodePage);
    QString characters = decoder(upper);
    std::bitset<0x10000> result;
    for (QChar c : characters) result.set(c.unicode());
    return result;
  }();
  return table;
}

// Replaces each character that Windows-1251 cannot hold by "?"; a pair of
// surrogates is one character. Returns whether anything was replaced.
bool ReplaceForeignCharacters(QString& text) {
  const std::bitset<0x10000>& held = UpperCodePageCharacters();
  bool replaced = false;
  QString result;
  // For a, Ж, U+1F600, b (five UTF-16 units) the first two are held; at i = 2 the result becomes
  // "aЖ" plus "?", i skips the low surrogate, and b is appended: "aЖ?b". A surrogate without its
  // partner gives a "?" of its own.
  for (qsizetype i = 0; i < text.size(); ++i) {
    char16_t c = text[i].unicode();
    if (c < 0x80 || (!QChar::isSurrogate(c) && held.test(c))) {
      if (replaced) result.append(QChar(c));
      continue;
    }
    if (!replaced) {
      // Copying starts at the first foreign character, so a text without any is left as it is.
      result = text.left(i);
      replaced = true;
    }
    result.append(QChar(u'?'));
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
  }
  if (replaced) text = result;
  return replaced;
}

// `line` must hold no line break of its own: it would be read back as two lines and shift every
// value after it.
void AppendLine(std::string& out, std::string_view line) {
  out.append(line);
  out.append("\r\n");
}

// The count goes first, since the reader takes that many lines. An empty item still gets its line,
// which keeps the numbering: {"a", ""} becomes "2", "a" and an empty line.
void AppendItems(std::string& out, const std::vector<std::string>& items) {
  AppendLine(out, std::to_string(items.size()));
  for (const std::string& item : items) AppendLine(out, item);
}

std::string ToUtf8(const QString& text) { return text.toUtf8().toStdString(); }

ProjectReadResult Refused(ProjectReadStatus status) {
  ProjectReadResult result;
  result.status = status;
  return result;
}

}  // namespace

std::string DecodeWindows1251(std::string_view bytes) {
  QStringDecoder decoder(kCodePage);
  QString text = decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  return ToUtf8(text);
}

std::string EncodeWindows1251(std::string_view utf8, bool* replaced) {
  QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  // Must come before the encoding: only here is it noticed that a character is lost.
  bool anyReplaced = ReplaceForeignCharacters(text);
  if (replaced) *replaced = anyReplaced;
  QStringEncoder encoder(kCodePage);
  QByteArray bytes = encoder(text);
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

ProjectReadResult ParseProject(std::string_view bytes) {
  std::string text = DecodeWindows1251(bytes);
  LineReader reader(text);
  std::optional<std::string_view> header = reader.Next();
  if (!header || *header != kProjectHeader) return Refused(ProjectReadStatus::NotAProject);

  ProjectReadResult result;
  ProjectData& data = result.data;
  for (std::string* edit : {&data.pointProcedure, &data.lineProcedure, &data.distance, &data.angleX,
                            &data.angleY, &data.angleZ})
    if (!reader.Read(*edit)) return Refused(ProjectReadStatus::Damaged);

  std::optional<int> pointCount = reader.ReadCount(kNumberCount);
  if (!pointCount) return Refused(ProjectReadStatus::Damaged);
  // The count has already passed the limit of kNumberCount, which bounds this allocation.
  data.points.reserve(static_cast<std::size_t>(*pointCount));
  if (!reader.ReadItems(*pointCount, data.points)) return Refused(ProjectReadStatus::Damaged);

  std::optional<int> lineCount = reader.ReadCount(kNumberCount);
  if (!lineCount) return Refused(ProjectReadStatus::Damaged);
  data.lines.reserve(static_cast<std::size_t>(*lineCount));
  if (!reader.ReadItems(*lineCount, data.lines)) return Refused(ProjectReadStatus::Damaged);

  std::string perspective, mode;
  if (!reader.Read(perspective) || !reader.Read(data.axisLinesCaption) || !reader.Read(data.modeCaption) ||
      !reader.Read(mode))
    return Refused(ProjectReadStatus::Damaged);
  // Any text other than exactly "true" counts as false and does not make the file damaged.
  data.perspective = perspective == "true";
  data.compilative = mode == "true";

  // The group count has no limit of its own: the lines it announces must be there.
  std::optional<int> groupCount = reader.ReadCount(INT32_MAX);
  // No reserve here, unlike for points and lines: the count may be as large as INT32_MAX with no
  // lines behind it.
  if (!groupCount || !reader.ReadItems(*groupCount, data.groups)) return Refused(ProjectReadStatus::Damaged);
  return result;
}

ProjectReadResult ReadProjectFile(const std::string& path) {
  const FileReadResult file = ReadWholeFile(path);
  switch (file.status) {
    case FileReadResult::Status::Ok:
      return ParseProject(file.bytes);
    case FileReadResult::Status::Missing:
      return Refused(ProjectReadStatus::Missing);
    // A file that is too large is reported like one the system refused, with the reason passed on.
    case FileReadResult::Status::TooLarge:
    case FileReadResult::Status::Failed:
      break;
  }
  ProjectReadResult result = Refused(ProjectReadStatus::CannotRead);
  result.reason = file.reason;
  return result;
}

ProjectBytes FormatProject(const ProjectData& data) {
  std::string text;
  AppendLine(text, kProjectHeader);
  for (const std::string* edit : {&data.pointProcedure, &data.lineProcedure, &data.distance, &data.angleX,
                                  &data.angleY, &data.angleZ})
    AppendLine(text, *edit);
  AppendItems(text, data.points);
  AppendItems(text, data.lines);
  AppendLine(text, data.perspective ? "true" : "false");
  AppendLine(text, data.axisLinesCaption);
  AppendLine(text, data.modeCaption);
  AppendLine(text, data.compilative ? "true" : "false");
  AppendItems(text, data.groups);

  ProjectBytes result;
  result.bytes = EncodeWindows1251(text, &result.replacedCharacters);
  return result;
}

ProjectWriteResult WriteProjectFile(const std::string& path, const ProjectData& data) {
  const ProjectBytes content = FormatProject(data);
  const FileWriteResult written = WriteWholeFile(path, content.bytes);
  ProjectWriteResult result;
  result.ok = written.ok;
  result.reason = written.reason;
  // Reported whether or not the write succeeded, so `ok` has to be looked at first.
  result.replacedCharacters = content.replacedCharacters;
  return result;
}

std::string ProjectDialogFolder() {
  QString current = QDir::currentPath();
  // A plain file called "Save" does not count; the current directory is then used.
  QString save = current + QStringLiteral("/Save");
  return ToUtf8(QDir::toNativeSeparators(QFileInfo(save).isDir() ? save : current));
}
