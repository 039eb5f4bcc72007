#include "project/ObjReader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <span>
#include <unordered_map>

#include "base/Abridged.h"
#include "base/Rounding.h"
#include "model/Colors.h"
#include "project/FileReading.h"
#include "project/ObjText.h"

namespace {

constexpr double kLargestExtent = 400;

// An index as written; one beyond 64 bits is held at the nearest end of their range,
// where it names no vertex either.
std::optional<long long> ReadInteger(std::string_view word) {
  // The common index of a few digits, read here without the general reading.
  constexpr std::size_t kPlainDigits = 18;
  if (!word.empty() && word.size() <= kPlainDigits) {
    long long value = 0;
    std::size_t at = 0;
    for (; at < word.size() && word[at] >= '0' && word[at] <= '9'; ++at) value = value * 10 + (word[at] - '0');
    if (at == word.size()) return value;
  }
  if (word.size() > 1 && word[0] == '+' && word[1] != '-') word.remove_prefix(1);
  long long value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (end != word.data() + word.size()) return std::nullopt;
  if (error == std::errc::result_out_of_range)
    return word[0] == '-' ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
  if (error != std::errc()) return std::nullopt;
  return value;
}

// The text at fault is kept as the message quotes it: a file's token may be huge.
ObjProblem Problem(ObjError error, int line, std::string_view token = {}) {
  return {error, line, Abridged(token)};
}

// The edges met so far, each as one word: its lower vertex index above the higher.
// A table of open addressing, doubled when half full: the edges of a file of tens of
// thousands are looked up in one or two probes, with no allocation per edge.
class EdgeSet {
 public:
  // Makes room for that many edges at once.
  void Expect(std::size_t edges) {
    const std::size_t size = std::bit_ceil(std::max(2 * edges, std::size_t{1} << kFirstBits));
    if (size > slots_.size()) Rehash(size);
  }

  // Adds the edge; false when it was there already.
  bool Insert(std::uint64_t edge) {
    if ((count_ + 1) * 2 > slots_.size()) Rehash(slots_.empty() ? std::size_t{1} << kFirstBits : slots_.size() * 2);
    return Place(edge);
  }

 private:
  static constexpr std::uint64_t kEmpty = 0;  // no edge: its higher index is above its lower one
  static constexpr int kFirstBits = 10;

  bool Place(std::uint64_t edge) {
    const std::size_t mask = slots_.size() - 1;
    // Fibonacci hashing: the product's high bits spread neighbouring indices apart.
    for (std::size_t slot = (edge * 0x9E3779B97F4A7C15u) >> shift_;; slot = (slot + 1) & mask) {
      if (slots_[slot] == edge) return false;
      if (slots_[slot] == kEmpty) {
        slots_[slot] = edge;
        ++count_;
        return true;
      }
    }
  }

  void Rehash(std::size_t size) {
    std::vector<std::uint64_t> old(size, kEmpty);
    old.swap(slots_);  // `old` holds the edges, the table is the larger one
    shift_ = 64 - std::countr_zero(slots_.size());
    count_ = 0;
    for (const std::uint64_t edge : old)
      if (edge != kEmpty) Place(edge);
  }

