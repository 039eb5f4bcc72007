#pragma once
// The LZW compression of the pixels of a GIF image, as the format's decoders read
// it back: a clear code first, codes one bit wider than the entries of the colour
// table and widened as the code table grows up to 12 bits, and the end code last.
// Once all 4096 codes are taken, the table either starts afresh with a clear code
// or is kept as it is to the end of the image, as the format allows: the strings
// of a picture's first part serve all of it where its parts are much alike.
#include <cstdint>
#include <span>
#include <vector>

class GifLzw {
 public:
  enum class WhenFull { StartAfresh, KeepTable };

  // The codes of `entries` (each below 2 to the power `codeSize`, 2 to 8) in
  // sub-blocks of at most 255 bytes, each led by its length, in `blocks`; the
  // empty block that ends them is not among them.
  void Compress(std::span<const std::uint8_t> entries, int codeSize, WhenFull whenFull,
                std::vector<std::uint8_t>& blocks);

 private:
  // The code of the string of code `code` followed by `entry`, or 0 for none: no
  // string longer than one entry has a code below the end code.
  std::uint32_t Find(std::uint32_t code, std::uint32_t entry) const;
  void Add(std::uint32_t code, std::uint32_t entry, std::uint32_t child);
  void StartAfresh();

  int codeSize_ = 0;
  // The strings' codes: by code and entry in a table of them for up to 32 entries;
  // else found by open addressing, a slot holding code and entry above the string's
  // code.
  std::vector<std::uint16_t> children_;
  std::vector<std::uint32_t> slots_;
  std::uint32_t used_ = 0;  // codes given to strings since the table started afresh
};
