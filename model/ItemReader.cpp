#include "model/ItemReader.h"

namespace {

// The value after the first "=" found from `from` on, up to the next "|" (or the end
// of the text). Moves `from` to the start of that value. Empty when there is no "=".
std::string_view NextField(std::string_view item, std::size_t& from) {
  const std::size_t equals = item.find('=', from);
  if (equals == std::string_view::npos) {
    from = item.size();
    return {};
  }
  from = equals + 1;
  const std::size_t bar = item.find('|', from);
  return item.substr(from, bar == std::string_view::npos ? std::string_view::npos : bar - from);
}

// Everything after the next "=" found from `from` on.
std::string_view RestAfterEquals(std::string_view item, std::size_t from) {
  const std::size_t equals = item.find('=', from);
  return equals == std::string_view::npos ? std::string_view{} : item.substr(equals + 1);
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

LineFields ReadLineItem(std::string_view item) {
  LineFields fields;
  std::size_t from = 0;
  fields.p1 = NextField(item, from);
  fields.p2 = NextField(item, from);
  constexpr std::string_view kColorTag = "COL=";
  const std::size_t tag = item.find(kColorTag);
  if (tag != std::string_view::npos) fields.color = item.substr(tag + kColorTag.size());
  return fields;
}
