#include "demo/GifEncoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <utility>

#include "base/Rounding.h"
#include "demo/GifLzw.h"
#include "model/Colors.h"

namespace {

constexpr std::uint32_t kRgbMask = 0xFFFFFFu;
constexpr int kSlotBits = 12;

std::uint32_t RgbOf(tk::Color color) { return tk::ToPixel(color) & kRgbMask; }

// Fibonacci hashing: the top bits of the product. The twenty named colours get
// twenty slots of their own.
std::size_t SlotOf(std::uint32_t rgb) {
  return static_cast<std::size_t>((rgb * 2654435761u) >> (32 - kSlotBits));
}

GifFileType* Gif(void* gif) { return static_cast<GifFileType*>(gif); }

}  // namespace

static_assert(GifPalette::kSlots == std::size_t{1} << kSlotBits);

GifPalette::GifPalette(const tk::Bitmap* picture) : slots_(kSlots) {
  std::string name;
  for (int i = 0; i < kColorCount; ++i) {
    ColorNameByIndex(i, name);
    Add(ColorByName(name));
  }
  if (!picture) return;
  const std::uint32_t* pixels = picture->Bits();
  const std::size_t count = static_cast<std::size_t>(picture->Width()) * static_cast<std::size_t>(picture->Height());
  for (std::size_t i = 0; i < count && entries_.size() < kTableSize; ++i) Add(tk::FromPixel(pixels[i]));
}

// Black, the background, is entry 0.
void GifPalette::Add(tk::Color color) {
  const std::uint32_t rgb = RgbOf(color);
  if (Find(rgb)) return;
  const auto index = static_cast<std::uint8_t>(entries_.size());
  table_[index] = color;
  entries_.push_back(index);
  Remember(rgb, index);
}

const GifPalette::Slot* GifPalette::Find(std::uint32_t rgb) const {
  for (std::size_t slot = SlotOf(rgb);; slot = (slot + 1) & (kSlots - 1)) {
    const Slot& entry = slots_[slot];
    if (!entry.used) return nullptr;
    if (entry.rgb == rgb) return &entry;
  }
}

void GifPalette::Remember(std::uint32_t rgb, std::uint8_t index) {
  if (remembered_ >= kSlots / 2) return;
  std::size_t slot = SlotOf(rgb);
  while (slots_[slot].used) slot = (slot + 1) & (kSlots - 1);
  slots_[slot] = {rgb, true, index};
  ++remembered_;
}

std::uint8_t GifPalette::Nearest(std::uint32_t rgb) const {
  const auto channel = [](std::uint32_t value, int shift) { return static_cast<long>((value >> shift) & 0xFFu); };
  std::uint8_t best = 0;
  long bestDistance = std::numeric_limits<long>::max();
  for (std::uint8_t index : entries_) {
    const std::uint32_t candidate = RgbOf(table_[index]);
    long distance = 0;
    for (int shift : {0, 8, 16}) {
      const long d = channel(rgb, shift) - channel(candidate, shift);
      distance += d * d;
    }
    if (distance < bestDistance) {
      bestDistance = distance;
      best = index;
    }
  }
  return best;
}

std::uint8_t GifPalette::Lookup(std::uint32_t rgb) {
  if (const Slot* slot = Find(rgb)) return slot->index;
  // A colour from outside the palette (a legend picture of many colours) is
  // matched once and then remembered, while there is room.
  const std::uint8_t index = Nearest(rgb);
  Remember(rgb, index);
  return index;
}

// Black and the line colours alternate all over a frame: a test of "the same
// colour as before" would be guessed wrong at every change. The colour's own slot
// is looked at for every pixel instead, and it nearly always holds the colour.
void GifPalette::Index(const std::uint32_t* pixels, std::size_t count, std::uint8_t* indices) {
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t rgb = pixels[i] & kRgbMask;
    const Slot& slot = slots_[SlotOf(rgb)];
    indices[i] = slot.used && slot.rgb == rgb ? slot.index : Lookup(rgb);
  }
}

