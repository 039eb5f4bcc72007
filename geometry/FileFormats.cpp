#include "geometry/FileFormats.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>

#include "geometry/ObjExport.h"
#include "project/ObjMaterials.h"
#include "project/ObjWriter.h"
#include "toolkit/PngEncoder.h"

namespace {

constexpr std::array<FormatInfo, 4> kFormats = {{
    {FileFormat::Png, ".png", "Изображение PNG"},
    {FileFormat::Svg, ".svg", "Рисунок SVG"},
    {FileFormat::Obj, ".obj", "Модель Wavefront OBJ"},
    // No file dialog offers it: the demonstration names its recordings itself.
    {FileFormat::Gif, ".gif", ""},
}};

// How much of an OBJ file's text is gathered before it is written.
constexpr std::size_t kObjPieceSize = std::size_t{1} << 20;

constexpr std::string_view kAnyFile = "Любой файл (*.*)|*.*";

ExportOutcome Failed(ExportOutcome::Status status) {
  ExportOutcome outcome;
  outcome.status = status;
  return outcome;
}

ExportOutcome Written(const FileWriteResult& written) {
  ExportOutcome outcome;
  if (!written.ok) outcome.status = ExportOutcome::Status::CannotWrite;
  outcome.written = written;
  return outcome;
}

ExportOutcome WritePng(const ExportSource& source, const std::string& path) {
  tk::Bitmap picture;
  if (!DrawPicture(source, picture)) return Failed(ExportOutcome::Status::NotDrawn);
  tk::PngEncoder* encoder = tk::CurrentPngEncoder();
  const std::string bytes = encoder ? encoder->Encode(picture) : std::string();
  if (bytes.empty()) return Failed(ExportOutcome::Status::CannotEncode);
  return Written(WriteWholeFile(path, bytes));
}

ExportOutcome WriteSvg(const ExportSource& source, const std::string& path) {
  // Many sub-projects in the picture can make a document larger than memory: it
  // reaches the file piece by piece, which takes its name only once it is whole.
  ObjectImageBuilder builder;
  WholeFileWriter file(path);
  if (!builder.WriteSvg(source.input, source.width, source.height,
                        [&file](std::string_view piece) { file.Write(piece); }, source.setStatus))
    return Failed(ExportOutcome::Status::NotDrawn);
  if (file.Finish()) file.Replace();
  return Written(file.Result());
}

ExportOutcome WriteObj(const ExportSource& source, const std::string& path) {
  const ObjectImageInput& input = source.input;
  const std::string library = MaterialLibraryPath(path);
  // The materials first: they are the same for every model, so that an OBJ file
  // never stands beside a .mtl file that lacks its materials.
  WholeFileWriter materials(library);
  if (!materials.Write(FormatMtl()) || !materials.Finish()) return Written(materials.Result());
  // The model reaches its file object by object: with many sub-projects it can be
  // larger than memory.
  WholeFileWriter model(path);
  std::string text;
  ObjFormatter formatter(text, std::filesystem::path(library).filename().string());
  ForEachModelObject(*input.points, *input.lines, *input.groups, source.name, source.setStatus,
                     [&](const ObjObject& object) {
                       formatter.Add(object);
                       if (text.size() < kObjPieceSize) return;
                       model.Write(text);
                       text.clear();
                     });
  if (!model.Write(text) || !model.Finish()) return Written(model.Result());
  if (!materials.Replace()) return Written(materials.Result());
  model.Replace();
  return Written(model.Result());
}

}  // namespace

std::span<const FormatInfo> FileFormats() { return kFormats; }

bool DrawPicture(const ExportSource& source, tk::Bitmap& picture) {
  picture.SetSize(source.width, source.height);
  PrepareObjectImage(picture);
  // A builder of its own: the window's image keeps where it shows the points.
  ObjectImageBuilder builder;
  return builder.RebuildObject(source.input, picture, source.setStatus);
}

const FormatInfo& InfoOf(FileFormat format) {
  return *std::find_if(kFormats.begin(), kFormats.end(), [format](const FormatInfo& info) { return info.format == format; });
}

std::optional<FileFormat> FormatOfName(std::string_view path, std::initializer_list<FileFormat> formats) {
  for (FileFormat format : formats)
    if (HasExtension(path, InfoOf(format).extension)) return format;
  return std::nullopt;
}

std::string DialogFilter(std::initializer_list<FileFormat> formats, bool anyFile) {
  std::string filter;
  for (FileFormat format : formats) {
    const FormatInfo& info = InfoOf(format);
    if (!filter.empty()) filter += '|';
    filter.append(info.typeName).append(" (*").append(info.extension).append(")|*").append(info.extension);
  }
  if (anyFile) filter.append("|").append(kAnyFile);
  return filter;
}

std::string MaterialLibraryPath(std::string_view objPath) {
  const std::size_t kept = objPath.size() - (HasExtension(objPath, ".obj") ? 4 : 0);
  return std::string(objPath.substr(0, kept)) + ".mtl";
}

ExportOutcome WriteExport(FileFormat format, const ExportSource& source, const std::string& path) {
  switch (format) {
    case FileFormat::Png:
      return WritePng(source, path);
    case FileFormat::Svg:
      return WriteSvg(source, path);
    case FileFormat::Obj:
      return WriteObj(source, path);
    case FileFormat::Gif:
      break;
  }
  return Failed(ExportOutcome::Status::NotDrawn);
}
