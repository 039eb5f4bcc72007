// Text through Qt's fonts onto the program's bitmaps.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>

#include "toolkit/Bitmap.h"
#include "toolkit/qt/QtFontEngine.h"

namespace {

using tk::qt::QtFontEngine;

// Checks the font engine in two stages: its static helpers choose and size Qt fonts, and an engine
// object then measures and draws text with them. Expected sizes come from QFontMetrics on the same
// font, not from fixed numbers, and drawing is judged by reading back the bitmap's pixels.
TEST(QtFontEngine, PointSizesAreTakenAt96DotsPerInch) {
  // Pixels are points times 96 / 72, rounded to nearest: 12 gives 16, 8 gives 10.67 and so 11, 10
  // gives 13.33 and so 13.
  EXPECT_EQ(QtFontEngine::PixelSize(12), 16);
  EXPECT_EQ(QtFontEngine::PixelSize(8), 11);
  EXPECT_EQ(QtFontEngine::PixelSize(10), 13);
}

TEST(QtFontEngine, ProgramFontsAreServedByMetricCompatibleFonts) {
  // QFontInfo names the font Qt really found, whereas QFont would repeat the requested name. The
  // Liberation fonts must therefore be available where the tests run.
  EXPECT_EQ(QFontInfo(QtFontEngine::ToQFont({"courier new", 12, tk::clWhite})).family(), QString("Liberation Mono"));
  EXPECT_EQ(QFontInfo(QtFontEngine::ToQFont({"MS Sans Serif", 8, tk::clWhite})).family(), QString("Liberation Sans"));
  EXPECT_EQ(QFontInfo(QtFontEngine::WindowFont()).family(), QString("Liberation Sans"));
}

TEST(QtFontEngine, FontOfAHeightHasLinesOfAtMostThatHeight) {
  for (int height : {8, 12, 13, 16, 24}) {
    SCOPED_TRACE(height);
    const QFont font = QtFontEngine::FontOfHeight(QtFontEngine::WindowFont(), height);
    EXPECT_LE(QFontMetrics(font).height(), height);
    // The height limit alone would also accept a tiny font. One pixel more has to break it, which
    // proves the size chosen is the largest.
    QFont larger = font;
    larger.setPixelSize(font.pixelSize() + 1);
    EXPECT_GT(QFontMetrics(larger).height(), height) << "the largest size that fits";
  }
}

TEST(QtFontEngine, MeasuresWithTheFontsMetrics) {
  QtFontEngine engine;
  const tk::Font courier{"courier new", 12, tk::clWhite};
  const QFontMetrics metrics(QtFontEngine::ToQFont(courier));
  // The text has 16 characters but 30 bytes in UTF-8, so a width counted in bytes would be nearly
  // twice too large.
  const tk::TextSize size = engine.Measure(courier, "Файл не загружен");
  // A fixed pitch: 16 characters of one width.
  EXPECT_EQ(size.width, 16 * metrics.horizontalAdvance(QLatin1Char('0')));
  EXPECT_EQ(size.height, metrics.height());
  EXPECT_EQ(size.ascent, metrics.ascent());
  EXPECT_EQ(engine.Measure(courier, "").width, 0);
}

TEST(QtFontEngine, DrawsInTheFontColourOnTheBackgroundInsideTheTextBox) {
  QtFontEngine engine;
  tk::Bitmap bitmap(100, 40);
  bitmap.SetBrushColor(tk::clBlack);
  bitmap.FillRect(0, 0, 100, 40);
  // Colours keep red in the lowest byte and blue in the highest, so 0x00FFFF is red plus green.
  const tk::Font font{"courier new", 12, 0x00FFFF};  // yellow
  const tk::Color background = 0xFF0000;             // blue
  const tk::TextSize size = engine.Measure(font, "W8");
  engine.Draw(bitmap, 5, 6, font, background, "W8");
  int fontPixels = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 100; ++x) {
      // The box is half-open: it starts at (5, 6) and excludes the column 5 + width and the row 6
      // + height.
      const bool inside = x >= 5 && x < 5 + size.width && y >= 6 && y < 6 + size.height;
      const tk::Color c = bitmap.Pixel(x, y);
      if (!inside) {
        ASSERT_EQ(c, tk::clBlack) << x << "," << y;
        continue;
      }
      // Only the two exact colours may occur, so smoothed glyph edges would fail here.
      ASSERT_TRUE(c == font.color || c == background) << "no blended colour at " << x << "," << y;
      fontPixels += c == font.color;
    }
  }
  // Without this count a box filled with background alone would pass the loop.
  EXPECT_GT(fontPixels, 20);
  // Text off the bitmap draws nothing and goes nowhere.
  engine.Draw(bitmap, 200, -100, font, background, "W8");
  tk::Bitmap empty;
  engine.Draw(empty, 0, 0, font, background, "W8");
}

}  // namespace
