#include "project/ProjectFile.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <utility>

#include "model/IntConv.h"
#include "project/CodePage.h"
#include "model/Model.h"
#include "project/FileReading.h"
#include "project/LineReader.h"
#include "project/WholeFile.h"

namespace {

// The lines of a project file in Windows-1251, each ended by CR LF.
class ProjectWriter {
 public:
  explicit ProjectWriter(std::size_t size) { bytes_.reserve(size); }
  void Line(std::string_view utf8) {
    replaced_ |= AppendEncoded(utf8, bytes_);
    bytes_.append("\r\n");
  }
  void Items(const ItemTexts& items) {
    Line(std::to_string(items.size()));
    items.ForEach([this](std::string_view item) { Line(item); });
  }
  ProjectBytes Done() { return {std::move(bytes_), replaced_}; }

 private:
  std::string bytes_;
  bool replaced_ = false;
};

// The size of the file when every character takes one byte, which almost all do.
std::size_t ExpectedSize(const ProjectTexts& project) {
  constexpr std::size_t kLineEnd = 2;
  constexpr std::size_t kFixedLines = 14;
  std::size_t size = kFixedLines * (kLineEnd + 24);
  for (const ItemTexts* items : {&project.points, &project.lines, &project.groups})
    items->ForEach([&size](std::string_view item) { size += item.size() + kLineEnd; });
  for (std::string_view text : {project.pointProcedure, project.lineProcedure, project.axisLinesCaption,
                                project.modeCaption})
    size += text.size();
  return size;
}

// The next line decoded into `out`; false when the text has ended.
bool ReadLine(LineReader& reader, std::string& out) {
  const std::optional<std::string_view> line = reader.Next();
  if (!line) return false;
  out.clear();
  AppendDecoded(*line, out);
  return true;
}

// Whether a reading takes the numbers of the items too, for the kept numbers.
enum class ItemNumbers { Read, Skipped };

// `count` item lines into a block of their own, with the numbers of each read in the
// pass that finds the lines; false when the text ends before. A section that is
// ASCII throughout is its own UTF-8 and is copied as it is; any other is decoded
// whole, which keeps its line ends where they were, and is taken apart again.
template <class Entry>
bool ReadItems(LineReader& reader, std::string_view bytes, int count, ItemBlock& block, std::vector<Entry>& numbers,
               ItemNumbers reading) {
  const std::size_t start = reader.Position();
  block.items.resize(static_cast<std::size_t>(count));
  numbers.resize(reading == ItemNumbers::Read ? static_cast<std::size_t>(count) : 0);
  const auto take = [&](LineReader& lines, const char* text) {
    for (std::size_t i = 0; i < block.items.size(); ++i) {
      const std::optional<std::string_view> line = lines.Next();
      if (!line) return false;
      block.items[i] = {static_cast<std::uint32_t>(line->data() - text), static_cast<std::uint32_t>(line->size())};
      if (reading == ItemNumbers::Read) numbers[i] = Entry::Read(*line);
    }
    return true;
  };
  if (!take(reader, bytes.data() + start)) return false;
  const std::string_view section = bytes.substr(start, reader.Position() - start);
  if (IsAscii(section)) {
    block.text.assign(section);
    return true;
  }
  block.text.clear();
  AppendDecoded(section, block.text);
  LineReader decoded(block.text);
  return take(decoded, block.text.data());
}

ProjectReadResult Refused(ProjectReadStatus status) {
  ProjectReadResult result;
  result.status = status;
  return result;
}

// The point and line items of a reading as strings in its data.
void TakeItemTexts(const ProjectItems& items, ProjectReadResult& result) {
  if (result.status != ProjectReadStatus::Ok) return;
  result.data.points = items.points.Texts();
  result.data.lines = items.lines.Texts();
}

// The lines are found in the bytes; the point and line items are decoded a section
// at a time, everything else a line at a time: the line ends are the same bytes in
// the code page and in UTF-8, and so are the header, the counts and the flags.
ProjectReadResult Parse(std::string_view bytes, ProjectItems& items, ItemNumbers numbers) {
  // Every place in the text, decoded too, must fit an item's 32-bit offset; the
  // reader of files stays far below.
  if (bytes.size() > std::numeric_limits<std::uint32_t>::max() / kLongestDecodedByte)
    return Refused(ProjectReadStatus::Damaged);
  LineReader reader(bytes);
  std::optional<std::string_view> header = reader.Next();
  if (!header || *header != kProjectHeader) return Refused(ProjectReadStatus::NotAProject);

  ProjectReadResult result;
  ProjectData& data = result.data;
  for (std::string* edit : {&data.pointProcedure, &data.lineProcedure, &data.distance, &data.angleX,
                            &data.angleY, &data.angleZ})
    if (!ReadLine(reader, *edit)) return Refused(ProjectReadStatus::Damaged);

  std::optional<int> pointCount = reader.ReadCount(kNumberCount);
  if (!pointCount) return Refused(ProjectReadStatus::Damaged);
  if (!ReadItems(reader, bytes, *pointCount, items.points, items.pointNumbers, numbers))
    return Refused(ProjectReadStatus::Damaged);

  std::optional<int> lineCount = reader.ReadCount(kNumberCount);
  if (!lineCount) return Refused(ProjectReadStatus::Damaged);
  if (!ReadItems(reader, bytes, *lineCount, items.lines, items.lineNumbers, numbers))
    return Refused(ProjectReadStatus::Damaged);

  std::string perspective, mode;
  if (!ReadLine(reader, perspective) || !ReadLine(reader, data.axisLinesCaption) ||
      !ReadLine(reader, data.modeCaption) || !ReadLine(reader, mode))
    return Refused(ProjectReadStatus::Damaged);
  data.perspective = perspective == "true";
  data.compilative = mode == "true";

  // The group count has no limit of its own: the lines it announces must be there.
  std::optional<int> groupCount = reader.ReadCount(INT32_MAX);
  if (!groupCount) return Refused(ProjectReadStatus::Damaged);
  // Read one by one: a count far above the lines there are reserves nothing.
  for (int i = 0; i < *groupCount; ++i) {
    std::string entry;
    if (!ReadLine(reader, entry)) return Refused(ProjectReadStatus::Damaged);
    data.groups.push_back(std::move(entry));
  }
  return result;
}

ProjectReadResult ReadAndParse(const std::string& path, ProjectItems& items, ItemNumbers numbers) {
  std::string bytes;
  const FileRead read = ReadProjectBytes(path, bytes);
  switch (read.status) {
    case FileReadStatus::Ok:
      return Parse(bytes, items, numbers);
    case FileReadStatus::Missing:
      return Refused(ProjectReadStatus::Missing);
    case FileReadStatus::NotAFile:
    case FileReadStatus::NotAProject:
      return Refused(ProjectReadStatus::NotAProject);
    case FileReadStatus::TooLarge:
      return Refused(ProjectReadStatus::Damaged);
    case FileReadStatus::Failed:
      break;
  }
  ProjectReadResult result = Refused(ProjectReadStatus::CannotRead);
  result.reason = std::strerror(read.error);
  return result;
}

}  // namespace

