#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

// A colour as the program writes it: red + 256 * green + 65536 * blue.
using Color = std::uint32_t;

inline constexpr Color clBlack = 0x000000;
inline constexpr Color clWhite = 0xFFFFFF;

struct Font {
  std::string name = "courier new";
  int size = 12;  // points
  Color color = clWhite;
};

struct TextSize {
  int width = 0;
  int height = 0;
  int ascent = 0;  // from the top of the text to its baseline
};

class Bitmap;

// Measures and draws text. The host provides one: Qt's fonts in the program, a
// stand-in of fixed sizes in the headless host.
class FontEngine {
 public:
  virtual ~FontEngine() = default;
  virtual TextSize Measure(const Font& font, std::string_view utf8) = 0;
  // Draws the text with its top-left corner at (x, y) in the font colour on a
  // rectangle of the background colour; returns the size of that rectangle.
  virtual TextSize Draw(Bitmap& target, int x, int y, const Font& font, Color background,
                        std::string_view utf8) = 0;
};

// The font engine in use; the headless stand-in until a host installs its own.
FontEngine& Fonts();
void SetFontEngine(FontEngine* engine);

// A 32-bit picture with a canvas. Lines and ellipses are drawn by our own code,
// clipped in double precision before any conversion to integers.
//
// Coordinates are pixel columns and rows; a real coordinate is rounded to the
// nearest pixel, halves to even. A pen wider than 1 is a round stamp of that
// diameter (3: a 3 x 3 square, 5: a 5 x 5 square without its corners) moved along
// the same pixels as the thin line.
class Bitmap {
 public:
  // Neither side grows beyond this many pixels.
  static constexpr int kMaxSide = 32768;
  static constexpr int kMaxPenWidth = 64;

  Bitmap() = default;
  Bitmap(int width, int height);
  // Keeps the pixels the old and the new size share; new pixels are white.
  void SetSize(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }

  // Raw pixels, row by row, each 0xFFRRGGBB (ready to be shown as a 32-bit RGB image).
  const std::uint32_t* Bits() const { return pixels_.data(); }
  std::uint32_t* Bits() { return pixels_.data(); }

  // Canvas state.
  Color PenColor() const { return penColor_; }
  void SetPenColor(Color c) { penColor_ = c; }
  int PenWidth() const { return penWidth_; }
  void SetPenWidth(int w) { penWidth_ = w < 1 ? 1 : w > kMaxPenWidth ? kMaxPenWidth : w; }
  Color BrushColor() const { return brushColor_; }
  void SetBrushColor(Color c) { brushColor_ = c; }
  Font& CanvasFont() { return font_; }
  const Font& CanvasFont() const { return font_; }

  // Fills left <= x < right, top <= y < bottom with the brush.
  void FillRect(int left, int top, int right, int bottom);
  void MoveTo(double x, double y);
  // A line with the pen from the pen position to (x, y); the end pixel is not drawn.
  // Only the part near the bitmap costs anything; NaN or infinite ends draw nothing.
  void LineTo(double x, double y);
  // MoveTo(x0, y0) and LineTo(x1, y1) for ends that are whole pixels already, as
  // the drawing of many segments between projected points has them.
  void LineBetween(int x0, int y0, int x1, int y1);
  // LineBetween drawn a pixel wider in the pen's colour (the pen's width is not
  // looked at): the thin line and the same line once more, a row lower when it runs
  // nearer the horizontal, a column to the right otherwise.
  void WiderLineBetween(int x0, int y0, int x1, int y1);
  // Ellipse in the bounding box left <= x < right, top <= y < bottom: outline in
  // the pen, inside in the brush.
  void Ellipse(int left, int top, int right, int bottom);
  void SetPixel(int x, int y, Color c);
  // The colour at (x, y), or clBlack outside the bitmap.
  Color Pixel(int x, int y) const;
  // The text on a rectangle of the brush colour, whose size it returns.
  TextSize TextOut(int x, int y, std::string_view utf8);
  int TextWidth(std::string_view utf8) const;
  int TextHeight(std::string_view utf8) const;
  // Copies `source` with its top-left corner at (x, y).
  void Draw(int x, int y, const Bitmap& source);

 private:
  // A thin line in the pen's colour whose two ends lie inside.
  void FillInsideLine(int x0, int y0, int x1, int y1);

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
  Color penColor_ = clWhite;
  int penWidth_ = 1;
  Color brushColor_ = clBlack;
  Font font_;
  double penX_ = 0;
  double penY_ = 0;
};

// A real coordinate as a whole pixel: rounded halves to even and held within
// +-2^30, so that a far-away position stays far away and leaves room for offsets
// such as the box of a ring. NaN gives a position far outside.
int RoundToPixel(double value);

// 0xFFRRGGBB of a program colour, and back.
inline std::uint32_t ToPixel(Color c) {
  return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
inline Color FromPixel(std::uint32_t p) {
  return ((p >> 16) & 0xFFu) | (p & 0xFF00u) | ((p & 0xFFu) << 16);
}

}  // namespace tk
