#include "geometry/ExactValues.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Primes below this are divided out one by one; a number whose prime factors are all
// at least L, and which is below L³, has at most two of them.
constexpr unsigned long kTrialLimit = 1ul << 16;

const std::vector<unsigned long>& SmallPrimes() {
  static const std::vector<unsigned long> primes = [] {
    std::vector<bool> composite(kTrialLimit, false);
    std::vector<unsigned long> found;
    for (unsigned long i = 2; i < kTrialLimit; ++i) {
      if (composite[i]) continue;
      found.push_back(i);
      for (unsigned long j = i * i; j < kTrialLimit; j += i) composite[j] = true;
    }
    return found;
  }();
  return primes;
}

// A factor base^exponent of the number, coprime to the others of its list.
struct Power {
  mpz_class base;
  unsigned long exponent = 1;
  bool squareFree = false;  // base is known to have no square factor
};

// Adds base^exponent to powers with pairwise coprime bases, splitting the bases by
// their common parts, so that the exponents of the bases add up exactly.
void AddCoprime(std::vector<Power>& powers, Power added) {
  std::vector<Power> pending{std::move(added)};
  while (!pending.empty()) {
    Power next = std::move(pending.back());
    pending.pop_back();
    if (next.base == 1) continue;
    bool split = false;
    for (std::size_t i = 0; i < powers.size(); ++i) {
      const mpz_class common = gcd(next.base, powers[i].base);
      if (common == 1) continue;
      Power other = std::move(powers[i]);
      powers.erase(powers.begin() + static_cast<std::ptrdiff_t>(i));
      pending.push_back({common, next.exponent + other.exponent});
      pending.push_back({next.base / common, next.exponent});
      pending.push_back({other.base / common, other.exponent});
      split = true;
      break;
    }
    if (!split) powers.push_back(std::move(next));
  }
}

// A proper factor of the odd composite n by Brent's form of Pollard's rho method;
// false when the deadline came first.
bool FindFactor(const mpz_class& n, Clock::time_point deadline, mpz_class& factor) {
  constexpr unsigned long kBatch = 128;
  for (unsigned long c = 1;; ++c) {
    mpz_class y = 2, x, saved, product = 1, common = 1;
    auto step = [&](mpz_class& v) {
      v = v * v + c;
      v %= n;
    };
    for (unsigned long length = 1; common == 1; length *= 2) {
      x = y;
      for (unsigned long i = 0; i < length; ++i) step(y);
      for (unsigned long done = 0; done < length && common == 1; done += kBatch) {
        if (Clock::now() >= deadline) return false;
        saved = y;
        for (unsigned long i = 0; i < std::min(kBatch, length - done); ++i) {
          step(y);
          product = product * abs(x - y) % n;
        }
        common = gcd(product, n);
      }
    }
    // The batch overshot: its steps again one at a time.
    if (common == n) {
      do {
        step(saved);
        common = gcd(abs(x - saved), n);
      } while (common == 1);
    }
    if (common != n) {
      factor = common;
      return true;
    }
  }
}

bool IsPerfectSquare(const mpz_class& n) { return mpz_perfect_square_p(n.get_mpz_t()) != 0; }

mpz_class SquareRootFloor(const mpz_class& n) {
  mpz_class root;
  mpz_sqrt(root.get_mpz_t(), n.get_mpz_t());
  return root;
}

mpz_class RaisedTo(const mpz_class& base, unsigned long exponent) {
  mpz_class result;
  mpz_pow_ui(result.get_mpz_t(), base.get_mpz_t(), exponent);
  return result;
}

// A divisor written after "/": in brackets when it is a product.
std::string DivisorText(const mpz_class& outside, const mpz_class& inside) {
  const std::string text = RootProductText(outside, inside);
  return outside != 1 && inside != 1 ? "(" + text + ")" : text;
}

std::string QuotientText(const std::string& dividend, const mpz_class& outside, const mpz_class& inside) {
  if (outside == 1 && inside == 1) return dividend;
  return dividend + "/" + DivisorText(outside, inside);
}

}  // namespace

std::string RootProductText(const mpz_class& outside, const mpz_class& inside) {
  if (inside == 1) return outside.get_str();
  const std::string root = "√" + inside.get_str();
  return outside == 1 ? root : outside.get_str() + root;
}

