#include "model/ItemReader.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>

#include "model/IntConv.h"

namespace {

// Items are short: a plain scan beats a library search call per field.
std::size_t Find(std::string_view text, char c, std::size_t from) {
  for (; from < text.size(); ++from)
    if (text[from] == c) return from;
  return std::string_view::npos;
}

// Find for "=", eight bytes at a time: the next "=" of an item lies a few bytes on,
// at a distance that varies with the number before it, where a byte-by-byte scan
// would end its loop at an unpredictable turn.
std::size_t FindEquals(std::string_view text, std::size_t from) {
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u, kHighs = 0x8080808080808080u;
    for (; from + 8 <= text.size(); from += 8) {
      std::uint64_t word;
      std::memcpy(&word, text.data() + from, sizeof word);
      const std::uint64_t x = word ^ (kOnes * '=');
      // The lowest high bit marks the first byte that was "=".
      const std::uint64_t found = (x - kOnes) & ~x & kHighs;
      if (found != 0) return from + static_cast<std::size_t>(std::countr_zero(found) / 8);
    }
  }
  return Find(text, '=', from);
}

// The value after the first "=" found from `from` on, up to the next "|" (or the end
// of the text). Empty when there is no "=". The next "=" is looked for from the start
// of this value on; the scan of the value notes where it lies, so that every
// character is looked at once. Moves `from` to that "=".
std::string_view NextField(std::string_view item, std::size_t& from) {
  const std::size_t equals = Find(item, '=', from);
  if (equals == std::string_view::npos) {
    from = item.size();
    return {};
  }
  const std::size_t start = equals + 1;
  std::size_t nextEquals = std::string_view::npos;
  std::size_t end = start;
  for (; end < item.size() && item[end] != '|'; ++end)
    if (item[end] == '=' && nextEquals == std::string_view::npos) nextEquals = end;
  from = nextEquals != std::string_view::npos ? nextEquals : end;
  return item.substr(start, end - start);
}

// Everything after the next "=" found from `from` on.
std::string_view RestAfterEquals(std::string_view item, std::size_t from) {
  const std::size_t equals = FindEquals(item, from);
  return equals == std::string_view::npos ? std::string_view{} : item.substr(equals + 1);
}

// Everything after the first "COL=" of the item.
std::string_view ColorAfterTag(std::string_view item) {
  constexpr std::string_view kColorTag = "COL=";
  for (std::size_t at = item.find('C'); at != std::string_view::npos; at = item.find('C', at + 1))
    if (item.substr(at, kColorTag.size()) == kColorTag) return item.substr(at + kColorTag.size());
  return {};
}

// One value of the common form read where `at` stands, in one pass: the text up to
// the next "=", then a minus and one to nine digits up to a "|". Leaves `at` on that
// "|". False for anything else, which the general reader then takes; also for an
// "=" that closes a "COL=", where a line item's colour would begin.
// The value of up to seven digits that eight bytes of text begin with, when a "|"
// follows the digits within them. A byte is a digit when both it and it plus 6 have
// the high half 3; the first byte that is none ends the digits (a carry out of a
// byte only reaches the bytes after it).
bool EightByteValue(const char* text, std::int32_t& value, int& length) {
  std::uint64_t word;
  std::memcpy(&word, text, sizeof word);
  constexpr std::uint64_t kHigh = 0xF0F0F0F0F0F0F0F0u, kThrees = 0x3030303030303030u;
  const std::uint64_t nonDigits = ((word & kHigh) ^ kThrees) | (((word + 0x0606060606060606u) & kHigh) ^ kThrees);
  if (nonDigits == 0) return false;
  length = std::countr_zero(nonDigits) / 8;
  if (length == 0 || text[length] != '|') return false;
  // The digits to the top bytes, zeros before them; then pairs, fours and eights
  // of digits are joined in three multiplications.
  std::uint64_t digits = (word << (64 - 8 * length)) & 0x0F0F0F0F0F0F0F0Fu;
  digits = (digits * 10 + (digits >> 8)) & 0x00FF00FF00FF00FFu;
  digits = (digits * 100 + (digits >> 16)) & 0x0000FFFF0000FFFFu;
  digits = (digits * 10000 + (digits >> 32)) & 0xFFFFFFFFu;
  value = static_cast<std::int32_t>(digits);
  return true;
}

// Where a value of the common form stood: its "=", and whether its text was the
// plain decimal one (no leading zero, no minus before 0).
struct ShortValueForm {
  std::size_t equals = 0;
  bool plain = false;
};

