#include "demo/GifEncoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <utility>

#include "base/Rounding.h"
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

// The colours are spread over the table's entries instead of filling its start:
// giflib's compressor finds its strings in a hash table keyed by the entry, which
// crowds when all entries are small numbers; spread, a frame compresses in half
// the time. Black, the background, stays entry 0. 13 is odd, so colour k of 256
// has an entry of its own.
void GifPalette::Add(tk::Color color) {
  const std::uint32_t rgb = RgbOf(color);
  if (Find(rgb)) return;
  const auto index = static_cast<std::uint8_t>((entries_.size() * 13) % kTableSize);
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

GifEncoder::GifEncoder(int width, int height, GifPalette palette, Sink sink)
    : width_(width), height_(height), palette_(std::move(palette)), sink_(std::move(sink)) {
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
  GifFileType* gif = Gif(gif_);
  EGifSetGifVersion(gif, true);

  const GifPalette::Table& colors = palette_.Colors();
  std::array<GifColorType, GifPalette::kTableSize> table{};
  for (std::size_t i = 0; i < colors.size(); ++i)
    table[i] = {static_cast<GifByteType>(colors[i] & 0xFFu), static_cast<GifByteType>((colors[i] >> 8) & 0xFFu),
                static_cast<GifByteType>((colors[i] >> 16) & 0xFFu)};
  ColorMapObject* map = GifMakeMapObject(static_cast<int>(table.size()), table.data());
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
  previous_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
  return true;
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

const std::uint32_t* GifEncoder::Row(const GifFrame& frame, int y) const {
  return frame.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
}

bool GifEncoder::AddFrame(GifFrame& frame, int delay) {
  if (!gif_ || !error_.empty()) return false;
  GifFileType* gif = Gif(gif_);
  GraphicsControlBlock control{};
  control.DisposalMode = DISPOSE_DO_NOT;
  control.UserInputFlag = false;
  control.DelayTime = std::clamp(delay, 0, 65535);
  control.TransparentColor = NO_TRANSPARENT_COLOR;
  std::array<GifByteType, 4> extension{};
  EGifGCBToExtension(&control, extension.data());
  if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(extension.size()), extension.data()) ==
      GIF_ERROR)
    return Fail(gif->Error);

  const Rect rect = ChangedRect(frame);
  indices_.resize(static_cast<std::size_t>(rect.width) * static_cast<std::size_t>(rect.height));
  for (int y = 0; y < rect.height; ++y)
    palette_.Index(Row(frame, rect.top + y) + rect.left, static_cast<std::size_t>(rect.width),
                   indices_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rect.width));
  if (EGifPutImageDesc(gif, rect.left, rect.top, rect.width, rect.height, false, nullptr) == GIF_ERROR ||
      EGifPutLine(gif, indices_.data(), static_cast<int>(indices_.size())) == GIF_ERROR)
    return Fail(gif->Error);
  std::swap(frame, previous_);
  ++frames_;
  return true;
}

bool GifEncoder::Finish() {
  if (!gif_) return false;
  int error = 0;
  const int closed = EGifCloseFile(Gif(gif_), &error);
  gif_ = nullptr;
  // giflib does not look at the writing of the trailer: the sink tells.
  if (closed == GIF_ERROR || sinkFailed_) return Fail(sinkFailed_ ? E_GIF_ERR_WRITE_FAILED : error);
  return error_.empty();
}
