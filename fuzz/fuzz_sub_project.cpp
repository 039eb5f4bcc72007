// A sub-project as the image meets it: any entry text, any file bytes, any view.
// The input is lines of text:
//   1. the group entry (its file name is replaced by the file that holds the bytes);
//   2. the view: options ("P" perspective, "A" axis lines, "p" points, "l" segments,
//      a digit the image size, see kSizes), then the distance and the X, Y and Z
//      angle texts, separated by blanks;
//   then the bytes of the sub-project file.
// The entry that parses writes back as the same values. The file reader agrees with
// the project loader on the header, the counts and the items. A sub-project that is
// refused, for a wrong header or a damaged body, draws nothing and gives its message;
// one that is accepted draws exactly what a direct drawing with the builder's view
// gives, never outside the picture or the working arrays, and leaves the pen thin.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "geometry/M3D.h"
#include "geometry/ObjectImage.h"
#include "geometry/SubProject.h"
#include "model/Colors.h"
#include "model/IntConv.h"
#include "model/ItemReader.h"
#include "project/GroupEntry.h"
#include "project/ProjectFile.h"
#include "project/SubProjectFile.h"

namespace {

struct Size {
  int width, height;
};
constexpr std::array<Size, 5> kSizes = {{{64, 48}, {1, 1}, {0, 0}, {3, 2}, {160, 120}}};

struct Input {
  std::string_view entry;
  std::string options;
  std::string distance = "0", angleX = "0", angleY = "0", angleZ = "0";
  std::string_view file;
};

// Splits off the first line (without its LF) from `text`.
std::string_view TakeLine(std::string_view& text) {
  const std::size_t end = text.find('\n');
  const std::string_view line = text.substr(0, end);
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  return line;
}

Input ReadInput(std::string_view text) {
  Input input;
  input.entry = TakeLine(text);
  std::string_view view = TakeLine(text);
  std::string* words[] = {&input.options, &input.distance, &input.angleX, &input.angleY, &input.angleZ};
  for (std::string* word : words) {
    if (view.empty()) break;
    const std::size_t blank = view.find(' ');
    word->assign(view.substr(0, blank));
    view.remove_prefix(blank == std::string_view::npos ? view.size() : blank + 1);
  }
  input.file = text;
  return input;
}

bool Has(const std::string& options, char c) { return options.find(c) != std::string::npos; }

std::size_t SizeIndex(const std::string& options) {
  for (char c : options)
    if (c >= '0' && c < static_cast<char>('0' + kSizes.size())) return static_cast<std::size_t>(c - '0');
  return 0;
}

bool SameEntry(const TFLType& a, const TFLType& b) {
  return a.FileName == b.FileName && a.X == b.X && a.Y == b.Y && a.Z == b.Z && a.A == b.A && a.B == b.B &&
         a.G == b.G;
}

// The file the group entry names: a file in memory, written anew for every input, so
// that the image reads it through the path as it reads any sub-project.
class InputFile {
 public:
  InputFile() : fd_(memfd_create("sub_project", MFD_CLOEXEC)) {
    FUZZ_CHECK(fd_ >= 0, "no file for the input");
    path_ = "/proc/self/fd/" + std::to_string(fd_);
  }
  const std::string& Path() const { return path_; }
  void Write(std::string_view bytes) const {
    FUZZ_CHECK(ftruncate(fd_, 0) == 0, "the input file cannot be emptied");
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t wrote = pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
      FUZZ_CHECK(wrote > 0, "the input file cannot be written");
      done += static_cast<std::size_t>(wrote);
    }
  }

 private:
  int fd_;
  std::string path_;
};

// A point item's numbers as the loader's text gives them, read by the item rules.
std::optional<TPoint3D> PointOfItem(std::string_view item) {
  const PointFields fields = ReadPointItem(item);
  const std::optional<std::int32_t> x = TryStrToInt(fields.x), y = TryStrToInt(fields.y), z = TryStrToInt(fields.z);
  if (!x || !y || !z) return std::nullopt;
  return TPoint3D{static_cast<double>(*x), static_cast<double>(*y), static_cast<double>(*z)};
}

