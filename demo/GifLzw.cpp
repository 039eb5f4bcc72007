/*
 * Codes a run of colour entries with LZW as GIF images use it and leaves the result as
 * length-prefixed sub-blocks. Compress follows the longest string already in the table through
 * Find, writes its code, and gives that string lengthened by one entry a new code through Add.
 * CodeWriter packs the codes into bytes. Find, Add and StartAfresh share codeSize_, which picks
 * between a directly indexed table and a hashed one, so Compress sets it first.
 */
#include "demo/GifLzw.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kCodes = 4096;
constexpr int kWidestCode = 12;
constexpr int kDirectCodeSize = 5;
// 8192 slots for fewer than 4096 strings: the table stays under half full, so a probe meets an
// empty slot and ends.
constexpr std::uint32_t kSlotBits = 13;
constexpr std::uint32_t kSlotMask = (1u << kSlotBits) - 1;

// Codes packed from the lowest bit up, into sub-blocks of at most 255 bytes.
class CodeWriter {
 public:
  explicit CodeWriter(std::vector<std::uint8_t>& blocks) : blocks_(blocks) { blocks_.clear(); }
  void Put(std::uint32_t code, int width) {
    // With 3-bit codes 4, 1 and 5, pending_ grows to 4 + 8 + 320 = 332; the byte 76 goes out and
    // one bit stays behind.
    pending_ |= static_cast<std::uint64_t>(code) << bits_;
    bits_ += width;
    while (bits_ >= 8) {
      Byte(static_cast<std::uint8_t>(pending_));
      pending_ >>= 8;
      bits_ -= 8;
    }
  }
  void End() {
    if (bits_ > 0) Byte(static_cast<std::uint8_t>(pending_));
    bits_ = 0;
    pending_ = 0;
  }

 private:
  void Byte(std::uint8_t byte) {
    if (blockStart_ == kNoBlock || blocks_[blockStart_] == 255) {
      blockStart_ = blocks_.size();
      blocks_.push_back(0);
    }
    blocks_.push_back(byte);
    ++blocks_[blockStart_];
  }

  static constexpr std::size_t kNoBlock = static_cast<std::size_t>(-1);
  std::vector<std::uint8_t>& blocks_;
  std::size_t blockStart_ = kNoBlock;
  std::uint64_t pending_ = 0;
  int bits_ = 0;
};

std::uint32_t SlotOf(std::uint32_t key) { return (key * 2654435761u) >> (32 - kSlotBits); }

}  // namespace

std::uint32_t GifLzw::Find(std::uint32_t code, std::uint32_t entry) const {
  if (codeSize_ <= kDirectCodeSize) return children_[(code << codeSize_) | entry];
  const std::uint32_t key = (code << 8) | entry;
  for (std::uint32_t slot = SlotOf(key);; slot = (slot + 1) & kSlotMask) {
    const std::uint32_t held = slots_[slot];
    // New codes start after the end code, so 0 is never a child and can mark both an empty slot
    // and "not found".
    if (held == 0) return 0;
    if ((held >> 12) == key) return held & (kCodes - 1);
  }
}

void GifLzw::Add(std::uint32_t code, std::uint32_t entry, std::uint32_t child) {
  if (codeSize_ <= kDirectCodeSize) {
    children_[(code << codeSize_) | entry] = static_cast<std::uint16_t>(child);
    return;
  }
  const std::uint32_t key = (code << 8) | entry;
  std::uint32_t slot = SlotOf(key);
  while (slots_[slot] != 0) slot = (slot + 1) & kSlotMask;
  slots_[slot] = (key << 12) | child;
}

// Only the strings given codes since the last start are in the table.
void GifLzw::StartAfresh() {
  if (codeSize_ <= kDirectCodeSize) {
    const std::uint32_t first = (1u << codeSize_) + 2;
    std::fill_n(children_.begin(), static_cast<std::size_t>(first + used_) << codeSize_, std::uint16_t{0});
  } else {
    std::fill(slots_.begin(), slots_.end(), 0u);
  }
  // Reset only after the fill above, whose length depends on it.
  used_ = 0;
}

void GifLzw::Compress(std::span<const std::uint8_t> entries, int codeSize, WhenFull whenFull,
                      std::vector<std::uint8_t>& blocks) {
  codeSize_ = codeSize;
  if (codeSize_ <= kDirectCodeSize)
    children_.assign(static_cast<std::size_t>(kCodes) << codeSize_, 0);
  else
    slots_.assign(std::size_t{1} << kSlotBits, 0);
  used_ = 0;

  const std::uint32_t clear = 1u << codeSize_;
  const std::uint32_t end = clear + 1;
  CodeWriter writer(blocks);
  int width = codeSize_ + 1;
  writer.Put(clear, width);
  if (!entries.empty()) {
    // With codeSize 2, the entries 1 1 1 1 give clear 4, then 1 (adding 6 for "1 1"), 6 (adding 7)
    // and 1, then end 5.
    std::uint32_t string = entries[0];
    for (std::size_t i = 1; i < entries.size(); ++i) {
      const std::uint32_t entry = entries[i];
      if (const std::uint32_t longer = Find(string, entry)) {
        string = longer;
        continue;
      }
      writer.Put(string, width);
      const std::uint32_t next = end + 1 + used_;
      // The decoder widens its codes once the next code it would give does not fit.
      if (next >= (1u << width) && width < kWidestCode) ++width;
      if (next < kCodes) {
        Add(string, entry, next);
        ++used_;
      } else if (whenFull == WhenFull::StartAfresh) {
        // The clear code still goes out in the old width; the decoder narrows only after reading
        // it.
        writer.Put(clear, width);
        StartAfresh();
        width = codeSize_ + 1;
      }
      string = entry;
    }
    writer.Put(string, width);
    // The decoder also counts the last string, so the end code may need the wider form: in the
    // example above next is 8, and 5 takes 4 bits.
    const std::uint32_t next = end + 1 + used_;
    if (next >= (1u << width) && width < kWidestCode) ++width;
  }
  writer.Put(end, width);
  writer.End();
}
