/*
 * Reads wireframe models from OBJ text with their MTL colours, and writes objects of the project
 * back as OBJ and MTL. On the way in, text is split into statements, which a parser turns into
 * vertices and unique segments that remember a material by its index; the material libraries are
 * read only afterwards, when those indexes are mapped to colours of the program's palette. Parsing
 * stops at the first problem, which carries its line number for the message shown to the user.
 * Coordinates stay floating point until a scale is chosen and they are rounded to whole numbers.
 * The writer names materials after palette colours, which the reader recognises without a library.
 */
#include "project/ObjFile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <span>
#include <unordered_set>

#include "base/Rounding.h"
#include "model/Colors.h"
#include "model/Model.h"
#include "project/WholeFile.h"

namespace {

// The length SuggestedScale brings the longest side of a model's bounding box to, after scaling.
constexpr double kLargestExtent = 400;

// The fallback colour for elements with no material and for materials with no usable definition.
// It is looked up on the first call and kept.
int WhiteIndex() {
  static const int white = ColorIndexByValue(ColorByName("clwhite"));
  return white;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r'; }

// The result is a view into the given text, so it must not outlive it.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Hands out the statements of an OBJ or MTL text: a line ends at LF; a backslash at
// its end joins the next line to it. Each statement comes as its words, a "#" at the
// start of a word ending them, and keeps the line it starts on.
class StatementReader {
 public:
  // The text is not copied: it must stay alive as long as the reader and the words taken from it.
  explicit StatementReader(std::string_view text) : text_(text) {}

  // Moves to the next statement; false only when the text is used up. A blank or comment line
  // still returns true, with no words, so callers must check for an empty list before looking at
  // the first word.
  bool Next() {
    words_.clear();
    joined_.clear();
    if (pos_ >= text_.size()) return false;
    line_ = nextLine_;
    std::string_view statement = PhysicalLine();
    // Continued lines are joined with a blank in place of the backslash; the
    // common statement without one is read in place.
    while (EndsInBackslash(statement) && pos_ < text_.size()) {
      // Only the first continuation copies the statement; later ones extend the same string. An
      // empty joined_ therefore means that the statement still views the source text.
      if (joined_.empty()) joined_.assign(statement);
      while (IsBlank(joined_.back())) joined_.pop_back();
      // Once the blanks after it are gone, the last character is the backslash itself. The blank
      // put there keeps the words on either side apart: "l 1 2\" followed by "3" becomes "l 1 2
      // 3", not "l 1 23".
      joined_.back() = ' ';
      joined_.append(PhysicalLine());
      // The view has to be taken anew after each append, since growing the string may move its
      // characters.
      statement = joined_;
    }
    // A backslash on the last line has nothing to join. It is dropped here, or it would be read as
    // a word or as part of one.
    if (EndsInBackslash(statement)) statement = Trimmed(statement).substr(0, Trimmed(statement).size() - 1);
    Split(statement);
    return true;
  }

  int Line() const { return line_; }
  // The words view the source text or joined_, and the next call of Next() clears or overwrites
  // them. Whatever is to be kept must be copied before that.
  const std::vector<std::string_view>& Words() const { return words_; }
  // The text after the first word, blanks around it taken away: a name that may hold blanks.
  std::string_view Rest() const { return rest_; }

 private:
  // Takes one line of the text and counts it. After a last line without LF the position is the end
  // of the text, which is what makes Next() stop; a final LF adds no empty line.
  std::string_view PhysicalLine() {
    const std::size_t end = text_.find('\n', pos_);
    std::string_view line = end == std::string_view::npos ? text_.substr(pos_) : text_.substr(pos_, end - pos_);
    pos_ = end == std::string_view::npos ? text_.size() : end + 1;
    ++nextLine_;
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
  }

  static bool EndsInBackslash(std::string_view line) {
    line = Trimmed(line);
    return !line.empty() && line.back() == '\\';
  }

  void Split(std::string_view statement) {
    rest_ = {};
    std::size_t at = 0;
    while (true) {
      while (at < statement.size() && IsBlank(statement[at])) ++at;
      if (at >= statement.size() || statement[at] == '#') break;
      const std::size_t start = at;
      while (at < statement.size() && !IsBlank(statement[at])) ++at;
      words_.push_back(statement.substr(start, at - start));
      // The rest begins at the blank after the keyword, not after it. This lets the search for "
      // #" below also find a comment that directly follows the keyword, as in "usemtl # none",
      // which leaves the name empty.
      if (words_.size() == 1) rest_ = statement.substr(at);
    }
    // A comment after a name ends it.
    const std::size_t comment = rest_.find(" #");
    if (comment != std::string_view::npos) rest_ = rest_.substr(0, comment);
    rest_ = Trimmed(rest_);
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int nextLine_ = 1;
  int line_ = 0;
  std::vector<std::string_view> words_;
  std::string joined_;
  std::string_view rest_;
};

// Reads a word as a finite number, in the same way whatever the locale. from_chars takes no
// leading plus, so one is removed, but not from "+-5", which would otherwise pass as -5.
std::optional<double> ReadNumber(std::string_view word) {
  if (word.size() > 1 && word[0] == '+' && word[1] != '-') word.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // from_chars stops without error at the first character it cannot use, so "1.5x" is refused only
  // by comparing the end. It also accepts "inf" and "nan", which the last test turns away.
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// The whole word must be an integer, as in ReadNumber; a value too large for the type gives
// nothing as well.
std::optional<long long> ReadInteger(std::string_view word) {
  if (word.size() > 1 && word[0] == '+' && word[1] != '-') word.remove_prefix(1);
  long long value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

ObjProblem Problem(ObjError error, int line, std::string_view token = {}) {
  return {error, line, std::string(token)};
}

// Builds the model from statements given in file order. The order matters: references count the
// vertices read so far, and the current material applies to the elements after it. The set of
// known edges belongs to the parser, so one parser serves one model.
class ObjParser {
 public:
  ObjParser(int roomPoints, int roomSegments, ObjModel& into)
      : roomPoints_(roomPoints), roomSegments_(roomSegments), model_(into) {
    // Whatever the caller's model held is discarded, because relative references and the room
    // checks work from its current sizes.
    model_ = {};
  }

  // Handles one statement; keywords not listed here, such as normals or groups, are passed over
  // without an error.
  ObjProblem Statement(const StatementReader& reader) {
    const std::vector<std::string_view>& words = reader.Words();
    if (words.empty()) return {};
    line_ = reader.Line();
    const std::string_view keyword = words[0];
    const std::span<const std::string_view> arguments = std::span(words).subspan(1);
    if (keyword == "v") return Vertex(arguments);
    if (keyword == "l") return Polyline(arguments, false);
    if (keyword == "f") return Polyline(arguments, true);
    if (keyword == "p") return Points(arguments);
    if (keyword == "usemtl") {
      // "usemtl" without a name goes back to no material, so that the following elements do not
      // inherit the last one.
      material_ = reader.Rest().empty() ? ObjModel::kNoColor : MaterialIndex(reader.Rest());
      return {};
    }
    if (keyword == "mtllib" && !reader.Rest().empty()) model_.libraries.emplace_back(reader.Rest());
    return {};
  }

 private:
  ObjProblem Vertex(std::span<const std::string_view> numbers) {
    // Three numbers are x y z, four add a weight, six add a colour r g b. Five fit no form and are
    // refused with the other counts.
    if (numbers.size() != 3 && numbers.size() != 4 && numbers.size() != 6)
      return Problem(ObjError::BadVertex, line_, numbers.empty() ? std::string_view("v") : numbers.back());
    std::array<double, 6> values{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      const std::optional<double> value = ReadNumber(numbers[i]);
      if (!value) return Problem(ObjError::BadNumber, line_, numbers[i]);
      values[i] = *value;
    }
    // Checked after the numbers are read, so a malformed vertex beyond the room is reported as
    // malformed rather than as one too many.
    if (static_cast<int>(model_.vertices.size()) >= roomPoints_) return Problem(ObjError::TooManyPoints, line_);
    ObjModel::Vertex& vertex = model_.vertices.emplace_back();
    vertex.position = {values[0], values[1], values[2]};
    vertex.line = line_;
    // A fourth number alone is the weight w, which a wireframe does without.
    if (numbers.size() == 6) {
      // File channels run from 0 to 1 and the palette search works from 0 to 255: 0.5 becomes
      // 127.5, and 1.5 is clamped to 255.
      auto channel = [](double value) { return std::clamp(value, 0.0, 1.0) * 255; };
      vertex.ownColor = NearestColorIndex(channel(values[3]), channel(values[4]), channel(values[5]));
    }
    return {};
  }

  // The vertex a reference names, its "/vt/vn" parts checked as numbers and left.
  std::optional<int> Reference(std::string_view word, ObjProblem& problem) {
    const std::size_t slash = word.find('/');
    const std::string_view index = word.substr(0, slash);
    if (slash != std::string_view::npos) {
      // Walks the parts after the first slash. In "7//2" the first part is empty and skipped, and
      // "2" is checked as a number; neither is compared with any count of texture coordinates or
      // normals.
      std::string_view others = word.substr(slash + 1);
      while (!others.empty()) {
        const std::size_t next = others.find('/');
        const std::string_view part = others.substr(0, next);
        // v//vn leaves the texture index out.
        if (!part.empty() && !ReadInteger(part)) {
          problem = Problem(ObjError::BadNumber, line_, word);
          return std::nullopt;
        }
        others = next == std::string_view::npos ? std::string_view() : others.substr(next + 1);
      }
    }
    const std::optional<long long> number = ReadInteger(index);
    if (!number) {
      problem = Problem(ObjError::BadNumber, line_, word);
      return std::nullopt;
    }
    const long long count = static_cast<long long>(model_.vertices.size());
    // Positive numbers count from 1, negative ones back from the latest vertex. With 8 vertices
    // read, 3 gives index 2 and -1 gives index 7, while 9 and -9 give 8 and -1 and are refused
    // below. A vertex defined further down cannot be named.
    const long long vertex = *number > 0 ? *number - 1 : count + *number;
    if (*number == 0 || vertex < 0 || vertex >= count) {
      problem = Problem(ObjError::BadIndex, line_, word);
      return std::nullopt;
    }
    Named(static_cast<int>(vertex));
    return static_cast<int>(vertex);
  }

  // The first element that names a vertex settles its material; later elements under another
  // material leave it alone.
  void Named(int vertex) {
    ObjModel::Vertex& named = model_.vertices[static_cast<std::size_t>(vertex)];
    if (named.material == ObjModel::kNotNamed) named.material = material_;
  }

  // Joins consecutive references, and for a face the last to the first: "f 1 2 3" gives the edges
  // 0-1, 1-2 and 2-0. A statement with a single reference adds no segment but still names its
  // vertex. Segments added before a failing reference stay in the model.
  ObjProblem Polyline(std::span<const std::string_view> references, bool closed) {
    ObjProblem problem;
    std::optional<int> first, previous;
    for (const std::string_view word : references) {
      const std::optional<int> vertex = Reference(word, problem);
      if (!vertex) return problem;
      if (previous && !Edge(*previous, *vertex)) return Problem(ObjError::TooManyLines, line_);
      if (!first) first = vertex;
      previous = vertex;
    }
    if (closed && previous && !Edge(*previous, *first)) return Problem(ObjError::TooManyLines, line_);
    return {};
  }

  ObjProblem Points(std::span<const std::string_view> references) {
    ObjProblem problem;
    for (const std::string_view word : references)
      if (!Reference(word, problem)) return problem;
    return {};
  }

  // False when a new segment finds no room.
  bool Edge(int a, int b) {
    // A reference repeated in a row, or a face with one vertex, would make a segment of no length.
    // It is left out and counts as success.
    if (a == b) return true;
    // The smaller index goes in the upper 32 bits, so 2-5 and 5-2 share one key. "f 1 2 3" and "f
    // 3 2 4" thus give five segments, not six, and the shared one keeps the material of the first
    // face.
    const auto low = static_cast<std::uint64_t>(std::min(a, b));
    const auto high = static_cast<std::uint64_t>(std::max(a, b));
    // Looked up before the room is checked: an edge already present needs no room and must not
    // fail in a full model.
    if (edges_.contains(low << 32 | high)) return true;
    if (static_cast<int>(model_.segments.size()) >= roomSegments_) return false;
    edges_.insert(low << 32 | high);
    model_.segments.push_back({a, b, material_});
    return true;
  }

  // Materials are numbered in order of first use, whether or not a library defines them.
  // MaterialColors keeps the same order, so this index selects the colour later.
  int MaterialIndex(std::string_view name) {
    const auto found = std::find(model_.materials.begin(), model_.materials.end(), name);
    if (found != model_.materials.end()) return static_cast<int>(found - model_.materials.begin());
    model_.materials.emplace_back(name);
    return static_cast<int>(model_.materials.size()) - 1;
  }

  int roomPoints_;
  int roomSegments_;
  ObjModel& model_;
  int line_ = 0;
  int material_ = ObjModel::kNoColor;
  std::unordered_set<std::uint64_t> edges_;
};

// Without a precision to_chars gives the shortest text that reads back as the same double; its
// longest form, 24 characters, fits the buffer.
void AppendNumber(std::string& out, double value) {
  std::array<char, 32> text;
  const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
  out.append(text.data(), result.ptr);
}

// A colour channel as a fraction of 1, six digits being enough to find the colour again.
void AppendChannel(std::string& out, std::uint32_t channel) {
  std::array<char, 32> text;
  const auto result = std::to_chars(text.data(), text.data() + text.size(), channel / 255.0,
                                    std::chars_format::general, 6);
  out.append(text.data(), result.ptr);
}

// The lowest byte of the colour value is written first, as red, then green and blue, with a blank
// before each. The value 0x000080 is appended as " 0.501961 0 0".
void AppendRgb(std::string& out, int color) {
  const std::uint32_t value = ColorValueAt(color);
  for (std::uint32_t channel : {value & 0xFFu, (value >> 8) & 0xFFu, (value >> 16) & 0xFFu}) {
    out += ' ';
    AppendChannel(out, channel);
  }
}

// A name on one line of its own: control characters would end or break the line.
void AppendName(std::string& out, std::string_view name) {
  // The cast matters for UTF-8: where char is signed, bytes from 0x80 up are negative and would be
  // replaced by blanks as if they were control characters.
  for (char c : name) out += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? ' ' : c;
}

}  // namespace

std::string ObjProblemMessage(const ObjProblem& problem) {
  std::string message = "Импорт из OBJ невозможен: ";
  // Returned ahead of the line prefix, since the size is judged before any line is read.
  if (problem.error == ObjError::TooLarge) return message + "файл больше 256 МиБ.";
  // Line numbers start at 1, so 0 means the problem belongs to no line.
  if (problem.line > 0) message += "строка " + std::to_string(problem.line) + ": ";
  switch (problem.error) {
    case ObjError::BadNumber:
      return message + "неверная запись числа \"" + problem.token + "\".";
    case ObjError::BadVertex:
      return message + "у вершины должно быть три координаты (и, возможно, w или цвет r g b).";
    case ObjError::BadIndex:
      return message + "номер вершины \"" + problem.token + "\" равен нулю или не указывает на прочитанную вершину.";
    case ObjError::TooManyPoints:
      return message + kTooManyPoints + ".";
    case ObjError::TooManyLines:
      return message + kTooManyLines + ".";
    case ObjError::OutOfRange:
      return message + "координата, умноженная на масштаб, выходит за пределы целых чисел.";
    case ObjError::None:
    case ObjError::TooLarge:
      break;
  }
  return message;
}

// The room is how many points and segments the caller can still take. On a problem the model holds
// what was read up to it, so callers must look at the result before using the model.
ObjProblem ParseObj(std::string_view bytes, int roomPoints, int roomSegments, ObjModel& into) {
  // A byte order mark may begin a UTF-8 text.
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  ObjParser parser(roomPoints, roomSegments, into);
  StatementReader reader(bytes);
  while (reader.Next()) {
    ObjProblem problem = parser.Statement(reader);
    if (problem.error != ObjError::None) return problem;
  }
  return {};
}

std::vector<MtlMaterial> ParseMtl(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  std::vector<MtlMaterial> materials;
  StatementReader reader(bytes);
  while (reader.Next()) {
    const std::vector<std::string_view>& words = reader.Words();
    if (words.empty()) continue;
    if (words[0] == "newmtl") {
      materials.push_back({std::string(reader.Rest())});
      continue;
    }
    // Kd spectral and Kd xyz give no colour of ours.
    if (words[0] != "Kd" || materials.empty() || (words.size() != 2 && words.size() != 4)) continue;
    std::array<double, 3> channels{};
    bool readable = true;
    for (std::size_t i = 0; i < channels.size(); ++i) {
      // With a single value the index stays at 1 for each channel; with three it runs 1, 2, 3.
      const std::optional<double> value = ReadNumber(words[std::min(i + 1, words.size() - 1)]);
      readable = readable && value;
      if (value) channels[i] = *value;
    }
    // A Kd with an unreadable number is dropped whole, so an earlier valid one of the same
    // material remains in force.
    if (!readable) continue;
    MtlMaterial& material = materials.back();
    material.hasDiffuse = true;
    material.red = channels[0];
    material.green = channels[1];
    material.blue = channels[2];
  }
  return materials;
}

// Gives one palette index per material of the model, in the model's order. A name that is itself a
// colour name wins over any library definition, so files written by FormatObj need no MTL file for
// their colours.
std::vector<int> MaterialColors(const ObjModel& model, const std::vector<MtlMaterial>& libraries) {
  std::vector<int> colors;
  colors.reserve(model.materials.size());
  for (const std::string& name : model.materials) {
    if (IsColorName(name)) {
      colors.push_back(ColorIndexByValue(ColorByName(name)));
      continue;
    }
    // The first definition of a name counts.
    const auto found = std::find_if(libraries.begin(), libraries.end(),
                                    [&name](const MtlMaterial& material) { return material.name == name; });
    if (found == libraries.end() || !found->hasDiffuse) {
      colors.push_back(WhiteIndex());
      continue;
    }
    auto channel = [](double value) { return std::clamp(value, 0.0, 1.0) * 255; };
    colors.push_back(NearestColorIndex(channel(found->red), channel(found->green), channel(found->blue)));
  }
  return colors;
}

// A negative index means no material. Others must come from the model the colours were made for;
// at() throws when the index lies beyond the list.
int MaterialColor(int material, const std::vector<int>& materialColors) {
  if (material < 0) return WhiteIndex();
  return materialColors.at(static_cast<std::size_t>(material));
}

// A colour written on the vertex line itself takes precedence over the material.
int VertexColor(const ObjModel::Vertex& vertex, const std::vector<int>& materialColors) {
  if (vertex.ownColor != ObjModel::kNoColor) return vertex.ownColor;
  return MaterialColor(vertex.material, materialColors);
}

// Reads the OBJ file, then its libraries. Only the OBJ file can make the import fail: a library
// that cannot be read is passed over, and materials left undefined become white unless they are
// named after a colour.
ObjReadResult ReadObjFile(const std::string& path, int roomPoints, int roomSegments) {
  ObjReadResult result;
  const FileReadResult file = ReadWholeFile(path, kObjFileLimit);
  switch (file.status) {
    case FileReadResult::Status::Ok:
      break;
    case FileReadResult::Status::Missing:
      result.status = ObjReadResult::Status::Missing;
      return result;
    case FileReadResult::Status::TooLarge:
      result.status = ObjReadResult::Status::Refused;
      result.problem.error = ObjError::TooLarge;
      return result;
    case FileReadResult::Status::Failed:
      result.status = ObjReadResult::Status::Failed;
      result.reason = file.reason;
      return result;
  }
  result.problem = ParseObj(file.bytes, roomPoints, roomSegments, result.model);
  if (result.problem.error != ObjError::None) {
    result.status = ObjReadResult::Status::Refused;
    return result;
  }

  // Only files beside the OBJ file are read, whatever folders a name gives. Paths
  // are bytes here, as the system takes them.
  const std::filesystem::path objPath = std::filesystem::path(path);
  std::vector<std::filesystem::path> names;
  for (const std::string& library : result.model.libraries)
    names.push_back(std::filesystem::path(library).filename());
  // Without any "mtllib" the library is guessed from the file's own name: "house.obj" looks for
  // "house.mtl".
  if (names.empty()) names.push_back(objPath.filename().replace_extension(".mtl"));
  std::vector<MtlMaterial> materials;
  for (const std::filesystem::path& name : names) {
    // A library name that ends in a slash has no file name; joined to the folder it would name the
    // folder itself.
    if (name.empty()) continue;
    const std::string libraryPath = (objPath.parent_path() / name).string();
    const FileReadResult library = ReadWholeFile(libraryPath, kObjFileLimit);
    if (library.status != FileReadResult::Status::Ok) continue;
    result.libraryPaths.push_back(libraryPath);
    std::vector<MtlMaterial> read = ParseMtl(library.bytes);
    // Appended in the order the libraries are named, because the first definition of a material
    // counts.
    materials.insert(materials.end(), std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
  }
  result.materialColors = MaterialColors(result.model, materials);
  return result;
}

// Offers a scale that makes the longest side 400: a model measuring 2 by 1 by 0.5 gets 200. One
// factor serves the three axes, so proportions are kept.
double SuggestedScale(const ObjModel& model) {
  if (model.vertices.empty()) return 1;
  TPoint3D low = model.vertices.front().position, high = low;
  for (const ObjModel::Vertex& vertex : model.vertices) {
    low = {std::min(low.X, vertex.position.X), std::min(low.Y, vertex.position.Y), std::min(low.Z, vertex.position.Z)};
    high = {std::max(high.X, vertex.position.X), std::max(high.Y, vertex.position.Y),
            std::max(high.Z, vertex.position.Z)};
  }
  const double extent = std::max({high.X - low.X, high.Y - low.Y, high.Z - low.Z});
  const double scale = kLargestExtent / extent;
  // Falls back to 1 when there is no size to work from: a single point has extent 0, and an extent
  // that overflows to infinity would give scale 0.
  if (!(extent > 0) || !std::isfinite(scale) || !(scale > 0)) return 1;
  return scale;
}

// Yields one whole point per vertex, in the same order, so the indexes in the segments stay valid.
// At the first coordinate out of range it stops, reporting the vertex's line and leaving the
// earlier points in the output.
ObjProblem ScaleVertices(const ObjModel& model, double scale, std::vector<WholePoint>& into) {
  into.clear();
  into.reserve(model.vertices.size());
  auto whole = [scale](double coordinate) -> std::optional<std::int32_t> {
    const double value = RoundHalfEven(coordinate * scale);
    // The range is tested after rounding and before the cast, which is undefined for a double that
    // does not fit. The negated form also refuses NaN, for which both comparisons are false.
    if (!(value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max()))
      return std::nullopt;
    return static_cast<std::int32_t>(value);
  };
  for (const ObjModel::Vertex& vertex : model.vertices) {
    const std::optional<std::int32_t> x = whole(vertex.position.X), y = whole(vertex.position.Y),
                                      z = whole(vertex.position.Z);
    if (!x || !y || !z) return Problem(ObjError::OutOfRange, vertex.line);
    into.push_back({*x, *y, *z});
  }
  return {};
}

// Accepts a comma as the decimal sign, so "0,5" reads as 0.5. Zero, negative and unreadable input
// return false and leave the scale as it was.
bool ReadScale(std::string_view text, double& scale) {
  std::string typed(Trimmed(text));
  std::replace(typed.begin(), typed.end(), ',', '.');
  const std::optional<double> value = ReadNumber(typed);
  if (!value || !(*value > 0)) return false;
  scale = *value;
  return true;
}

// Six significant digits for display: 0.123456789 becomes "0.123457", so reading the text back may
// give a slightly different scale.
std::string ScaleText(double scale) {
  std::array<char, 32> text;
  const auto result = std::to_chars(text.data(), text.data() + text.size(), scale, std::chars_format::general, 6);
  return std::string(text.data(), result.ptr);
}

// Segment ends are 0-based within their own object and must lie inside its vertex list, as they
// index it unchecked. The vertices of an object are written before the elements that refer to
// them, which ParseObj relies on.
std::string FormatObj(const std::vector<ObjObject>& objects, std::string_view libraryName) {
  std::string out = "# Orvanta\n";
  if (!libraryName.empty()) {
    out += "mtllib ";
    AppendName(out, libraryName);
    out += '\n';
  }
  // OBJ numbers vertices from 1 through the whole file, not per object. After a first object of 4
  // vertices this is 5, so segment 0-1 of the second is written "l 5 6".
  int firstIndex = 1;
  int material = -1;
  // Writes "usemtl" only when the colour changes. The current material carries over from one
  // object to the next, as it does for the reader.
  auto useColor = [&](int color) {
    if (color == material) return;
    material = color;
    out += "usemtl ";
    out += ColorNameAt(color);
    out += '\n';
  };
  std::vector<bool> endsSegment;
  for (const ObjObject& object : objects) {
    out += "o ";
    AppendName(out, object.name);
    out += '\n';
    for (const ObjObject::Vertex& vertex : object.vertices) {
      out += "v ";
      AppendNumber(out, vertex.position.X);
      out += ' ';
      AppendNumber(out, vertex.position.Y);
      out += ' ';
      AppendNumber(out, vertex.position.Z);
      AppendRgb(out, vertex.color);
      out += '\n';
    }
    endsSegment.assign(object.vertices.size(), false);
    for (const ObjObject::Segment& segment : object.segments) {
      endsSegment[static_cast<std::size_t>(segment.first)] = true;
      endsSegment[static_cast<std::size_t>(segment.second)] = true;
    }
    // Vertices that end no segment get a "p" line; otherwise no element would name them and no
    // material would apply to them.
    for (std::size_t i = 0; i < object.vertices.size(); ++i) {
      if (endsSegment[i]) continue;
      useColor(object.vertices[i].color);
      out += "p " + std::to_string(firstIndex + static_cast<int>(i)) + '\n';
    }
    for (const ObjObject::Segment& segment : object.segments) {
      useColor(segment.color);
      out += "l " + std::to_string(firstIndex + segment.first) + ' ' + std::to_string(firstIndex + segment.second) + '\n';
    }
    firstIndex += static_cast<int>(object.vertices.size());
  }
  return out;
}

// Defines each colour in use once, in palette order, under the names FormatObj puts after
// "usemtl". It must be given the same objects for the two files to match, and their colours must
// be valid palette indexes.
std::string FormatMtl(const std::vector<ObjObject>& objects) {
  std::array<bool, kColorCount> used{};
  for (const ObjObject& object : objects) {
    for (const ObjObject::Vertex& vertex : object.vertices) used[static_cast<std::size_t>(vertex.color)] = true;
    for (const ObjObject::Segment& segment : object.segments) used[static_cast<std::size_t>(segment.color)] = true;
  }
  std::string out = "# Orvanta\n";
  for (int color = 0; color < kColorCount; ++color) {
    if (!used[static_cast<std::size_t>(color)]) continue;
    out += "newmtl ";
    out += ColorNameAt(color);
    out += "\nKd";
    AppendRgb(out, color);
    out += '\n';
  }
  return out;
}
