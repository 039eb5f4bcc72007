/*
 * Decodes a whole GIF through giflib and replays its images in file order onto one running canvas,
 * copying that canvas after each image. A picture in the result therefore holds everything drawn
 * up to then, while boxes, delays and disposal modes keep what was stored for each image. Disposal
 * modes are recorded but not applied to the canvas.
 */
#pragma once
// Reads an animated GIF back with giflib's decoder, the way a viewer shows it:
// each image drawn over the picture so far.
#include <gif_lib.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

struct GifImageBox {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const GifImageBox&) const = default;
};

// The four vectors run in parallel: index i in each belongs to image i.
struct ReadGif {
  int width = 0, height = 0;
  int tableSize = 0;  // entries of the global colour table
  bool loopsForEver = false;
  std::vector<std::vector<std::uint32_t>> frames;  // whole pictures, 0xFFRRGGBB
  std::vector<GifImageBox> boxes;                  // where each image was stored
  std::vector<int> delays;                         // hundredths of a second
  std::vector<int> disposals;
};

inline std::optional<ReadGif> ReadGifFile(const std::string& path) {
  int error = 0;
  GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
  if (!gif) return std::nullopt;
  // The global table is required because its size is reported and images without their own table
  // use it.
  if (DGifSlurp(gif) == GIF_ERROR || !gif->SColorMap) {
    DGifCloseFile(gif, &error);
    return std::nullopt;
  }
  ReadGif read;
  read.width = gif->SWidth;
  read.height = gif->SHeight;
  read.tableSize = gif->SColorMap->ColorCount;
  std::vector<std::uint32_t> picture(static_cast<std::size_t>(read.width) * static_cast<std::size_t>(read.height),
                                     0xFF000000u);
  for (int i = 0; i < gif->ImageCount; ++i) {
    const SavedImage& image = gif->SavedImages[i];
    // The loop count sits in the block after the application name, so blocks are tested in pairs:
    // bytes 1, 0, 0 mean endless, 1, 3, 0 mean a count of 3.
    for (int b = 0; b + 1 < image.ExtensionBlockCount; ++b) {
      const ExtensionBlock& block = image.ExtensionBlocks[b];
      const ExtensionBlock& next = image.ExtensionBlocks[b + 1];
      if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
          std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0 && next.ByteCount == 3 && next.Bytes[0] == 1)
        read.loopsForEver = next.Bytes[1] == 0 && next.Bytes[2] == 0;
    }
    GraphicsControlBlock control{};
    // Without a control extension giflib fills in delay 0 and transparent colour -1, which no
    // raster byte equals.
    DGifSavedExtensionToGCB(gif, i, &control);
    read.delays.push_back(control.DelayTime);
    read.disposals.push_back(control.DisposalMode);
    const GifImageDesc& box = image.ImageDesc;
    read.boxes.push_back({box.Left, box.Top, box.Width, box.Height});
    const ColorMapObject* map = box.ColorMap ? box.ColorMap : gif->SColorMap;
    for (int y = 0; y < box.Height; ++y)
      for (int x = 0; x < box.Width; ++x) {
        const int px = box.Left + x, py = box.Top + y;
        if (px >= read.width || py >= read.height) continue;
        // A see-through pixel shows what the picture has there.
        const int entry = image.RasterBits[static_cast<std::size_t>(y) * box.Width + x];
        if (entry == control.TransparentColor) continue;
        const GifColorType& c = map->Colors[entry];
        // Red 255, green 128, blue 0 gives 0xFFFF8000.
        picture[static_cast<std::size_t>(py) * read.width + px] =
            0xFF000000u | (std::uint32_t{c.Red} << 16) | (std::uint32_t{c.Green} << 8) | c.Blue;
      }
    read.frames.push_back(picture);
  }
  DGifCloseFile(gif, &error);
  return read;
}