int GifDelay(std::int32_t intervalMs) {
  const double hundredths = RoundHalfEven(static_cast<double>(intervalMs) / 10.0);
  return static_cast<int>(std::clamp(hundredths, 2.0, 65535.0));
}

void CopyFrame(const tk::Bitmap& picture, int width, GifFrame& frame) {
  const int height = picture.Height();
  frame.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y)
    std::memcpy(frame.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width),
                picture.Bits() + static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.Width()),
                static_cast<std::size_t>(width) * sizeof(std::uint32_t));
}

struct GifOutput {
  static int Write(GifFileType* gif, const GifByteType* bytes, int size) {
    auto* encoder = static_cast<GifEncoder*>(gif->UserData);
    return encoder->Put(bytes, static_cast<std::size_t>(size)) ? size : 0;
  }
};

namespace {

// The smallest size a colour table can have that holds `colors` entries: a power of
// two from 2 to 256.
int TableSize(std::size_t colors) {
  int size = 2;
  while (static_cast<std::size_t>(size) < colors) size *= 2;
  return size;
}

// The width of the entries of a table of `size`, at least 2 as the codes need.
int CodeSize(int size) {
  int bits = 2;
  while ((1 << bits) < size) ++bits;
  return bits;
}

// giflib's colour map of `colors`, the rest of its `size` entries black.
ColorMapObject* MakeMap(const std::vector<tk::Color>& colors, int size) {
  std::vector<GifColorType> table(static_cast<std::size_t>(size), GifColorType{0, 0, 0});
  for (std::size_t i = 0; i < colors.size() && i < table.size(); ++i)
    table[i] = {static_cast<GifByteType>(colors[i] & 0xFFu), static_cast<GifByteType>((colors[i] >> 8) & 0xFFu),
                static_cast<GifByteType>((colors[i] >> 16) & 0xFFu)};
  return GifMakeMapObject(size, table.data());
}

}  // namespace

GifEncoder::GifEncoder(int width, int height, GifPalette palette, Sink sink)
    : width_(width), height_(height), palette_(std::move(palette)), sink_(std::move(sink)) {
  fileEntries_.fill(-1);
  Begin();
}

GifEncoder::~GifEncoder() {
  if (!gif_) return;
  // An unfinished file is given up: nothing more reaches the sink.
  sinkFailed_ = true;
  int error = 0;
  EGifCloseFile(Gif(gif_), &error);
}

bool GifEncoder::Put(const std::uint8_t* bytes, std::size_t size) {
  if (sinkFailed_) return false;
  if (!sink_(bytes, size)) sinkFailed_ = true;
  return !sinkFailed_;
}

bool GifEncoder::Fail(int gifError) {
  if (error_.empty()) {
    const char* reason = GifErrorString(gifError);
    error_ = sinkFailed_ ? "the file could not be written" : reason ? reason : "GIF error";
  }
  return false;
}

bool GifEncoder::Begin() {
  int error = 0;
  gif_ = EGifOpen(this, &GifOutput::Write, &error);
  if (!gif_) return Fail(error);
  EGifSetGifVersion(Gif(gif_), true);
  previous_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
  return true;
}

bool GifEncoder::PutScreen() {
  GifFileType* gif = Gif(gif_);
  globalEntries_ = TableSize(fileColors_.size());
  // The table's spare entries are black; colours that come later take entries after them.
  fileColors_.resize(static_cast<std::size_t>(globalEntries_), tk::clBlack);
  ColorMapObject* map = MakeMap(fileColors_, globalEntries_);
  if (!map) return Fail(E_GIF_ERR_NOT_ENOUGH_MEM);
  const int written = EGifPutScreenDesc(gif, width_, height_, 8, 0, map);
  GifFreeMapObject(map);
  if (written == GIF_ERROR) return Fail(gif->Error);

  // The application extension that makes viewers play the animation for ever.
  static const char kLoopName[] = "NETSCAPE2.0";
  static const GifByteType kLoopForEver[] = {1, 0, 0};
  if (EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
      EGifPutExtensionBlock(gif, 11, kLoopName) == GIF_ERROR ||
      EGifPutExtensionBlock(gif, sizeof kLoopForEver, kLoopForEver) == GIF_ERROR ||
      EGifPutExtensionTrailer(gif) == GIF_ERROR)
    return Fail(gif->Error);
  return true;
}

