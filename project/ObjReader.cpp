#include "project/ObjReader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>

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

class ObjParser {
 public:
  ObjParser(int roomPoints, int roomSegments, ObjModel& into)
      : roomPoints_(roomPoints), roomSegments_(roomSegments), model_(into) {
    model_ = {};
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
    const std::size_t slash = word.find('/');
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
    if (edges_.contains(low << 32 | high)) return true;
    if (static_cast<int>(model_.segments.size()) >= roomSegments_) return false;
    edges_.insert(low << 32 | high);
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
  std::unordered_set<std::uint64_t> edges_;
  // Each name of `materials` with its index.
  std::unordered_map<std::string, int> materialIndex_;
};

}  // namespace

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
