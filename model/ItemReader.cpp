#include "model/ItemReader.h"

namespace {

// Items are short: a plain scan beats a library search call per field.
std::size_t Find(std::string_view text, char c, std::size_t from) {
  for (; from < text.size(); ++from)
    if (text[from] == c) return from;
  return std::string_view::npos;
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
  const std::size_t equals = Find(item, '=', from);
  return equals == std::string_view::npos ? std::string_view{} : item.substr(equals + 1);
}

// Everything after the first "COL=" of the item.
std::string_view ColorAfterTag(std::string_view item) {
  constexpr std::string_view kColorTag = "COL=";
  for (std::size_t at = item.find('C'); at != std::string_view::npos; at = item.find('C', at + 1))
    if (item.substr(at, kColorTag.size()) == kColorTag) return item.substr(at + kColorTag.size());
  return {};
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