// The loader and the sub-project reader take the same lines apart: the header, the
// counts and the items must read alike, whichever of them reads the bytes.
void CheckAgainstLoader(std::string_view bytes, SubProjectStatus status, const SubProject& read) {
  const ProjectReadResult loaded = ParseProject(bytes);
  FUZZ_CHECK((status == SubProjectStatus::NotAProject) == (loaded.status == ProjectReadStatus::NotAProject),
             "the header is judged differently");
  FUZZ_CHECK((status != SubProjectStatus::NotAProject) == HasProjectHeader(bytes), "the header check disagrees");
  if (status == SubProjectStatus::Ok) {
    FUZZ_CHECK(read.points.size() <= 20001, "%zu points", read.points.size());
    for (const SubProject::Segment& segment : read.segments) {
      FUZZ_CHECK(segment.first >= 0 && static_cast<std::size_t>(segment.first) < read.points.size() &&
                     segment.second >= 0 && static_cast<std::size_t>(segment.second) < read.points.size(),
                 "segment %d-%d outside %zu points", segment.first, segment.second, read.points.size());
      FUZZ_CHECK(read.points[static_cast<std::size_t>(segment.first)].exists &&
                     read.points[static_cast<std::size_t>(segment.second)].exists,
                 "a kept segment ends in a deleted point");
    }
  }
  if (loaded.status != ProjectReadStatus::Ok) return;

  // What the sub-project reader must make of the loaded texts.
  const ProjectData& data = loaded.data;
  bool whole = true;
  std::vector<SubProject::Point> points(data.points.size());
  for (std::size_t i = 0; i < data.points.size(); ++i) {
    if (data.points[i].empty()) continue;
    const std::optional<TPoint3D> position = PointOfItem(data.points[i]);
    if (!position) {
      whole = false;
      continue;
    }
    points[i] = {*position, ColorByName(ReadPointItem(data.points[i]).color), true};
  }
  std::vector<SubProject::Segment> segments;
  for (const std::string& item : data.lines) {
    if (item.empty()) continue;
    const LineFields fields = ReadLineItem(item);
    const std::optional<std::int32_t> first = TryStrToInt(fields.p1), second = TryStrToInt(fields.p2);
    auto inSection = [&](std::optional<std::int32_t> n) {
      return n && *n >= 0 && static_cast<std::size_t>(*n) < points.size();
    };
    if (!inSection(first) || !inSection(second)) {
      whole = false;
      continue;
    }
    if (points[static_cast<std::size_t>(*first)].exists && points[static_cast<std::size_t>(*second)].exists)
      segments.push_back({*first, *second, ColorByName(fields.color)});
  }

  FUZZ_CHECK(status == (whole ? SubProjectStatus::Ok : SubProjectStatus::Damaged),
             "a loadable project is read as status %d", static_cast<int>(status));
  if (!whole) return;
  FUZZ_CHECK(read.points.size() == points.size(), "%zu points against %zu loaded", read.points.size(),
             points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    const SubProject::Point& a = read.points[i];
    const SubProject::Point& b = points[i];
    FUZZ_CHECK(a.exists == b.exists && (!a.exists || (a.position.X == b.position.X && a.position.Y == b.position.Y &&
                                                       a.position.Z == b.position.Z && a.color == b.color)),
               "point %zu reads differently", i);
  }
  FUZZ_CHECK(read.segments.size() == segments.size(), "%zu segments against %zu loaded", read.segments.size(),
             segments.size());
  for (std::size_t i = 0; i < segments.size(); ++i)
    FUZZ_CHECK(read.segments[i].first == segments[i].first && read.segments[i].second == segments[i].second &&
                   read.segments[i].color == segments[i].color,
               "segment %zu reads differently", i);
}

struct View {
  bool perspective = false;
  std::int32_t distance = 0;
  double angleX = 0, angleY = 0, angleZ = 0;
};

// The view as the image builder turns and projects with it.
ProjectPlacedPoints Projection(const View& view, const tk::Bitmap& image) {
  return [view, width = image.Width(), height = image.Height()](std::span<TPoint3D> placed,
                                                                std::span<TPoint2D> screen) {
    FUZZ_CHECK(placed.size() == screen.size(), "%zu placed points, %zu screen points", placed.size(), screen.size());
    for (TPoint3D& p : placed) RotateX(p, view.angleX);
    for (TPoint3D& p : placed) RotateY(p, view.angleY);
    for (TPoint3D& p : placed) RotateZ(p, view.angleZ);
    for (std::size_t i = 0; i < placed.size(); ++i)
      screen[i] = view.perspective ? ProjectPerspective(width, height, view.distance, placed[i])
                                   : ProjectParallel(width, height, placed[i]);
  };
}

std::vector<std::uint32_t> Pixels(const tk::Bitmap& image) {
  const std::size_t count = static_cast<std::size_t>(image.Width()) * static_cast<std::size_t>(image.Height());
  return {image.Bits(), image.Bits() + count};
}

