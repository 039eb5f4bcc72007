#include "base/ShortestNumber.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include <fmt/format.h>

namespace {

// Above it a double's shortest digits followed by zeros may name another whole
// number than the double is; the plain form writes the double's own digits there.
constexpr double kTwoTo53 = 9007199254740992.0;

// The decimal digits of a whole number, twenty-four of them with its leading zeros,
// and room after them to be read kShortestNumberSize characters at a time from any
// digit on. Each eight digits are split into halves and quarters that the processor
// divides side by side: dividing the whole number by 100 after 100 would wait for
// every division before, and a branch on the count of digits would be guessed wrong
// half of the time.
class Digits {
 public:
  explicit Digits(std::uint64_t value) : count_(Count(value)) {
    char* const end = text_ + kEnd;
    WriteEight(end - 8, static_cast<std::uint32_t>(value % kTenTo8));
    value /= kTenTo8;
    WriteEight(end - 16, static_cast<std::uint32_t>(value % kTenTo8));
    WriteEight(end - 24, static_cast<std::uint32_t>(value / kTenTo8));
  }
  const char* Begin() const { return text_ + kEnd - count_; }
  int Count() const { return count_; }

 private:
  static constexpr std::uint64_t kTenTo8 = 100000000;
  static constexpr std::size_t kEnd = 24;

  static int Count(std::uint64_t value) {
    static constexpr std::uint64_t kPowers[] = {1,
                                                10,
                                                100,
                                                1000,
                                                10000,
                                                100000,
                                                1000000,
                                                10000000,
                                                100000000,
                                                1000000000,
                                                10000000000,
                                                100000000000,
                                                1000000000000,
                                                10000000000000,
                                                100000000000000,
                                                1000000000000000,
                                                10000000000000000,
                                                100000000000000000,
                                                1000000000000000000,
                                                10000000000000000000u};
    // 1233 / 4096 is a little more than log10(2): the count of a number of that many
    // bits, or one less.
    const int guess = (std::bit_width(value | 1) * 1233) >> 12;
    return guess + (value >= kPowers[guess]);
  }
  // The eight digits of a number below 10^8, with its leading zeros.
  static void WriteEight(char* out, std::uint32_t value) {
    const std::uint32_t high = value / 10000, low = value % 10000;
    WritePair(out, high / 100);
    WritePair(out + 2, high % 100);
    WritePair(out + 4, low / 100);
    WritePair(out + 6, low % 100);
  }
  static void WritePair(char* out, std::uint32_t value) {
    static constexpr char kPairs[] =
        "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243444546474849"
        "5051525354555657585960616263646566676869707172737475767778798081828384858687888990919293949596979899";
    std::memcpy(out, kPairs + 2 * value, 2);
  }

  char text_[kEnd + kShortestNumberSize];
  int count_;
};

// Texts are put together with moves of a fixed size, which take a few instructions
// where a move of a varying size takes a loop or a call.
void Copy(char* out, const char* from) { std::memcpy(out, from, kShortestNumberSize); }
void Zeros(char* out) { std::memset(out, '0', kShortestNumberSize); }

}  // namespace

char* WriteShortestNumber(char* out, double value) {
  if (!std::isfinite(value)) return std::to_chars(out, out + kShortestNumberSize, value).ptr;
  // The text is put together here, each part written whole and the next written over
  // what follows it, and copied out whole.
  char text[3 * kShortestNumberSize];
  char* at = text;
  // Without a branch: signs come in no order a processor could guess.
  *at = '-';
  at += std::signbit(value);
  if (value == 0) {
    *at++ = '0';
  } else {
    // The shortest digits that read back as the value, with their power of ten:
    // Dragonbox, as fmt's own formatting finds them.
    auto decimal = fmt::detail::dragonbox::to_decimal(std::fabs(value));
    std::uint64_t significand = decimal.significand;
    int exponent = decimal.exponent;
    while (significand % 10 == 0) {
      significand /= 10;
      ++exponent;
    }
    const Digits digits(significand);
    const char* const first = digits.Begin();
    const int count = digits.Count();
    // The power of ten of the first digit, and the length of each form.
    const int leading = exponent + count - 1;
    const int exponentForm = count + (count > 1) + (leading <= -100 || leading >= 100 ? 5 : 4);
    const int plainForm = exponent >= 0 ? count + exponent : leading >= 0 ? count + 1 : count + 1 - leading;
    if (plainForm > exponentForm) {
      *at++ = first[0];
      if (count > 1) {
        *at = '.';
        Copy(at + 1, first + 1);
        at += count;
      }
      *at++ = 'e';
      *at++ = leading < 0 ? '-' : '+';
      const int power = leading < 0 ? -leading : leading;
      if (power >= 100) *at++ = static_cast<char>('0' + power / 100);
      *at++ = static_cast<char>('0' + power / 10 % 10);
      *at++ = static_cast<char>('0' + power % 10);
    } else if (exponent >= 0) {
      if (exponent > 0 && std::fabs(value) >= kTwoTo53) return std::to_chars(out, out + kShortestNumberSize, value).ptr;
      Copy(at, first);
      Zeros(at + count);
      at += count + exponent;
    } else if (leading >= 0) {
      Copy(at, first);
      at[leading + 1] = '.';
      Copy(at + leading + 2, first + leading + 1);
      at += count + 1;
    } else {
      at[0] = '0';
      at[1] = '.';
      Zeros(at + 2);
      Copy(at - leading + 1, first);
      at += count + 1 - leading;
    }
  }
  Copy(out, text);
  return out + (at - text);
}