// One value of the common form read where `at` stands, in one pass: the text up to
// the next "=", then a minus and one to nine digits up to a "|". Leaves `at` on that
// "|". False for anything else, which the general reader then takes; also for an
// "=" that closes a "COL=", where a line item's colour would begin.
bool NextShortValue(std::string_view item, std::size_t& at, std::int32_t& value, ShortValueForm& form) {
  const std::size_t equals = FindEquals(item, at);
  form.equals = equals;
  if (equals == std::string_view::npos) return false;
  if (equals >= 3 && item[equals - 1] == 'L' && item[equals - 2] == 'O' && item[equals - 3] == 'C') return false;
  const std::size_t start = equals + 1;
  if (start >= item.size()) return false;
  // The sign is taken as a number: signs vary from item to item, and a branch on
  // them would be guessed wrong half of the time.
  const std::int32_t negative = item[start] == '-';
  const std::size_t digitsAt = start + static_cast<std::size_t>(negative);
  std::int32_t number = 0;
  int length = 0;
  if constexpr (std::endian::native == std::endian::little) {
    if (digitsAt + 8 <= item.size() && EightByteValue(item.data() + digitsAt, number, length)) {
      value = (number ^ -negative) + negative;
      at = digitsAt + static_cast<std::size_t>(length);
      form.plain = (length == 1 || item[digitsAt] != '0') && !(negative && number == 0);
      return true;
    }
  }
  const char* p = item.data() + digitsAt;
  const char* const end = item.data() + item.size();
  // Nine digits stay within 32 bits; a tenth stands where the "|" must be.
  for (; p != end && length < 9; ++p, ++length) {
    const unsigned digit = static_cast<unsigned char>(*p) - static_cast<unsigned>('0');
    if (digit > 9) break;
    number = number * 10 + static_cast<std::int32_t>(digit);
  }
  if (length < 1 || p == end || *p != '|') return false;
  value = (number ^ -negative) + negative;
  at = static_cast<std::size_t>(p - item.data());
  form.plain = (length == 1 || item[digitsAt] != '0') && !(negative && number == 0);
  return true;
}

constexpr std::string_view kColorField = "| COL=";

// Whether `tag` (of four bytes or more, ending in the value's "=") begins at `from`:
// its first four bytes compared at once, then the rest.
bool TagBefore(std::string_view item, const ShortValueForm& form, std::size_t from, std::string_view tag) {
  if (!form.plain || form.equals + 1 != from + tag.size()) return false;
  std::uint32_t have, want;
  std::memcpy(&have, item.data() + from, sizeof have);
  std::memcpy(&want, tag.data(), sizeof want);
  return have == want && (tag.size() == 4 || item[from + 4] == tag[4]);
}

// Whether "| COL=" begins at `at`.
bool ColorFieldAt(std::string_view item, std::size_t at) {
  if (at + kColorField.size() > item.size()) return false;
  std::uint32_t have, want;
  std::memcpy(&have, item.data() + at, sizeof have);
  std::memcpy(&want, kColorField.data(), sizeof want);
  return have == want && item[at + 4] == kColorField[4] && item[at + 5] == kColorField[5];
}

bool TryReadShortPoint(std::string_view item, PointNumbers& numbers) {
  std::size_t at = 0;
  ShortValueForm x, y, z;
  if (!NextShortValue(item, at, numbers.x, x)) return false;
  const std::size_t afterX = at;
  if (!NextShortValue(item, at, numbers.y, y)) return false;
  const std::size_t afterY = at;
  if (!NextShortValue(item, at, numbers.z, z)) return false;
  numbers.color = RestAfterEquals(item, at);
  // The first "=" of all ends the first tag.
  numbers.plain = x.equals >= 3 && TagBefore(item, x, x.equals - 3, "| X=") && TagBefore(item, y, afterX, "| Y=") &&
                  TagBefore(item, z, afterY, "| Z=") && ColorFieldAt(item, at);
  return true;
}

bool TryReadShortLine(std::string_view item, LineNumbers& numbers) {
  std::size_t at = 0;
  ShortValueForm p1, p2;
  if (!NextShortValue(item, at, numbers.p1, p1)) return false;
  const std::size_t afterP1 = at;
  if (!NextShortValue(item, at, numbers.p2, p2)) return false;
  // No "COL=" ends before here: the only "=" so far were the two values' own. It
  // mostly begins right after the "|" and a blank.
  const bool colorField = ColorFieldAt(item, at);
  numbers.color = colorField ? item.substr(at + kColorField.size()) : ColorAfterTag(item.substr(at));
  numbers.plain = colorField && p1.equals >= 4 && TagBefore(item, p1, p1.equals - 4, "| P1=") &&
                  TagBefore(item, p2, afterP1, "| P2=");
  return true;
}

}  // namespace