ProjectReadResult ParseProject(std::string_view bytes, ProjectItems& items) {
  return Parse(bytes, items, ItemNumbers::Read);
}

ProjectReadResult ParseProject(std::string_view bytes) {
  ProjectItems items;
  ProjectReadResult result = Parse(bytes, items, ItemNumbers::Skipped);
  TakeItemTexts(items, result);
  return result;
}

ProjectReadResult ReadProjectFile(const std::string& path, ProjectItems& items) {
  return ReadAndParse(path, items, ItemNumbers::Read);
}

ProjectReadResult ReadProjectFile(const std::string& path) {
  ProjectItems items;
  ProjectReadResult result = ReadAndParse(path, items, ItemNumbers::Skipped);
  TakeItemTexts(items, result);
  return result;
}

ProjectTexts::ProjectTexts(const ProjectData& data)
    : pointProcedure(data.pointProcedure),
      lineProcedure(data.lineProcedure),
      distance(data.distance),
      angleX(data.angleX),
      angleY(data.angleY),
      angleZ(data.angleZ),
      points(data.points),
      lines(data.lines),
      perspective(data.perspective),
      axisLinesCaption(data.axisLinesCaption),
      modeCaption(data.modeCaption),
      compilative(data.compilative),
      groups(data.groups) {}

ProjectBytes FormatProject(const ProjectTexts& project) {
  ProjectWriter file(ExpectedSize(project));
  file.Line(kProjectHeader);
  for (std::string_view edit : {project.pointProcedure, project.lineProcedure, project.distance, project.angleX,
                                project.angleY, project.angleZ})
    file.Line(edit);
  file.Items(project.points);
  file.Items(project.lines);
  file.Line(project.perspective ? "true" : "false");
  file.Line(project.axisLinesCaption);
  file.Line(project.modeCaption);
  file.Line(project.compilative ? "true" : "false");
  file.Items(project.groups);
  return file.Done();
}

ProjectWriteResult WriteProjectFile(const std::string& path, const ProjectTexts& project) {
  ProjectBytes content = FormatProject(project);
  const FileWriteResult written = WriteWholeFile(path, content.bytes);
  ProjectWriteResult result;
  result.ok = written.ok;
  result.reason = written.reason;
  result.replacedCharacters = content.replacedCharacters;
  return result;
}

namespace {

template <class Entry>
void MarkUsed(const std::vector<Entry>& items, FlagTable& used) {
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].reading != ItemReading::Empty) used.Set(static_cast<long long>(i), true);
}

}  // namespace

void FillModel(WireModel& model, ProjectItems items, std::vector<std::string> groups) {
  MarkUsed(items.pointNumbers, model.PointUsed);
  model.AssignPoints(std::move(items.points), std::move(items.pointNumbers));
  MarkUsed(items.lineNumbers, model.LineUsed);
  model.AssignLines(std::move(items.lines), std::move(items.lineNumbers));
  model.GroupList.Assign(std::move(groups));
}

std::string ProjectDialogFolder() {
  std::error_code error;
  const std::filesystem::path current = std::filesystem::current_path(error);
  const std::filesystem::path save = current / "Save";
  return std::filesystem::is_directory(save, error) ? save.string() : current.string();
}
