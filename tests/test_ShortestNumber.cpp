// The shortest number texts are those of the standard library's std::to_chars, byte
// for byte: on the numbers the picture's projection makes in every view, on halves,
// on both zeros, on the neighbours of the powers of ten and two where the form or the
// digits change, on huge and tiny values and on doubles of every bit pattern.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "base/ShortestNumber.h"
#include "geometry/ImageView.h"
#include "geometry/M3D.h"

namespace {

std::string Shortest(double value) {
  char text[kShortestNumberSize];
  return {text, WriteShortestNumber(text, value)};
}

std::string Standard(double value) {
  char text[64];
  return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

// Compares every value, and tells the first few that differ with their bits.
void ExpectAsStandard(const std::vector<double>& values) {
  int differing = 0;
  for (const double value : values) {
    const std::string shortest = Shortest(value), standard = Standard(value);
    if (shortest == standard) continue;
    char bits[40];
    std::snprintf(bits, sizeof bits, "%a", value);
    ADD_FAILURE() << bits << ": " << shortest << " instead of " << standard;
    if (++differing == 10) return;
  }
}

TEST(ShortestNumberTest, WritesTheShorterFormPlainOnATie) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.0, "0"},
      {-0.0, "-0"},
      {228.5, "228.5"},
      {-0.5, "-0.5"},
      {915.9999999999982, "915.9999999999982"},
      {0.1 + 0.2, "0.30000000000000004"},
      {0.00012, "0.00012"},  // seven characters either way
      {0.0001, "1e-04"},
      {-1.0663643479347229e-07, "-1.0663643479347229e-07"},
      {10000, "10000"},
      {100000, "1e+05"},
      {1200000, "1200000"},
      {1e100, "1e+100"},
      {5e-324, "5e-324"},
      {-1.7976931348623157e308, "-1.7976931348623157e+308"},
      {-2.2250738585072014e-308, "-2.2250738585072014e-308"},
      {std::numeric_limits<double>::infinity(), "inf"},
      {-std::numeric_limits<double>::infinity(), "-inf"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Shortest(c.value), c.text);
    EXPECT_EQ(Standard(c.value), c.text);
  }
  EXPECT_EQ(Shortest(std::nan("")), Standard(std::nan("")));
}

// What the projection makes: whole coordinates turned by whole degrees, in
// perspective at every distance and in parallel, through every scale step with pans
// and through both eyes, as line ends and as the corners of point squares.
TEST(ShortestNumberTest, ProjectedPositionsAreWrittenAsStandard) {
  std::mt19937_64 random(31);
  std::uniform_int_distribution<int> coordinate(-2000, 2000), angle(-360, 360), step(-16, 24), pan(-5000, 5000);
  std::uniform_int_distribution<std::int32_t> anyWhole(std::numeric_limits<std::int32_t>::min(),
                                                       std::numeric_limits<std::int32_t>::max());
  const std::int32_t distances[] = {0, 1, 10, 250, 1000, 99999, std::numeric_limits<std::int32_t>::max()};
  const ImageView::Eye eyes[] = {ImageView::Eye::Middle, ImageView::Eye::Left, ImageView::Eye::Right};
  std::vector<double> values;
  for (int view = 0; view < 2000; ++view) {
    ImageView place;
    place.scale = std::pow(2.0, step(random) / 4.0);
    place.panX = pan(random);
    place.panY = pan(random);
    const std::int32_t distance = distances[view % std::size(distances)];
    const double eyeOffset = EyeOffset(eyes[view % std::size(eyes)]);
    std::vector<TPoint3D> points;
    for (int i = 0; i < 100; ++i) {
      const bool far = i % 10 == 0;
      points.push_back(far ? TPoint3D{double(anyWhole(random)), double(anyWhole(random)), double(anyWhole(random))}
                           : TPoint3D{double(coordinate(random)), double(coordinate(random)), double(coordinate(random))});
    }
    RotateXYZ(points, DegreesToRadians(angle(random)), DegreesToRadians(angle(random)), DegreesToRadians(angle(random)));
    for (TPoint3D point : points) {
      point.Y -= eyeOffset;
      TPoint2D projected = ProjectPerspective(458, 458, distance, point);
      projected.X += eyeOffset;
      const TPoint2D placed = place.Place(projected, 458, 458);
      values.insert(values.end(), {projected.X, projected.Y, placed.X, placed.Y, placed.X - 0.5, placed.Y - 0.5});
    }
  }
  ExpectAsStandard(values);
}

TEST(ShortestNumberTest, HalvesWholeNumbersAndFractionsAreWrittenAsStandard) {
  std::vector<double> values;
  for (int n = -5000; n <= 5000; ++n) {
    for (const double part : {0.0, 0.5, 0.25, 0.125, 0.1, 1.0 / 3, 0.001, 1e-9})
      values.insert(values.end(), {n + part, n - part, n * part});
  }
  // Whole numbers of every size, and each with one place and two places.
  std::mt19937_64 random(53);
  for (int digits = 1; digits <= 19; ++digits) {
    std::uniform_int_distribution<std::uint64_t> whole(0, static_cast<std::uint64_t>(std::pow(10.0, digits)));
    for (int i = 0; i < 2000; ++i) {
      const double value = static_cast<double>(whole(random));
      values.insert(values.end(), {value, -value, value / 10, value / 100, value * 1000});
    }
  }
  ExpectAsStandard(values);
}

// The doubles on either side of each power of ten and of two, where the digits, the
// form or the length of the exponent change, with the whole numbers beyond 2^53 whose
// plain form holds more digits than their shortest.
TEST(ShortestNumberTest, NeighboursOfPowersAreWrittenAsStandard) {
  std::vector<double> values;
  auto around = [&](double centre) {
    double below = centre, above = centre;
    for (int i = 0; i < 40; ++i) {
      values.insert(values.end(), {below, above, -below, -above});
      below = std::nextafter(below, 0.0);
      above = std::nextafter(above, std::numeric_limits<double>::infinity());
    }
  };
  for (int power = -323; power <= 308; ++power) around(std::pow(10.0, power));
  for (int power = -1074; power <= 1023; ++power) around(std::ldexp(1.0, power));
  for (int digits = 1; digits <= 17; ++digits) {
    for (int power = 15; power <= 30; ++power)
      around(std::nearbyint(std::pow(10.0, digits)) / 7 * std::pow(10.0, power - digits));
  }
  around(std::numeric_limits<double>::max());
  around(std::numeric_limits<double>::min());
  around(std::numeric_limits<double>::denorm_min());
  ExpectAsStandard(values);
}

TEST(ShortestNumberTest, DoublesOfEveryBitPatternAreWrittenAsStandard) {
  std::mt19937_64 random(2027);
  std::vector<double> values;
  while (values.size() < 2000000) {
    const double value = std::bit_cast<double>(random());
    if (std::isfinite(value)) values.push_back(value);
  }
  ExpectAsStandard(values);
}

}  // namespace