Root SimplifyRoot(const mpz_class& n, std::chrono::nanoseconds budget) {
  if (n <= 1 || IsPerfectSquare(n)) return {.outside = SquareRootFloor(n), .inside = 1};
  const Clock::time_point deadline = Clock::now() + budget;
  Root root;
  mpz_class rest = n;
  // The cofactor's prime factors are all at least `least`.
  unsigned long least = kTrialLimit;
  for (const unsigned long prime : SmallPrimes()) {
    if (rest < prime * prime * prime) {
      least = prime;
      break;
    }
    if (!mpz_divisible_ui_p(rest.get_mpz_t(), prime)) continue;
    unsigned long exponent = 0;
    while (mpz_divisible_ui_p(rest.get_mpz_t(), prime)) {
      mpz_divexact_ui(rest.get_mpz_t(), rest.get_mpz_t(), prime);
      ++exponent;
    }
    root.outside *= RaisedTo(prime, exponent / 2);
    if (exponent % 2 == 1) root.inside *= prime;
  }
  const mpz_class fewFactorsBelow = RaisedTo(least, 3);

  std::vector<Power> powers;
  if (rest > 1) powers.push_back({rest, 1});
  for (bool undecided = true; undecided;) {
    undecided = false;
    for (std::size_t i = 0; i < powers.size(); ++i) {
      Power& power = powers[i];
      if (power.squareFree) continue;
      if (IsPerfectSquare(power.base)) {
        power.base = SquareRootFloor(power.base);
        power.exponent *= 2;
        undecided = true;
        break;
      }
      // At most two prime factors and no square is two different primes or one.
      if (power.base < fewFactorsBelow || mpz_probab_prime_p(power.base.get_mpz_t(), 30) != 0) {
        power.squareFree = true;
        continue;
      }
      mpz_class factor;
      if (!FindFactor(power.base, deadline, factor)) return {.outside = 1, .inside = n, .simplest = false};
      Power split = std::move(power);
      powers.erase(powers.begin() + static_cast<std::ptrdiff_t>(i));
      AddCoprime(powers, {factor, split.exponent});
      AddCoprime(powers, {split.base / factor, split.exponent});
      undecided = true;
      break;
    }
  }
  for (const Power& power : powers) {
    root.outside *= RaisedTo(power.base, power.exponent / 2);
    if (power.exponent % 2 == 1) root.inside *= power.base;
  }
  return root;
}

std::string ThousandthsText(const mpz_class& thousandths) {
  const mpz_class magnitude = abs(thousandths);
  std::string fraction = mpz_class(magnitude % 1000).get_str();
  fraction.insert(0, 3 - fraction.size(), '0');
  return (thousandths < 0 ? "-" : "") + mpz_class(magnitude / 1000).get_str() + "," + fraction;
}

mpz_class RootThousandths(const mpz_class& num, const mpz_class& den) {
  // √(num/den)·1000 = √(num·den·10⁶)/den: the floor of its whole root divided, then
  // up when the value reaches the half above it.
  const mpz_class scaled = num * den * 1000000;
  mpz_class thousandths = SquareRootFloor(scaled) / den;
  const mpz_class half = den * (2 * thousandths + 1);
  const int side = cmp(4 * scaled, half * half);
  if (side > 0 || (side == 0 && mpz_odd_p(thousandths.get_mpz_t()))) ++thousandths;
  return thousandths;
}

std::string RootOfFractionText(const mpz_class& num, const mpz_class& den, std::chrono::nanoseconds budget) {
  const mpz_class common = gcd(num, den);
  const mpz_class p = num / common, q = den / common;
  // √(p/q) = √p·√q/q, the roots of coprime p and q having no common factor.
  const Root top = SimplifyRoot(p, budget), bottom = SimplifyRoot(q, budget);
  mpz_class outside = top.outside, divisor = bottom.outside * bottom.inside;
  const mpz_class inside = top.inside * bottom.inside;
  const mpz_class shared = gcd(outside, divisor);
  outside /= shared;
  divisor /= shared;
  const std::string exact = QuotientText(RootProductText(outside, inside), divisor, 1);
  if (inside == 1 && divisor == 1) return exact;
  return exact + " ≈ " + ThousandthsText(RootThousandths(p, q));
}

std::string CosineText(const mpz_class& dot, const mpz_class& squares1, const mpz_class& squares2,
                       std::chrono::nanoseconds budget) {
  if (dot == 0) return "0";
  const Root first = SimplifyRoot(squares1, budget), second = SimplifyRoot(squares2, budget);
  // dot/(c·√b) with the roots' common part taken out of their product...
  const mpz_class shared = gcd(first.inside, second.inside);
  const mpz_class b = (first.inside / shared) * (second.inside / shared);
  const mpz_class c = first.outside * second.outside * shared;
  // ...then the whole numbers cancelled, and what the dividend shares with b written
  // as its root: p/(c·√b) = (p/k)·√k / (c·√(b/k)) for k = gcd(p, b).
  const mpz_class cancel = gcd(dot, c);
  const mpz_class p = abs(dot) / cancel, divisor = c / cancel;
  const mpz_class k = gcd(p, b);
  return (dot < 0 ? "-" : "") + QuotientText(RootProductText(p / k, k), divisor, b / k);
}

std::string AngleText(const mpz_class& dot, const mpz_class& squares1, const mpz_class& squares2) {
  const mpz_class product = squares1 * squares2;
  const mpz_class dotSquare = dot * dot;
  // cos² = 0, 1/4, 1/2, 3/4, 1: the angles of a whole number of degrees, acute ones
  // for a positive cosine.
  const struct {
    int numerator, denominator;
    int acute;
  } exact[] = {{0, 1, 90}, {1, 4, 60}, {1, 2, 45}, {3, 4, 30}, {1, 1, 0}};
  for (const auto& angle : exact) {
    if (angle.denominator * dotSquare != angle.numerator * product) continue;
    return "= " + std::to_string(dot >= 0 ? angle.acute : 180 - angle.acute) + "°";
  }
  // The sine's part |u×v|² = |u|²|v|² - (u·v)² exact, then the angle from both.
  const double across = std::sqrt(mpz_class(product - dotSquare).get_d());
  const double degrees = std::atan2(across, dot.get_d()) * 180 / std::numbers::pi;
  return "≈ " + ThousandthsText(mpz_class(std::nearbyint(degrees * 1000))) + "°";
}