// Direct drawing: into working arrays just as large as the sub-project, so that any
// access past them is caught, and into arrays one too small, which must draw nothing.
void CheckDirectDrawing(const SubProject& read, const TFLType& entry, const View& view, bool showPoints,
                        bool showLines, tk::Bitmap& image) {
  const std::size_t count = read.points.size();
  std::vector<TPoint3D> placed(count);
  std::vector<TPoint2D> screen(count);
  std::vector<PixelPoint> pixels(count);
  const std::vector<std::uint32_t> before = Pixels(image);
  if (count > 0) {
    bool projected = false;
    DrawSubProject(read, entry, {std::span(placed).first(count - 1), screen, pixels},
                   [&](std::span<TPoint3D>, std::span<TPoint2D>) { projected = true; }, true, true, image);
    FUZZ_CHECK(!projected && Pixels(image) == before, "arrays too small for %zu points were used", count);
  }
  DrawSubProject(read, entry, {placed, screen, pixels}, Projection(view, image), showPoints, showLines, image);
  if (!showPoints && !showLines) FUZZ_CHECK(Pixels(image) == before, "a sub-project drew with nothing shown");
  FUZZ_CHECK(image.PenWidth() == 1, "the pen is left %d wide", image.PenWidth());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const InputFile file;
  static ObjectImageBuilder builder;
  static SubProject read;
  const Input input = ReadInput(InputText(data, size));

  // The entry: what parses writes back, in decimal, as the same values.
  const std::optional<TFLType> entry = ParseGroupEntry(input.entry);
  if (entry) {
    const std::optional<TFLType> again = ParseGroupEntry(GroupEntryText(*entry));
    FUZZ_CHECK(again && SameEntry(*entry, *again), "the entry written back reads differently");
  }

  const SubProjectStatus status = ParseSubProject(input.file, read);
  CheckAgainstLoader(input.file, status, read);

  // The image: a rebuild with the entry against one without it.
  const Size imageSize = kSizes[SizeIndex(input.options)];
  tk::Bitmap with(imageSize.width, imageSize.height), without(imageSize.width, imageSize.height);
  ObjectImageInput view;
  view.projectOpen = true;
  view.perspective = Has(input.options, 'P');
  view.axisLines = Has(input.options, 'A');
  view.showPoints = Has(input.options, 'p');
  view.showLines = Has(input.options, 'l');
  view.distance = input.distance;
  view.angleX = input.angleX;
  view.angleY = input.angleY;
  view.angleZ = input.angleZ;
  const ItemList noItems;
  view.points = &noItems;
  view.lines = &noItems;

  auto rebuild = [&](const ItemList& groups, tk::Bitmap& image) {
    view.groups = &groups;
    PrepareObjectImage(image);
    std::optional<std::string> message;
    builder.RebuildObject(view, image, [&](const std::string& text) { message = text; });
    return message;
  };
  const std::optional<std::string> plainMessage = rebuild(noItems, without);
  if (plainMessage) return 0;  // a refused view draws no sub-project either

  ItemList groups;
  groups.Append(entry ? GroupEntryText(file.Path(), std::to_string(entry->X), std::to_string(entry->Y),
                                       std::to_string(entry->Z), std::to_string(entry->A),
                                       std::to_string(entry->B), std::to_string(entry->G))
                      : std::string(input.entry));
  file.Write(input.file);
  const std::optional<std::string> message = rebuild(groups, with);
  FUZZ_CHECK(with.PenWidth() == 1, "the pen is left %d wide", with.PenWidth());

  if (!entry || status != SubProjectStatus::Ok) {
    const char* expected = entry ? SubProjectMessage(status) : kSubProjectMissing;
    FUZZ_CHECK(message && *message == expected, "status '%s' where '%s' was due",
               message ? message->c_str() : "(none)", expected);
    FUZZ_CHECK(Pixels(with) == Pixels(without), "a refused sub-project drew");
    return 0;
  }
  FUZZ_CHECK(!message, "an accepted sub-project gave '%s'", message->c_str());

  View turn;
  turn.perspective = view.perspective;
  turn.distance = view.perspective ? *TryStrToInt(input.distance) : 0;
  turn.angleX = DegreesToRadians(*TryStrToInt(input.angleX));
  turn.angleY = DegreesToRadians(*TryStrToInt(input.angleY));
  turn.angleZ = DegreesToRadians(*TryStrToInt(input.angleZ));
  TFLType placed = *entry;
  placed.FileName = file.Path();
  CheckDirectDrawing(read, placed, turn, view.showPoints, view.showLines, without);
  FUZZ_CHECK(Pixels(with) == Pixels(without), "the image draws the sub-project otherwise than a direct drawing");
  return 0;
}
