#include "model/ItemText.h"

#include <array>
#include <charconv>
#include <cstring>

namespace {

// The item's number in decimal, then each field after its separator: the text is
// made at its length at once and filled in.
template <std::size_t N>
std::string ItemText(int number, const std::array<std::string_view, N>& parts) {
  char digits[16];
  const char* const digitsEnd = std::to_chars(digits, digits + sizeof digits, number).ptr;
  const auto numberLength = static_cast<std::size_t>(digitsEnd - digits);
  std::size_t size = numberLength;
  for (std::string_view part : parts) size += part.size();
  std::string item(size, '\0');
  char* out = item.data();
  std::memcpy(out, digits, numberLength);
  out += numberLength;
  for (std::string_view part : parts) {
    if (part.empty()) continue;
    std::memcpy(out, part.data(), part.size());
    out += part.size();
  }
  return item;
}

// A whole number's decimal digits, two at a time from the last: the numbers of an
// item are a few digits, as std::to_string writes them.
class Digits {
 public:
  explicit Digits(std::int32_t number) {
    static constexpr char kPairs[] =
        "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243444546474849"
        "5051525354555657585960616263646566676869707172737475767778798081828384858687888990919293949596979899";
    std::uint32_t value = number < 0 ? 0u - static_cast<std::uint32_t>(number) : static_cast<std::uint32_t>(number);
    for (; value >= 100; value /= 100) {
      first_ -= 2;
      std::memcpy(first_, kPairs + 2 * (value % 100), 2);
    }
    if (value >= 10) {
      first_ -= 2;
      std::memcpy(first_, kPairs + 2 * value, 2);
    } else {
      *--first_ = static_cast<char>('0' + value);
    }
    if (number < 0) *--first_ = '-';
  }
  std::string_view View() const { return {first_, static_cast<std::size_t>(buffer_ + sizeof buffer_ - first_)}; }

 private:
  char buffer_[11];  // a sign and ten digits
  char* first_ = buffer_ + sizeof buffer_;
};

}  // namespace

std::string PointItemText(int number, std::string_view x, std::string_view y, std::string_view z,
                          std::string_view color) {
  return ItemText<8>(number, {"| X=", x, "| Y=", y, "| Z=", z, "| COL=", color});
}

std::string LineItemText(int number, std::string_view p1, std::string_view p2, std::string_view color) {
  return ItemText<6>(number, {"| P1=", p1, "| P2=", p2, "| COL=", color});
}

std::string PointItemText(int number, std::int32_t x, std::int32_t y, std::int32_t z, std::string_view color) {
  return PointItemText(number, Digits(x).View(), Digits(y).View(), Digits(z).View(), color);
}

std::string LineItemText(int number, std::int32_t p1, std::int32_t p2, std::string_view color) {
  return LineItemText(number, Digits(p1).View(), Digits(p2).View(), color);
}