  std::vector<std::uint64_t> slots_;
  std::size_t count_ = 0;
  int shift_ = 64;
};

class ObjParser {
 public:
  ObjParser(std::size_t bytes, int roomPoints, int roomSegments, ObjModel& into)
      : roomPoints_(roomPoints), roomSegments_(roomSegments), model_(into) {
    model_ = {};
    // Room for what a text of that size can hold, within the room the project has,
    // taken at once: the lists of the largest model are not copied as they grow.
    const std::size_t shortestStatement = 6;  // "v 0 0 0", "l 1 2", with its line end
    model_.vertices.reserve(std::min(bytes / shortestStatement, static_cast<std::size_t>(std::max(roomPoints, 0))));
    model_.segments.reserve(std::min(bytes / shortestStatement, static_cast<std::size_t>(std::max(roomSegments, 0))));
    edges_.Expect(model_.segments.capacity());
  }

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
      material_ = reader.Rest().empty() ? ObjModel::kNoColor : MaterialIndex(reader.Rest());
      return {};
    }
    if (keyword == "mtllib" && !reader.Rest().empty()) model_.libraries.emplace_back(reader.Rest());
    return {};
  }

 private:
  ObjProblem Vertex(std::span<const std::string_view> numbers) {
    if (numbers.size() != 3 && numbers.size() != 4 && numbers.size() != 6)
      return Problem(ObjError::BadVertex, line_, numbers.empty() ? std::string_view("v") : numbers.back());
    std::array<double, 6> values{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      const std::optional<double> value = ReadObjNumber(numbers[i]);
      if (!value) return Problem(ObjError::BadNumber, line_, numbers[i]);
      values[i] = *value;
    }
    if (static_cast<int>(model_.vertices.size()) >= roomPoints_) return Problem(ObjError::TooManyPoints, line_);
    ObjModel::Vertex& vertex = model_.vertices.emplace_back();
    vertex.position = {values[0], values[1], values[2]};
    vertex.line = line_;
    // A fourth number alone is the weight w, which a wireframe does without.
    if (numbers.size() == 6) {
      vertex.ownColor = NearestColorOfFractions(values[3], values[4], values[5]);
    }
    return {};
  }

  // The vertex a reference names, its "/vt/vn" parts checked as numbers and left.
  std::optional<int> Reference(std::string_view word, ObjProblem& problem) {
    // Most references are a plain index: a short scan beats a library search call.
    std::size_t slash = 0;
    while (slash < word.size() && word[slash] != '/') ++slash;
    if (slash == word.size()) slash = std::string_view::npos;
    const std::string_view index = word.substr(0, slash);
    if (slash != std::string_view::npos) {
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
    const long long vertex = *number > 0 ? *number - 1 : count + *number;
    if (*number == 0 || vertex < 0 || vertex >= count) {
      problem = Problem(ObjError::BadIndex, line_, word);
      return std::nullopt;
    }
    Named(static_cast<int>(vertex));
    return static_cast<int>(vertex);
  }

  void Named(int vertex) {
    ObjModel::Vertex& named = model_.vertices[static_cast<std::size_t>(vertex)];
    if (named.material == ObjModel::kNotNamed) named.material = material_;
  }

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
    if (a == b) return true;
    const auto low = static_cast<std::uint64_t>(std::min(a, b));
    const auto high = static_cast<std::uint64_t>(std::max(a, b));
    // One met before is no new segment; a new one without room ends the reading.
    if (!edges_.Insert(low << 32 | high)) return true;
    if (static_cast<int>(model_.segments.size()) >= roomSegments_) return false;
    model_.segments.push_back({a, b, material_});
    return true;
  }

  int MaterialIndex(std::string_view name) {
    const auto [found, added] = materialIndex_.try_emplace(std::string(name), static_cast<int>(model_.materials.size()));
    if (added) model_.materials.emplace_back(name);
    return found->second;
  }

  int roomPoints_;
  int roomSegments_;
  ObjModel& model_;
  int line_ = 0;
  int material_ = ObjModel::kNoColor;
  EdgeSet edges_;
  // Each name of `materials` with its index.
  std::unordered_map<std::string, int> materialIndex_;
};

}  // namespace

ObjProblem ParseObj(std::string_view bytes, int roomPoints, int roomSegments, ObjModel& into) {
  // A byte order mark may begin a UTF-8 text.
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  ObjParser parser(bytes.size(), roomPoints, roomSegments, into);
  StatementReader reader(bytes);
  while (reader.Next()) {
    ObjProblem problem = parser.Statement(reader);
    if (problem.error != ObjError::None) return problem;
  }
  return {};
}

int VertexColor(const ObjModel::Vertex& vertex, const std::vector<int>& materialColors) {
  if (vertex.ownColor != ObjModel::kNoColor) return vertex.ownColor;
  return MaterialColor(vertex.material, materialColors);
}

