// Exact lengths and cosines: roots in their simplest form, checked against a
// brute-force reference, and their texts with exact decimals.
#include "geometry/ExactValues.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>

namespace {

using u128 = unsigned __int128;

// The budgets handed to SimplifyRoot: an hour, in which the tests expect the simplest form, and
// zero, with which they expect the number back under the root as it came.
constexpr std::chrono::hours kNoLimit{1};
constexpr std::chrono::nanoseconds kNoTime{0};

// Built from two 64-bit halves, as mpz_class has no constructor for __int128. The cast for low
// drops the upper half; the sum needs an unsigned long of 64 bits.
mpz_class FromU128(u128 n) {
  mpz_class high(static_cast<unsigned long>(n >> 64)), low(static_cast<unsigned long>(n));
  return (high << 64) + low;
}

// The square part of n the slow and obvious way: every divisor d up to the cube root
// of n divided out in turn, so that what stays is 1, a prime, two primes or a square.
std::pair<u128, u128> BruteForceRoot(u128 n) {
  if (n == 0) return {0, 1};
  u128 outside = 1, inside = 1, rest = n;
  // A composite d finds nothing to divide, its primes being gone from rest already. The bound uses
  // n, not rest, so for the largest input d runs to about 3.8 million.
  for (u128 d = 2; d * d * d <= n; ++d) {
    int exponent = 0;
    while (rest % d == 0) {
      rest /= d;
      ++exponent;
    }
    // Pairs of a divisor leave the root and an odd one stays inside. For 72 = 2³·3², d = 2 gives
    // outside 2 and inside 2, d = 3 makes outside 6, and the result is 6√2.
    for (int i = 0; i < exponent / 2; ++i) outside *= d;
    if (exponent % 2 == 1) inside *= d;
  }
  // The floating-point root may be off by rounding, so the two loops move it to the exact
  // whole-number root before the test for a square.
  u128 root = static_cast<u128>(std::sqrt(static_cast<long double>(rest)));
  while (root * root > rest) --root;
  while ((root + 1) * (root + 1) <= rest) ++root;
  if (root * root == rest) return {outside * root, inside};
  // Here rest is a prime or two different primes, all of them too large to be in inside, so the
  // product holds no square.
  return {outside, inside * rest};
}

void ExpectRootAsReference(u128 n) {
  SCOPED_TRACE(FromU128(n).get_str());
  const auto [outside, inside] = BruteForceRoot(n);
  const Root root = SimplifyRoot(FromU128(n), kNoLimit);
  EXPECT_TRUE(root.simplest);
  EXPECT_EQ(root.outside, FromU128(outside));
  EXPECT_EQ(root.inside, FromU128(inside));
}

// The largest squared distance of two points: three differences of 2^32 - 1.
constexpr u128 kLargestSquare = u128{3} * 0xFFFFFFFFull * 0xFFFFFFFFull;

TEST(ExactRoots, SmallNumbersAreSimplestAsTheReferenceHasThem) {
  for (u128 n = 0; n <= 30000; ++n) ExpectRootAsReference(n);
}

TEST(ExactRoots, LargeNumbersUpToTheLargestSquaredDistanceAreSimplest) {
  std::mt19937_64 random(29);
  // Two 64-bit draws fill 128 bits and the remainder lies in 0 to limit - 1; the callers add 1 to
  // get 1 to limit. The fixed seed repeats the same numbers on every run.
  auto below = [&](u128 limit) {
    const u128 value = (u128{random()} << 64) | random();
    return value % limit;
  };
  ExpectRootAsReference(kLargestSquare);
  for (int i = 0; i < 10; ++i) {
    // A random number, then one with a large square part.
    ExpectRootAsReference(below(kLargestSquare) + 1);
    // The + 1 keeps the divisor below from being zero. square is at most 2^28, so its square is at
    // most 2^56 and the product with the random cofactor stays within kLargestSquare.
    const u128 square = below(u128{1} << 28) + 1;
    ExpectRootAsReference(square * square * (below(kLargestSquare / (square * square)) + 1));
  }
}

TEST(ExactRoots, ASquareOfLargePrimesIsFoundGivenTimeAndLeftWithin) {
  // p²q with p and q beyond the small primes: only factoring finds p.
  mpz_class p, q;
  mpz_nextprime(p.get_mpz_t(), mpz_class(1000000).get_mpz_t());
  mpz_nextprime(q.get_mpz_t(), mpz_class(3000000000ul).get_mpz_t());
  const mpz_class n = p * p * q;
  const Root found = SimplifyRoot(n, kNoLimit);
  EXPECT_TRUE(found.simplest);
  EXPECT_EQ(found.outside, p);
  EXPECT_EQ(found.inside, q);
  // Without time not even the plain factor 4 comes out: the root is unsimplified but still exact,
  // and simplest says so.
  const Root unsimplified = SimplifyRoot(4 * n, kNoTime);
  EXPECT_FALSE(unsimplified.simplest);
  EXPECT_EQ(unsimplified.outside, 1);
  EXPECT_EQ(unsimplified.inside, 4 * n);
  // Far beyond 128 bits, with repeated and shared factors.
  const mpz_class r = 2 * q;
  // The number is (3pr)²·7pr, and pr = 2pq has no square in it, so 3pr comes out and 7pr stays.
  const Root large = SimplifyRoot(p * p * p * r * r * r * 9 * 7, kNoLimit);
  EXPECT_TRUE(large.simplest);
  EXPECT_EQ(large.outside, p * r * 3);
  EXPECT_EQ(large.inside, p * r * 7);
}

TEST(ExactTexts, LengthsAreRootsOverWholeNumbersWithExactDecimals) {
  const struct {
    long num, den;
    const char* text;
  } cases[] = {
      {50, 1, "5√2 ≈ 7,071"},      {6, 4, "√6/2 ≈ 1,225"},    {9, 4, "3/2 ≈ 1,500"},
      {49, 1, "7"},                {0, 5, "0"},               {1, 2, "√2/2 ≈ 0,707"},
      {8, 9, "2√2/3 ≈ 0,943"},     {300, 1, "10√3 ≈ 17,321"}, {2, 1, "√2 ≈ 1,414"},
      // Halves go to the even thousandth: 0,0005, 0,0015 and 0,0025 exactly.
      {1, 4000000, "1/2000 ≈ 0,000"}, {9, 4000000, "3/2000 ≈ 0,002"}, {25, 4000000, "1/400 ≈ 0,002"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.num) + "/" + std::to_string(c.den));
    EXPECT_EQ(RootOfFractionText(c.num, c.den), c.text);
  }
}

