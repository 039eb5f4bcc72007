#pragma once
// Exact values of what is measured on a model whose coordinates are whole numbers.
// Squared lengths, dot products and squared areas are whole numbers, so a length is
// the root of a fraction and a cosine a whole number over a root: both are written
// exactly, with the square part taken out of every root, and beside them as decimals
// with a comma and three places, rounded exactly (halves to even). The numbers are
// GMP's, of any size: the squares of the products of two 32-bit differences do not
// fit into 128 bits. No window code.
#include <gmpxx.h>

#include <chrono>
#include <string>

// How long the square part of one number may be searched for: a number that would
// need longer is shown unsimplified, still exact.
inline constexpr std::chrono::microseconds kSquarePartSearch{1000};

// The root of a whole number n >= 0 as outside·√inside. When `simplest`, inside has
// no square factor; otherwise the square part was not found in the time given, and
// the root is √n as it is (outside 1, inside n).
struct Root {
  mpz_class outside = 1;
  mpz_class inside = 1;
  bool simplest = true;
};
Root SimplifyRoot(const mpz_class& n, std::chrono::nanoseconds budget = kSquarePartSearch);

// √(num/den) for num >= 0 and den > 0 (a length, a distance, an area), with a whole
// denominator: "5√2 ≈ 7,071", "√6/2 ≈ 1,225", "3/2 ≈ 1,500", "7" (a whole value
// alone, exact).
std::string RootOfFractionText(const mpz_class& num, const mpz_class& den,
                               std::chrono::nanoseconds budget = kSquarePartSearch);

// The cosine dot/√(squares1·squares2) of the angle between two vectors whose squared
// lengths are squares1 and squares2 (both > 0): the roots of the numerator and the
// denominator of its square, each simplified, "-1/√3", "√3/2", "1/3", "0".
std::string CosineText(const mpz_class& dot, const mpz_class& squares1, const mpz_class& squares2,
                       std::chrono::nanoseconds budget = kSquarePartSearch);

// That angle in degrees: "= 90°" where its cosine is 0, ±1/2, ±√2/2, ±√3/2 or ±1,
// else "≈ 54,736°". The text begins with the "=" or the "≈".
std::string AngleText(const mpz_class& dot, const mpz_class& squares1, const mpz_class& squares2);

// outside·√inside: "5√2", "√3", "7".
std::string RootProductText(const mpz_class& outside, const mpz_class& inside);

// Thousandths as a decimal with a comma: 7071 gives "7,071", -500 gives "-0,500".
std::string ThousandthsText(const mpz_class& thousandths);

// √(num/den) in thousandths, rounded to the nearest, halves to even.
mpz_class RootThousandths(const mpz_class& num, const mpz_class& den);