PointFields ReadPointItem(std::string_view item) {
  PointFields fields;
  std::size_t from = 0;
  fields.x = NextField(item, from);
  fields.y = NextField(item, from);
  fields.z = NextField(item, from);
  fields.color = RestAfterEquals(item, from);
  return fields;
}

GroupFields ReadGroupFields(std::string_view entry) {
  GroupFields fields;
  const std::size_t bar = Find(entry, '|', 0);
  fields.fileName = entry.substr(0, bar);
  // The fields are looked for after the file name, which may hold an "=" itself.
  std::size_t from = bar == std::string_view::npos ? entry.size() : bar;
  for (std::string_view* value : {&fields.x, &fields.y, &fields.z, &fields.a, &fields.b})
    *value = NextField(entry, from);
  fields.g = RestAfterEquals(entry, from);
  return fields;
}

LineFields ReadLineItem(std::string_view item) {
  LineFields fields;
  std::size_t from = 0;
  fields.p1 = NextField(item, from);
  fields.p2 = NextField(item, from);
  fields.color = ColorAfterTag(item);
  return fields;
}

PointNumbers ReadPointNumbers(std::string_view item) {
  PointNumbers numbers;
  if (TryReadShortPoint(item, numbers)) return numbers;
  const PointFields fields = ReadPointItem(item);
  numbers.x = StrToInt(fields.x);
  numbers.y = StrToInt(fields.y);
  numbers.z = StrToInt(fields.z);
  numbers.color = fields.color;
  return numbers;
}

LineNumbers ReadLineNumbers(std::string_view item) {
  LineNumbers numbers;
  if (TryReadShortLine(item, numbers)) return numbers;
  const LineFields fields = ReadLineItem(item);
  numbers.p1 = StrToInt(fields.p1);
  numbers.p2 = StrToInt(fields.p2);
  numbers.color = fields.color;
  return numbers;
}

std::optional<PointNumbers> TryReadPointNumbers(std::string_view item) {
  PointNumbers numbers;
  if (TryReadShortPoint(item, numbers)) return numbers;
  const PointFields fields = ReadPointItem(item);
  const std::optional<std::int32_t> x = TryStrToInt(fields.x);
  const std::optional<std::int32_t> y = TryStrToInt(fields.y);
  const std::optional<std::int32_t> z = TryStrToInt(fields.z);
  if (!x || !y || !z) return std::nullopt;
  return PointNumbers{*x, *y, *z, fields.color};
}

std::optional<LineNumbers> TryReadLineNumbers(std::string_view item) {
  LineNumbers numbers;
  if (TryReadShortLine(item, numbers)) return numbers;
  const LineFields fields = ReadLineItem(item);
  const std::optional<std::int32_t> p1 = TryStrToInt(fields.p1);
  const std::optional<std::int32_t> p2 = TryStrToInt(fields.p2);
  if (!p1 || !p2) return std::nullopt;
  return LineNumbers{*p1, *p2, fields.color};
}

namespace {

// The tags, each followed by the plain decimal text of a number, then "| COL=": the
// numbers, or nothing for a text in another form.
template <std::size_t N>
std::optional<std::array<std::int32_t, N>> PlainFields(std::string_view text,
                                                       const std::array<std::string_view, N>& tags) {
  std::array<std::int32_t, N> numbers{};
  std::size_t at = 0;
  for (std::size_t i = 0; i < N; ++i) {
    if (text.substr(at, tags[i].size()) != tags[i]) return std::nullopt;
    at += tags[i].size();
    const char* begin = text.data() + at;
    const auto [read, error] = std::from_chars(begin, text.data() + text.size(), numbers[i]);
    if (error != std::errc()) return std::nullopt;
    // Plain: the text std::to_chars writes for the number.
    char plain[12];
    const auto [written, unused] = std::to_chars(plain, plain + sizeof plain, numbers[i]);
    if (written - plain != read - begin || !std::equal(plain, written, begin)) return std::nullopt;
    at += static_cast<std::size_t>(read - begin);
  }
  if (text.substr(at, kColorField.size()) != kColorField) return std::nullopt;
  return numbers;
}

}  // namespace

std::optional<std::array<std::int32_t, 3>> PlainPointKeyNumbers(std::string_view key) {
  return PlainFields<3>(key, {"| X=", "| Y=", "| Z="});
}

std::optional<std::array<std::int32_t, 2>> PlainLineKeyNumbers(std::string_view key) {
  return PlainFields<2>(key, {"| P1=", "| P2="});
}

