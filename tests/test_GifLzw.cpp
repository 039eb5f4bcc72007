// The LZW coder of the GIF images: its codes, read back as the format describes,
// give the entries that went in, whichever way it goes on once the code table is
// full, for tables of every size.
#include "demo/GifLzw.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// The codes of the sub-blocks, read from the lowest bit up, decoded into entries:
// a clear code starts the table afresh, the codes widen once the next code to give
// no longer fits, up to 12 bits, and a full table stays as it is. Nothing for codes
// a decoder would refuse.
std::optional<std::vector<std::uint8_t>> Decode(const std::vector<std::uint8_t>& blocks, int codeSize) {
  std::vector<std::uint8_t> bytes;
  for (std::size_t at = 0; at < blocks.size(); at += std::size_t{blocks[at]} + 1) {
    if (blocks[at] == 0 || at + blocks[at] >= blocks.size()) return std::nullopt;
    bytes.insert(bytes.end(), blocks.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                 blocks.begin() + static_cast<std::ptrdiff_t>(at) + 1 + blocks[at]);
  }
  const int clear = 1 << codeSize, end = clear + 1;
  std::vector<std::vector<std::uint8_t>> table;
  auto restart = [&] {
    table.assign(static_cast<std::size_t>(end) + 1, {});
    for (int c = 0; c < clear; ++c) table[static_cast<std::size_t>(c)] = {static_cast<std::uint8_t>(c)};
  };
  restart();
  int width = codeSize + 1;
  std::size_t bit = 0;
  std::optional<std::vector<std::uint8_t>> previous;
  std::vector<std::uint8_t> out;
  for (;;) {
    if (bit + static_cast<std::size_t>(width) > bytes.size() * 8) return std::nullopt;
    int code = 0;
    for (int b = 0; b < width; ++b, ++bit) code |= ((bytes[bit / 8] >> (bit % 8)) & 1) << b;
    if (code == clear) {
      restart();
      width = codeSize + 1;
      previous.reset();
      continue;
    }
    if (code == end) return out;
    std::vector<std::uint8_t> string;
    if (code < static_cast<int>(table.size()) && code != end && !table[static_cast<std::size_t>(code)].empty()) {
      string = table[static_cast<std::size_t>(code)];
    } else if (code == static_cast<int>(table.size()) && previous) {
      string = *previous;
      string.push_back(previous->front());
    } else {
      return std::nullopt;
    }
    if (previous && table.size() < 4096) {
      std::vector<std::uint8_t> added = *previous;
      added.push_back(string.front());
      table.push_back(added);
    }
    if (table.size() == (std::size_t{1} << width) && width < 12) ++width;
    out.insert(out.end(), string.begin(), string.end());
    previous = string;
  }
}

TEST(GifLzw, CodesDecodeToTheEntriesForEveryTableSizeAndEitherWayWhenFull) {
  std::mt19937 random(4);
  GifLzw lzw;
  for (int codeSize = 2; codeSize <= 8; ++codeSize) {
    std::uniform_int_distribution<int> entry(0, (1 << codeSize) - 1);
    // Noise, which fills the table again and again, and runs of a few entries, as
    // in a picture.
    std::vector<std::uint8_t> noise(50'000), runs;
    for (std::uint8_t& e : noise) e = static_cast<std::uint8_t>(entry(random));
    while (runs.size() < 200'000) runs.insert(runs.end(), std::uniform_int_distribution<std::size_t>(1, 90)(random),
                                               static_cast<std::uint8_t>(entry(random) % 3));
    for (const auto& [name, entries] : {std::pair{"noise", noise}, {"runs", runs}, {"one entry", std::vector<std::uint8_t>{1}}})
      for (const GifLzw::WhenFull whenFull : {GifLzw::WhenFull::StartAfresh, GifLzw::WhenFull::KeepTable}) {
        SCOPED_TRACE(std::string(name) + ", code size " + std::to_string(codeSize) +
                     (whenFull == GifLzw::WhenFull::KeepTable ? ", table kept" : ", table afresh"));
        std::vector<std::uint8_t> blocks;
        lzw.Compress(entries, codeSize, whenFull, blocks);
        EXPECT_EQ(Decode(blocks, codeSize), entries);
      }
  }
}

}  // namespace