bool GifEncoder::ToFileEntries() {
  const GifPalette::Table& colors = palette_.Colors();
  bool global = true;
  for (std::uint8_t& index : indices_) {
    int& entry = fileEntries_[index];
    if (entry < 0) {
      entry = static_cast<int>(fileColors_.size());
      fileColors_.push_back(colors[index]);
    }
    index = static_cast<std::uint8_t>(entry);
    global &= globalEntries_ == 0 || entry < globalEntries_;
  }
  return global;
}

// The bounding box of the pixels that differ from the previous frame; the first
// frame is stored whole. A frame equal to the one before still needs a picture of
// its own for its delay: one pixel.
GifEncoder::Rect GifEncoder::ChangedRect(const GifFrame& frame) const {
  if (frames_ == 0) return {0, 0, width_, height_};
  const auto same = [](const std::uint32_t* a, const std::uint32_t* b, int pixels) {
    return std::memcmp(a, b, static_cast<std::size_t>(pixels) * sizeof(std::uint32_t)) == 0;
  };
  int top = 0;
  while (top < height_ && same(Row(frame, top), Row(previous_, top), width_)) ++top;
  if (top == height_) return {0, 0, 1, 1};
  int bottom = height_ - 1;
  while (same(Row(frame, bottom), Row(previous_, bottom), width_)) --bottom;
  // Within those rows the box only widens: a row is looked at pixel by pixel only
  // where it differs outside the box found so far.
  int left = width_, right = -1;
  for (int y = top; y <= bottom; ++y) {
    const std::uint32_t* now = Row(frame, y);
    const std::uint32_t* before = Row(previous_, y);
    if (left > 0 && !same(now, before, left)) {
      int x = 0;
      while (now[x] == before[x]) ++x;
      left = x;
    }
    const int after = std::max(right + 1, left);
    if (after < width_ && !same(now + after, before + after, width_ - after)) {
      int x = width_ - 1;
      while (now[x] == before[x]) --x;
      right = x;
    }
  }
  return {left, top, right - left + 1, bottom - top + 1};
}

// The rectangle's codes in `blocks_`: the fewest of those of its entries, with the
// code table started afresh or kept once it is full, and, from the second frame on,
// of its entries with the pixels that the frame before shows already, but for those
// of the background, left to it through an entry the rectangle does not use, in the
// better of the two ways. Returns the see-through entry, or NO_TRANSPARENT_COLOR.
int GifEncoder::Compress(const GifFrame& frame, const Rect& rect, int tableSize, int codeSize) {
  int transparent = NO_TRANSPARENT_COLOR;
  GifLzw::WhenFull best = GifLzw::WhenFull::StartAfresh;
  lzw_.Compress(indices_, codeSize, best, blocks_);
  auto keepSmaller = [&](const std::vector<std::uint8_t>& entries, GifLzw::WhenFull whenFull, int seeThrough) {
    lzw_.Compress(entries, codeSize, whenFull, otherBlocks_);
    if (otherBlocks_.size() >= blocks_.size()) return;
    std::swap(blocks_, otherBlocks_);
    best = whenFull;
    transparent = seeThrough;
  };
  keepSmaller(indices_, GifLzw::WhenFull::KeepTable, NO_TRANSPARENT_COLOR);
  if (frames_ == 0) return transparent;

  std::array<bool, GifPalette::kTableSize> used{};
  for (std::uint8_t entry : indices_) used[entry] = true;
  int free = 0;
  while (free < tableSize && used[static_cast<std::size_t>(free)]) ++free;
  if (free == tableSize) return transparent;
  // Black, the palette's first colour, is the background.
  const int background = fileEntries_[0];
  shown_.resize(indices_.size());
  for (int y = 0; y < rect.height; ++y) {
    const std::uint32_t* now = Row(frame, rect.top + y) + rect.left;
    const std::uint32_t* before = Row(previous_, rect.top + y) + rect.left;
    const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(rect.width);
    for (int x = 0; x < rect.width; ++x) {
      const std::uint8_t entry = indices_[row + x];
      shown_[row + x] = now[x] == before[x] && entry != background ? static_cast<std::uint8_t>(free) : entry;
    }
  }
  // In the way that served the rectangle better.
  keepSmaller(shown_, best, free);
  return transparent;
}

