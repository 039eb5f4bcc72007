// Draws the keyboard legend of the demonstration, Images/keyboardcontrol.bmp: the
// keys and what they do, in Russian, each key on the row where the running
// demonstration writes the value it changes (column 110 onwards stays free for
// those values). Usage: orvanta_make_legend OUTPUT.bmp
#include <QGuiApplication>
#include <cstdio>
#include <fstream>
#include <string>

#include "demo/LegendLayout.h"
#include "toolkit/Bitmap.h"
#include "toolkit/BmpWriter.h"
#include "toolkit/qt/QtFontEngine.h"

namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 730;
constexpr int kKeyColumn = 8;
constexpr int kTextColumn = 40;
// The low byte is red and the high one blue (0xBBGGRR): 0x00FFFF is full red and green without
// blue, hence yellow.
constexpr tk::Color kHeadingColor = 0xFFFFFF;  // white
constexpr tk::Color kKeyColor = 0x00FFFF;      // yellow
constexpr tk::Color kTextColor = 0xC0C0C0;     // silver
constexpr tk::Color kRuleColor = 0x808080;     // grey

class Legend {
 public:
  Legend() : picture_(kWidth, kHeight) {
    picture_.SetBrushColor(tk::clBlack);
    picture_.FillRect(0, 0, kWidth, kHeight);
  }

  void Heading(int top, const char* text) { Write(kKeyColumn, top, kHeadingColor, text); }
  void Key(int top, const char* key, const char* text) {
    Write(kKeyColumn, top, kKeyColor, key);
    Write(kTextColumn, top, kTextColor, text);
  }
  // A key beside the value row `row` of the frame.
  void KeyAtValue(std::size_t row, const char* key, const char* text) { Key(kLegendValueRows[row], key, text); }
  // Leaves the same margin on both sides: from x = 8 to 240 - 8 = 232.
  void Rule(int top) {
    picture_.SetPenColor(kRuleColor);
    picture_.MoveTo(kKeyColumn, top);
    picture_.LineTo(kWidth - kKeyColumn, top);
  }
  const tk::Bitmap& Picture() const { return picture_; }

 private:
  // The colour is part of the font, so the font is set anew for each piece of text: a key and its
  // explanation share a line but not a colour.
  void Write(int left, int top, tk::Color color, const char* text) {
    picture_.CanvasFont() = tk::Font{"courier new", kLegendValueFontSize, color};
    picture_.TextOut(left, top, text);
  }

  tk::Bitmap picture_;
};

// Value row 0 is the frame interval; 1 to 3 and 4 to 6 are the X, Y and Z rows for decreasing and
// increasing the first rotation, 7 to 9 and 10 to 12 the same for the second. The row table
// therefore needs at least 13 entries, in that order. Headings, rules and the other keys have
// fixed tops, so they do not follow when a value row moves.
tk::Bitmap DrawLegend() {
  Legend legend;
  legend.Heading(8, "Управление демонстрацией");
  legend.Key(32, "Esc", "выход");
  legend.Key(52, "P", "точки вкл./выкл.");
  legend.Key(72, "L", "линии вкл./выкл.");
  legend.Rule(100);

  legend.Heading(112, "Интервал кадров:");
  legend.Key(132, "T", "меньше (от 10)");
  legend.Key(148, "Y", "больше");
  legend.KeyAtValue(0, "T/Y", "мс :");
  legend.Rule(292);

  legend.Heading(300, "Вращение вокруг центра");
  legend.Heading(316, "координат, град./кадр:");
  legend.Heading(340, "уменьшить на 1:");
  legend.KeyAtValue(1, "Q", "ось X :");
  legend.KeyAtValue(2, "A", "ось Y :");
  legend.KeyAtValue(3, "Z", "ось Z :");
  legend.Heading(426, "увеличить на 1:");
  legend.KeyAtValue(4, "W", "ось X :");
  legend.KeyAtValue(5, "S", "ось Y :");
  legend.KeyAtValue(6, "X", "ось Z :");
  legend.Rule(512);

  legend.Heading(524, "Вращение вокруг");
  legend.Heading(540, "произвольной оси:");
  legend.Heading(564, "уменьшить на 1:");
  legend.KeyAtValue(7, "E", "ось X :");
  legend.KeyAtValue(8, "D", "ось Y :");
  legend.KeyAtValue(9, "C", "ось Z :");
  legend.Heading(650, "увеличить на 1:");
  legend.KeyAtValue(10, "R", "ось X :");
  legend.KeyAtValue(11, "F", "ось Y :");
  legend.KeyAtValue(12, "V", "ось Z :");
  return legend.Picture();
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.bmp\n", argv[0]);
    return 2;
  }
  // Nothing is shown: the fonts are all the tool needs of a window system.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The platform is chosen here, so the variable has to be set before; Qt's fonts in turn need the
  // application object.
  QGuiApplication app(argc, argv);
  tk::qt::QtFontEngine fonts;
  // The legend's text is drawn through this engine, so it is installed before DrawLegend and taken
  // out before `fonts` is destroyed.
  tk::SetFontEngine(&fonts);
  const std::string bytes = tk::EncodeBmp24(DrawLegend());
  tk::SetFontEngine(nullptr);

  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes what is still buffered, so a full disk may show only now. A failed open or
  // write also leaves the stream in error, and the one test below covers all three.
  out.close();
  if (!out) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
