#include "model/ItemText.h"

#include <algorithm>
#include <cstring>

namespace {

// Writes the item's parts one after another: whole numbers and texts.
class ItemWriter {
 public:
  // Two digits at a time, from the last: the numbers of an item are a few digits.
  ItemWriter& operator<<(std::int32_t number) {
    static constexpr char kPairs[] =
        "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243444546474849"
        "5051525354555657585960616263646566676869707172737475767778798081828384858687888990919293949596979899";
    std::uint32_t value = number < 0 ? 0u - static_cast<std::uint32_t>(number) : static_cast<std::uint32_t>(number);
    if (number < 0) *at_++ = '-';
    char digits[10];
    char* const last = digits + sizeof digits;
    char* first = last;
    for (; value >= 100; value /= 100) {
      first -= 2;
      std::memcpy(first, kPairs + 2 * (value % 100), 2);
    }
    if (value >= 10) {
      first -= 2;
      std::memcpy(first, kPairs + 2 * value, 2);
    } else {
      *--first = static_cast<char>('0' + value);
    }
    at_ = std::copy(first, last, at_);
    return *this;
  }
  ItemWriter& operator<<(std::string_view text) {
    // A colour text that does not fit is left to the general writer.
    if (text.size() > static_cast<std::size_t>(end_ - at_)) {
      overflow_ = true;
      return *this;
    }
    at_ = std::copy(text.begin(), text.end(), at_);
    return *this;
  }
  bool Overflowed() const { return overflow_; }
  std::string Text() const { return std::string(buffer_, static_cast<std::size_t>(at_ - buffer_)); }

 private:
  // Room for the tags and four numbers of eleven characters, with room to spare for
  // the colour name.
  char buffer_[96];
  char* at_ = buffer_;
  char* const end_ = buffer_ + sizeof buffer_;
  bool overflow_ = false;
};

}  // namespace

std::string PointItemText(int number, std::string_view x, std::string_view y, std::string_view z,
                          std::string_view color) {
  std::string item = std::to_string(number);
  item.append("| X=").append(x);
  item.append("| Y=").append(y);
  item.append("| Z=").append(z);
  item.append("| COL=").append(color);
  return item;
}

std::string LineItemText(int number, std::string_view p1, std::string_view p2, std::string_view color) {
  std::string item = std::to_string(number);
  item.append("| P1=").append(p1);
  item.append("| P2=").append(p2);
  item.append("| COL=").append(color);
  return item;
}

std::string PointItemText(int number, std::int32_t x, std::int32_t y, std::int32_t z, std::string_view color) {
  ItemWriter item;
  item << number << "| X=" << x << "| Y=" << y << "| Z=" << z << "| COL=" << color;
  if (item.Overflowed()) return PointItemText(number, std::to_string(x), std::to_string(y), std::to_string(z), color);
  return item.Text();
}

std::string LineItemText(int number, std::int32_t p1, std::int32_t p2, std::string_view color) {
  ItemWriter item;
  item << number << "| P1=" << p1 << "| P2=" << p2 << "| COL=" << color;
  if (item.Overflowed()) return LineItemText(number, std::to_string(p1), std::to_string(p2), color);
  return item.Text();
}