ObjReadResult ReadObjFile(const std::string& path, int roomPoints, int roomSegments) {
  ObjReadResult result;
  std::string bytes;
  const FileRead file = ReadFileBytes(path, kObjFileLimit, bytes);
  switch (file.status) {
    case FileReadStatus::Ok:
      break;
    case FileReadStatus::Missing:
      result.status = ObjReadResult::Status::Missing;
      return result;
    case FileReadStatus::NotAFile:
    case FileReadStatus::NotAProject:
      result.status = ObjReadResult::Status::NotAFile;
      return result;
    case FileReadStatus::TooLarge:
      result.status = ObjReadResult::Status::Refused;
      result.problem.error = ObjError::TooLarge;
      return result;
    case FileReadStatus::Failed:
      result.status = ObjReadResult::Status::Failed;
      result.reason = std::strerror(file.error);
      return result;
  }
  result.problem = ParseObj(bytes, roomPoints, roomSegments, result.model);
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
  if (names.empty()) names.push_back(objPath.filename().replace_extension(".mtl"));
  std::vector<MtlMaterial> materials;
  for (const std::filesystem::path& name : names) {
    if (name.empty()) continue;
    const std::string libraryPath = (objPath.parent_path() / name).string();
    if (ReadFileBytes(libraryPath, kObjFileLimit, bytes).status != FileReadStatus::Ok) continue;
    result.libraryPaths.push_back(libraryPath);
    std::vector<MtlMaterial> read = ParseMtl(bytes);
    materials.insert(materials.end(), std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
  }
  result.materialColors = MaterialColors(result.model.materials, materials);
  return result;
}

namespace {

// The corners of the model's bounding box; nothing for a model without vertices.
std::optional<std::pair<TPoint3D, TPoint3D>> Bounds(const ObjModel& model) {
  if (model.vertices.empty()) return std::nullopt;
  TPoint3D low = model.vertices.front().position, high = low;
  for (const ObjModel::Vertex& vertex : model.vertices) {
    low = {std::min(low.X, vertex.position.X), std::min(low.Y, vertex.position.Y), std::min(low.Z, vertex.position.Z)};
    high = {std::max(high.X, vertex.position.X), std::max(high.Y, vertex.position.Y),
            std::max(high.Z, vertex.position.Z)};
  }
  return std::pair{low, high};
}

}  // namespace

double SuggestedScale(const ObjModel& model) {
  const std::optional<std::pair<TPoint3D, TPoint3D>> bounds = Bounds(model);
  if (!bounds) return 1;
  const auto& [low, high] = *bounds;
  const double extent = std::max({high.X - low.X, high.Y - low.Y, high.Z - low.Z});
  const double scale = kLargestExtent / extent;
  if (!(extent > 0) || !std::isfinite(scale) || !(scale > 0)) return 1;
  return scale;
}

ObjProblem ScaleVertices(const ObjModel& model, double scale, ObjPlacement placement, std::vector<WholePoint>& into) {
  into.clear();
  into.reserve(model.vertices.size());
  TPoint3D centre{0, 0, 0};
  if (placement == ObjPlacement::AtOrigin) {
    if (const std::optional<std::pair<TPoint3D, TPoint3D>> bounds = Bounds(model)) {
      // Halves first: the sum of two huge coordinates could pass the largest double.
      const auto& [low, high] = *bounds;
      centre = {low.X / 2 + high.X / 2, low.Y / 2 + high.Y / 2, low.Z / 2 + high.Z / 2};
    }
  }
  auto whole = [scale](double coordinate) -> std::optional<std::int32_t> {
    const double value = RoundHalfEven(coordinate * scale);
    if (!(value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max()))
      return std::nullopt;
    return static_cast<std::int32_t>(value);
  };
  for (const ObjModel::Vertex& vertex : model.vertices) {
    const TPoint3D& position = vertex.position;
    const std::optional<std::int32_t> x = whole(position.X - centre.X), y = whole(position.Y - centre.Y),
                                      z = whole(position.Z - centre.Z);
    if (!x || !y || !z) return Problem(ObjError::OutOfRange, vertex.line);
    into.push_back({*x, *y, *z});
  }
  return {};
}

bool ReadScale(std::string_view text, double& scale) {
  std::string typed(TrimmedObjText(text));
  std::replace(typed.begin(), typed.end(), ',', '.');
  const std::optional<double> value = ReadObjNumber(typed);
  if (!value || !(*value > 0)) return false;
  scale = *value;
  return true;
}

std::string ScaleText(double scale) {
  std::array<char, 32> text;
  const auto result = std::to_chars(text.data(), text.data() + text.size(), scale, std::chars_format::general, 6);
  return std::string(text.data(), result.ptr);
}