TEST(ExactTexts, AnUnsimplifiedRootIsStillExact) {
  mpz_class p, q;
  mpz_nextprime(p.get_mpz_t(), mpz_class(1000000).get_mpz_t());
  mpz_nextprime(q.get_mpz_t(), mpz_class(3000000000ul).get_mpz_t());
  const mpz_class n = p * p * q;
  // The decimals come from n itself, and both texts below must carry the same ones: the time
  // budget may change the form of the root but not its value.
  const std::string decimal = ThousandthsText(RootThousandths(n, 1));
  EXPECT_EQ(RootOfFractionText(n, 1, kNoLimit), p.get_str() + "√" + q.get_str() + " ≈ " + decimal);
  EXPECT_EQ(RootOfFractionText(n, 1, kNoTime), "√" + n.get_str() + " ≈ " + decimal);
  // The cosine is p/√(p²q) = 1/√q. Without time it stays as √p/√(pq), the same value less reduced.
  EXPECT_EQ(CosineText(p, n, 1, kNoLimit), "1/√" + q.get_str());
  EXPECT_EQ(CosineText(p, n, 1, kNoTime), "√" + p.get_str() + "/√" + mpz_class(p * q).get_str());
}

// The cosine is dot/√(squares1·squares2): 4, 2, 9 give 4/√18 = 2√2/3. Unlike the lengths above, a
// root may stay below the line, as in 1/√2. An angle of whole degrees takes "=", a rounded one
// "≈".
TEST(ExactTexts, CosinesAreRootsOfTheirSquaresParts) {
  const struct {
    long dot, squares1, squares2;
    const char* cosine;
    const char* angle;
  } cases[] = {
      {0, 2, 3, "0", "= 90°"},
      {-1, 3, 1, "-1/√3", "≈ 125,264°"},
      {1, 3, 1, "1/√3", "≈ 54,736°"},
      {1, 1, 4, "1/2", "= 60°"},
      {-1, 1, 4, "-1/2", "= 120°"},
      {1, 1, 2, "1/√2", "= 45°"},
      {-1, 2, 1, "-1/√2", "= 135°"},
      {3, 3, 4, "√3/2", "= 30°"},
      {-3, 4, 3, "-√3/2", "= 150°"},
      {2, 2, 2, "1", "= 0°"},
      {-5, 5, 5, "-1", "= 180°"},
      {1, 9, 1, "1/3", "≈ 70,529°"},
      {4, 2, 9, "2√2/3", "≈ 19,471°"},
      {1, 12, 1, "1/(2√3)", "≈ 73,221°"},
      {2, 6, 2, "1/√3", "≈ 54,736°"},
      {6, 12, 6, "1/√2", "= 45°"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.dot) + " / √(" + std::to_string(c.squares1) + "·" + std::to_string(c.squares2) + ")");
    EXPECT_EQ(CosineText(c.dot, c.squares1, c.squares2), c.cosine);
    EXPECT_EQ(AngleText(c.dot, c.squares1, c.squares2), c.angle);
  }
}

TEST(ExactTexts, ThousandthsHaveACommaAndThreePlaces) {
  // The input is a whole number of thousandths. -500 shows that the sign must survive a whole part
  // of zero, and 5 that the places are filled up with zeros.
  const struct {
    long thousandths;
    const char* text;
  } cases[] = {{7071, "7,071"}, {-500, "-0,500"}, {0, "0,000"}, {5, "0,005"}, {123456789, "123456,789"}};
  for (const auto& c : cases) EXPECT_EQ(ThousandthsText(c.thousandths), c.text);
}

}  // namespace
