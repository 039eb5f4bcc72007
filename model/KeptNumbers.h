#pragma once
// The numbers read from the item texts of the point and the line list, kept beside
// each list and read again for exactly the items the list says have changed, so
// that a drawing reads no text that has not changed since the one before. The texts
// stay the one truth: an item whose text holds no whole number is kept as such, and
// the drawing reads that text again to fail exactly as reading it afresh does.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "base/ItemList.h"

enum class ItemReading : std::uint8_t {
  Empty,     // a free number
  Numbers,   // the fields below hold the item's numbers
  NoNumber,  // a field that must be a whole number is none
};

// A point item: X, Y, Z and the colour value of its colour name (ColorByName).
struct KeptPoint {
  std::int32_t x = 0, y = 0, z = 0;
  std::uint32_t color = 0;
  ItemReading reading = ItemReading::Empty;
  // The item is known to be in the plain form (PointNumbers::plain) with its colour
  // name in small letters: the numbers tell its text from "| X=" on.
  bool plain = false;

  static KeptPoint Read(std::string_view item);
  bool operator==(const KeptPoint&) const = default;
};

// A line item: its two point numbers and the colour value of its colour name.
struct KeptLine {
  std::int32_t p1 = 0, p2 = 0;
  std::uint32_t color = 0;
  ItemReading reading = ItemReading::Empty;
  // As for a point item, from "| P1=" on.
  bool plain = false;

  static KeptLine Read(std::string_view item);
  bool operator==(const KeptLine&) const = default;
};

// One entry an item of a list, in the list's order.
template <class Entry>
class KeptNumbers : public ItemList::Observer {
 public:
  // Reads every item of `list` and follows its changes from now on.
  explicit KeptNumbers(ItemList& list);
  // Follows no list: ReadAll fills it.
  KeptNumbers() = default;
  ~KeptNumbers() override;
  KeptNumbers(const KeptNumbers&) = delete;
  KeptNumbers& operator=(const KeptNumbers&) = delete;

  // Whether these are the numbers of `list`, kept in step with it.
  bool Follows(const ItemList& list) const { return list_ == &list; }
  // Reads every item of a list afresh, for numbers that follow no list.
  void ReadAll(const ItemList& list);
  // The numbers of the items that the next reset of the list brings, read by whoever
  // took those items apart: that reset keeps them instead of reading the items again.
  // They must be the Read of each item, in the list's order.
  void ExpectReset(std::vector<Entry> entries) { expected_ = std::move(entries); }

  std::span<const Entry> Entries() const { return entries_; }
  // The first of the entries before `end` that holds no number, or -1.
  int FirstNoNumber(std::size_t end) const;

  // Makes room for the entries of that many items, for a list about to grow to it.
  void Reserve(std::size_t count) { entries_.reserve(count); }

  // The numbers of the item about to be appended to the list, known to whoever
  // writes its text: the appending keeps them instead of reading the text again.
  // They are what reading the text gives (Entry::Read).
  void Appending(const Entry& entry) {
    handed_ = entry;
    handedOver_ = true;
  }

  // ItemList::Observer.
  void ItemChanged(int index) override;
  void ItemAppended(int index) override;
  void ItemsReset() override;
  void ItemsRemoved(int index) override;

 private:
  void Keep(std::size_t index, const Entry& entry);

  ItemList* list_ = nullptr;
  std::vector<Entry> entries_;
  std::optional<std::vector<Entry>> expected_;
  // How many entries hold no number: most lists have none, and nothing is searched.
  int noNumbers_ = 0;
  Entry handed_;
  bool handedOver_ = false;
};

using KeptPoints = KeptNumbers<KeptPoint>;
using KeptLines = KeptNumbers<KeptLine>;

extern template class KeptNumbers<KeptPoint>;
extern template class KeptNumbers<KeptLine>;
