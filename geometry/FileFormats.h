#pragma once
// The formats of the pictures and models the program writes and reads: PNG, SVG,
// OBJ with its MTL, GIF. The File menu's exports and import and the commands of the
// command line go through this one table, and what they write is made here from the
// model and the view alone, so that a file and the window cannot drift apart. (A GIF
// is written frame by frame by the demonstration's recording, demo/Recording.h.)
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "geometry/ObjectImage.h"
#include "project/WholeFile.h"

enum class FileFormat { Png, Svg, Obj, Gif };

struct FormatInfo {
  FileFormat format;
  std::string_view extension;  // ".png"
  std::string_view typeName;   // the file dialogs' name of the type: "Изображение PNG"
};

// Every format, once.
std::span<const FormatInfo> FileFormats();
const FormatInfo& InfoOf(FileFormat format);

// The format among `formats` that the name's extension gives, in any letter case.
std::optional<FileFormat> FormatOfName(std::string_view path, std::initializer_list<FileFormat> formats);

// A file dialog's filter of the formats, in their order: "Изображение PNG (*.png)|*.png|...",
// with "Любой файл (*.*)|*.*" after them when `anyFile`.
std::string DialogFilter(std::initializer_list<FileFormat> formats, bool anyFile);

// The material file written beside an OBJ file: its name's ".obj" replaced by ".mtl",
// or ".mtl" added to a name without it.
std::string MaterialLibraryPath(std::string_view objPath);

// What a picture or a model file is made of: the open project's model and view as the
// window holds them, without a mark of the selection and without a dialog's preview.
struct ExportSource {
  ObjectImageInput input;
  int width = 0, height = 0;  // the picture's size: the image's
  std::string name;           // the project's file name, the name of the OBJ file's first object
  // Receives the messages of a drawing: a view setting refused, a sub-project that
  // cannot be drawn.
  std::function<void(const std::string&)> setStatus;
};

struct ExportOutcome {
  enum class Status {
    Written,
    NotDrawn,      // nothing could be drawn; the reason went to setStatus
    CannotEncode,  // no PNG file could be made of the picture
    CannotWrite,   // see `written`
  };
  Status status = Status::Written;
  FileWriteResult written;
};

// The picture a PNG file is made of: the source drawn at its size as the window's
// rebuild draws it. False when nothing could be drawn; the reason went to setStatus.
bool DrawPicture(const ExportSource& source, tk::Bitmap& picture);

// Writes the picture (Png or Svg) or the model with the sub-projects the picture
// shows (Obj: an OBJ file with its MTL file) to `path`, whole or not at all. A number in
// an item that is no whole number raises ConvertError, as in the window's drawing.
ExportOutcome WriteExport(FileFormat format, const ExportSource& source, const std::string& path);
