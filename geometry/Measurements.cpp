/*
 * Turns the texts of up to four point numbers into lines of exact measurements. Each text is
 * resolved to whole coordinates, differences of points become GMP integer vectors, and their dot
 * and cross products stay whole numbers until the ExactValues functions make text of them.
 * Lengths, distances and areas are therefore handed over as the fraction under the root, angles as
 * a dot product with two squared lengths. The reports for two, three and four points append to one
 * shared list, in that order.
 */
#include "geometry/Measurements.h"

#include "geometry/ExactValues.h"
#include "model/IntConv.h"

namespace {

// A difference of two points, exact.
struct Vector {
  mpz_class x, y, z;

  bool IsZero() const { return x == 0 && y == 0 && z == 0; }
};

Vector From(const PointNumbers& from, const PointNumbers& to) {
  // The first operand is an mpz_class before the subtraction, so the difference of two coordinates
  // far apart cannot overflow.
  return {mpz_class(long{to.x}) - long{from.x}, mpz_class(long{to.y}) - long{from.y},
          mpz_class(long{to.z}) - long{from.z}};
}

mpz_class Dot(const Vector& a, const Vector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

mpz_class Squares(const Vector& a) { return Dot(a, a); }

// The zero vector exactly when a and b are parallel or one of them is zero; the callers use this
// as their exact test for points on one line and for parallel lines.
Vector Cross(const Vector& a, const Vector& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// "точки A и B", "точки A, B и C".
std::string PointsText(const std::string& letters) {
  std::string text = "точки ";
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (i > 0) text += i + 1 == letters.size() ? " и " : ", ";
    text += letters[i];
  }
  return text;
}

// `number` is printed only when the point was found, so the 0 passed for a text that is no number
// never shows.
std::string PointLine(int index, long long number, const std::optional<PointNumbers>& point) {
  const std::string head = std::string("Точка ") + kPointLetters[static_cast<std::size_t>(index)] + ": ";
  if (!point) return head + "нет такой точки";
  return head + std::to_string(number) + " (" + std::to_string(point->x) + ", " + std::to_string(point->y) + ", " +
         std::to_string(point->z) + ")";
}

void TwoPoints(const PointNumbers& a, const PointNumbers& b, std::vector<std::string>& lines) {
  const Vector ab = From(a, b);
  lines.push_back("|AB| = " + RootOfFractionText(Squares(ab), 1));
  lines.push_back("ΔX = " + ab.x.get_str() + ", ΔY = " + ab.y.get_str() + ", ΔZ = " + ab.z.get_str());
}

void ThreePoints(const PointNumbers& a, const PointNumbers& b, const PointNumbers& c, std::vector<std::string>& lines) {
  // Both vectors start at B, the vertex of the angle. If either is zero the angle has no meaning,
  // and the message names just the points that coincide.
  const Vector ba = From(b, a), bc = From(b, c);
  if (ba.IsZero() || bc.IsZero()) {
    const std::string same = ba.IsZero() && bc.IsZero() ? "ABC" : ba.IsZero() ? "AB" : "BC";
    lines.push_back("∠ABC не определён: " + PointsText(same) + " совпадают");
  } else {
    lines.push_back("∠ABC " + AngleText(Dot(ba, bc), Squares(ba), Squares(bc)));
    lines.push_back("cos ∠ABC = " + CosineText(Dot(ba, bc), Squares(ba), Squares(bc)));
  }
  // The cross product is as long as twice the area, so its square over 4 is the area squared: A
  // (0, 0, 0), B (3, 0, 0), C (0, 4, 0) give 144, and the root of 144/4 is 6. Coinciding points
  // give 0 too, so this line also follows a report of an undefined angle.
  const mpz_class doubleAreaSquare = Squares(Cross(From(a, b), From(a, c)));
  if (doubleAreaSquare == 0)
    lines.push_back("S(ABC) = 0: " + PointsText("ABC") + " лежат на одной прямой");
  else
    lines.push_back("S(ABC) = " + RootOfFractionText(doubleAreaSquare, 4));
}

void LinesABAndCD(const PointNumbers& a, const PointNumbers& b, const PointNumbers& c, const PointNumbers& d,
                  std::vector<std::string>& lines) {
  const Vector u = From(a, b), v = From(c, d);
  if (u.IsZero()) lines.push_back("Прямая AB не определена: " + PointsText("AB") + " совпадают");
  if (v.IsZero()) lines.push_back("Прямая CD не определена: " + PointsText("CD") + " совпадают");
  // Returns only after both tests, so that two undefined lines are both reported.
  if (u.IsZero() || v.IsZero()) return;
  // The angle of two lines is the smaller one of their directions.
  const mpz_class dot = abs(Dot(u, v));
  lines.push_back("∠(AB, CD) " + AngleText(dot, Squares(u), Squares(v)));
  lines.push_back("cos ∠(AB, CD) = " + CosineText(dot, Squares(u), Squares(v)));
  const Vector normal = Cross(u, v);
  const Vector ac = From(a, c);
  // Needs u and v not zero, as checked above: only then does a zero cross product mean parallel
  // lines.
  if (normal.IsZero()) {
    // Parallel: the distance of C from the line AB.
    const mpz_class offSquare = Squares(Cross(ac, u));
    if (offSquare == 0) {
      lines.push_back("Прямые AB и CD совпадают");
      lines.push_back("d(AB, CD) = 0");
      return;
    }
    lines.push_back("Прямые AB и CD параллельны");
    lines.push_back("d(AB, CD) = " + RootOfFractionText(offSquare, Squares(u)));
    return;
  }
  // The part of AC along the common normal, times the normal's length. Zero means that the lines
  // share a plane and, not being parallel, meet. With u = (1, 0, 0), v = (0, 1, 0) and AC = (0, 0,
  // 2) the normal is (0, 0, 1), `across` is 2 and the distance is the root of 4/1.
  const mpz_class across = Dot(ac, normal);
  if (across == 0) {
    lines.push_back("Прямые AB и CD пересекаются");
    lines.push_back("d(AB, CD) = 0");
    return;
  }
  lines.push_back("Прямые AB и CD скрещиваются");
  lines.push_back("d(AB, CD) = " + RootOfFractionText(across * across, Squares(normal)));
}

// The angle between the half-planes from the edge AB through C and through D.
void PlanesABCAndABD(const PointNumbers& a, const PointNumbers& b, const PointNumbers& c, const PointNumbers& d,
                     std::vector<std::string>& lines) {
  const Vector edge = From(a, b);
  // Both normals are taken from the same edge in the same order, so the angle between them is that
  // of the half-planes. Its sign counts: unlike for two lines, the dot product stays signed and
  // the angle may be obtuse.
  const Vector first = Cross(edge, From(a, c)), second = Cross(edge, From(a, d));
  for (const auto& [normal, plane] : {std::pair{&first, "ABC"}, std::pair{&second, "ABD"}}) {
    if (!normal->IsZero()) continue;
    lines.push_back("∠(ABC, ABD) не определён: " + PointsText(plane) + " лежат на одной прямой");
    return;
  }
  const mpz_class dot = Dot(first, second);
  lines.push_back("∠(ABC, ABD) " + AngleText(dot, Squares(first), Squares(second)));
  lines.push_back("cos ∠(ABC, ABD) = " + CosineText(dot, Squares(first), Squares(second)));
}

}  // namespace

std::optional<PointNumbers> ExistingPoint(const WireModel& model, long long number) {
  // The count bounds the number before it is cast to int below.
  if (!model.PointUsed.Get(number) || number >= model.PointList.Count()) return std::nullopt;
  return TryReadPointNumbers(model.PointList.Get(static_cast<int>(number)));
}

std::optional<PointNumbers> NamedPoint(const WireModel& model, const std::string& text) {
  const std::optional<std::int32_t> number = TryStrToInt(text);
  if (!number) return std::nullopt;
  return ExistingPoint(model, *number);
}

std::vector<std::string> MeasurementLines(const WireModel& model, const std::array<std::string, kMeasuredPoints>& points) {
  std::vector<std::string> lines;
  std::vector<PointNumbers> measured;
  // Stays true while the points are given without a gap from A on. Once an empty text or a missing
  // point clears it, later points still get their own line but are not measured: with A and C
  // given and B empty, only A is in `measured` and no distance is printed.
  bool inTurn = true;
  for (int i = 0; i < kMeasuredPoints; ++i) {
    const std::string& text = points[static_cast<std::size_t>(i)];
    if (text.empty()) {
      inTurn = false;
      continue;
    }
    const std::optional<PointNumbers> point = NamedPoint(model, text);
    lines.push_back(PointLine(i, TryStrToInt(text).value_or(0), point));
    if (!point) inTurn = false;
    if (inTurn) measured.push_back(*point);
  }
  if (measured.size() >= 2) TwoPoints(measured[0], measured[1], lines);
  if (measured.size() >= 3) ThreePoints(measured[0], measured[1], measured[2], lines);
  if (measured.size() >= 4) {
    LinesABAndCD(measured[0], measured[1], measured[2], measured[3], lines);
    PlanesABCAndABD(measured[0], measured[1], measured[2], measured[3], lines);
  }
  return lines;
}

std::string DistanceText(const PointNumbers& a, const PointNumbers& b) {
  return RootOfFractionText(SquaredDistance(a, b), 1);
}

mpz_class SquaredDistance(const PointNumbers& a, const PointNumbers& b) { return Squares(From(a, b)); }
