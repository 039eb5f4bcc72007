#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "demo/GifLzw.h"
#include "toolkit/Bitmap.h"

// The colours a recorded demonstration is drawn in: the twenty named colours (black
// and the red of the texts among them) and, with the keyboard legend, the legend
// picture's colours. The file's colour table holds those the frames use.
class GifPalette {
 public:
  static constexpr int kTableSize = 256;
  using Table = std::array<tk::Color, kTableSize>;

  // The twenty named colours, then those colours of `picture` that are not among
  // them, as long as there is room.
  explicit GifPalette(const tk::Bitmap* picture = nullptr);

  // The colour table; entries that no colour uses are black.
  const Table& Colors() const { return table_; }
  // The entries in use, in the order their colours were added.
  const std::vector<std::uint8_t>& Entries() const { return entries_; }

  // The entries of `count` pixels (0xFFRRGGBB): each pixel's own colour, or the
  // nearest one for a colour the palette lacks.
  void Index(const std::uint32_t* pixels, std::size_t count, std::uint8_t* indices);

  // Colours are found by open addressing in a table kept at most half full.
  static constexpr std::size_t kSlots = 4096;

 private:
  struct Slot {
    std::uint32_t rgb = 0;
    bool used = false;
    std::uint8_t index = 0;
  };
  void Add(tk::Color color);
  const Slot* Find(std::uint32_t rgb) const;
  void Remember(std::uint32_t rgb, std::uint8_t index);
  std::uint8_t Nearest(std::uint32_t rgb) const;
  std::uint8_t Lookup(std::uint32_t rgb);

  Table table_{};
  std::vector<std::uint8_t> entries_;
  std::vector<Slot> slots_;
  std::size_t remembered_ = 0;
};

// A frame interval as the delay of a GIF frame: hundredths of a second, rounded
// halves to even, at least 2 (common viewers play shorter delays far slower), at
// most what the file can hold.
int GifDelay(std::int32_t intervalMs);

// The pixels of one frame, row by row, 0xFFRRGGBB, width * height of them.
using GifFrame = std::vector<std::uint32_t>;

// The first `width` columns of a picture (a frame image is wider than what is shown).
void CopyFrame(const tk::Bitmap& picture, int width, GifFrame& frame);

// Writes an animated GIF through giflib, frame by frame: looping for ever, the
// first frame whole and every later one as the rectangle that changed since the
// frame before, in the fewest codes our coder finds for it (GifEncoder::Compress). The global colour table holds the palette's colours that the first
// frame uses, no more than the smallest table that takes them; the codes of every
// image are as wide as that table needs. A later frame that brings a colour the
// first one lacked carries a table of its own, that table's colours and the new
// ones, as do the frames after it that use them.
class GifEncoder {
 public:
  // Receives the bytes of the file in order; false stops the encoding.
  using Sink = std::function<bool(const std::uint8_t* bytes, std::size_t size)>;

  GifEncoder(int width, int height, GifPalette palette, Sink sink);
  ~GifEncoder();
  GifEncoder(const GifEncoder&) = delete;
  GifEncoder& operator=(const GifEncoder&) = delete;

  // Adds a frame of width * height pixels shown for `delay` hundredths of a second.
  // The encoder keeps it to compare the next one with; `frame` gets back a buffer
  // of the same size to fill next (its pixels are of no use). False on failure.
  bool AddFrame(GifFrame& frame, int delay);
  // Ends the file. False on failure.
  bool Finish();

  // Why the encoding failed, or an empty text.
  const std::string& Error() const { return error_; }

 private:
  struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
  };
  // giflib's output function hands the bytes to Put.
  friend struct GifOutput;
  bool Put(const std::uint8_t* bytes, std::size_t size);
  bool Begin();
  // The screen with its colour table and the looping, once the first frame has
  // given the table its colours.
  bool PutScreen();
  // The palette's entries in `indices_` as the file's; false when one of them lies
  // beyond the global table.
  bool ToFileEntries();
  int Compress(const GifFrame& frame, const Rect& rect, int tableSize, int codeSize);
  // The codes of `blocks_`, for entries of `codeSize` bits.
  bool PutCodes(int codeSize);
  Rect ChangedRect(const GifFrame& frame) const;
  const std::uint32_t* Row(const GifFrame& frame, int y) const;
  bool Fail(int gifError);

  int width_, height_;
  GifPalette palette_;
  Sink sink_;
  void* gif_ = nullptr;  // GifFileType
  GifFrame previous_;
  std::vector<std::uint8_t> indices_;
  GifLzw lzw_;
  std::vector<std::uint8_t> blocks_, otherBlocks_;
  // The rectangle's entries with some pixels see-through.
  std::vector<std::uint8_t> shown_;
  // The file's colours by their entries, in the order the frames brought them: the
  // global table's first. For each entry of the palette its entry in the file, or -1.
  std::vector<tk::Color> fileColors_;
  std::array<int, GifPalette::kTableSize> fileEntries_;
  int globalEntries_ = 0;  // the size of the global table, 0 before it is written
  int frames_ = 0;
  bool sinkFailed_ = false;
  std::string error_;
};