// The image's codes of `blocks_`, from our own coder, which takes the narrow codes
// of a small table in its stride where giflib's slows down threefold, handed to
// giflib block by block.
bool GifEncoder::PutCodes(int codeSize) {
  GifFileType* gif = Gif(gif_);
  for (std::size_t at = 0; at < blocks_.size(); at += std::size_t{blocks_[at]} + 1) {
    const int put = at == 0 ? EGifPutCode(gif, codeSize, &blocks_[at]) : EGifPutCodeNext(gif, &blocks_[at]);
    if (put == GIF_ERROR) return false;
  }
  return EGifPutCodeNext(gif, nullptr) != GIF_ERROR;
}

const std::uint32_t* GifEncoder::Row(const GifFrame& frame, int y) const {
  return frame.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
}

bool GifEncoder::AddFrame(GifFrame& frame, int delay) {
  if (!gif_ || !error_.empty()) return false;
  GifFileType* gif = Gif(gif_);
  const Rect rect = ChangedRect(frame);
  indices_.resize(static_cast<std::size_t>(rect.width) * static_cast<std::size_t>(rect.height));
  for (int y = 0; y < rect.height; ++y)
    palette_.Index(Row(frame, rect.top + y) + rect.left, static_cast<std::size_t>(rect.width),
                   indices_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rect.width));
  const bool global = ToFileEntries();
  if (globalEntries_ == 0 && !PutScreen()) return false;
  const int tableSize = global ? globalEntries_ : TableSize(fileColors_.size());
  const int codeSize = CodeSize(tableSize);
  const int transparent = Compress(frame, rect, tableSize, codeSize);

  GraphicsControlBlock control{};
  control.DisposalMode = DISPOSE_DO_NOT;
  control.UserInputFlag = false;
  control.DelayTime = std::clamp(delay, 0, 65535);
  control.TransparentColor = transparent;
  std::array<GifByteType, 4> extension{};
  EGifGCBToExtension(&control, extension.data());
  if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(extension.size()), extension.data()) ==
      GIF_ERROR)
    return Fail(gif->Error);

  ColorMapObject* local = global ? nullptr : MakeMap(fileColors_, tableSize);
  if (!global && !local) return Fail(E_GIF_ERR_NOT_ENOUGH_MEM);
  const bool described = EGifPutImageDesc(gif, rect.left, rect.top, rect.width, rect.height, false, local) != GIF_ERROR;
  if (local) GifFreeMapObject(local);
  const bool put = described && PutCodes(codeSize);
  // giflib keeps a copy of an image's own table, which it forgets without freeing
  // at the next image that has none.
  GifFreeMapObject(gif->Image.ColorMap);
  gif->Image.ColorMap = nullptr;
  if (!put) return Fail(gif->Error);
  std::swap(frame, previous_);
  ++frames_;
  return true;
}

bool GifEncoder::Finish() {
  if (!gif_) return false;
  // A file without frames still has its screen.
  if (globalEntries_ == 0 && error_.empty() && !PutScreen()) return false;
  int error = 0;
  const int closed = EGifCloseFile(Gif(gif_), &error);
  gif_ = nullptr;
  // giflib does not look at the writing of the trailer: the sink tells.
  if (closed == GIF_ERROR || sinkFailed_) return Fail(sinkFailed_ ? E_GIF_ERR_WRITE_FAILED : error);
  return error_.empty();
}
