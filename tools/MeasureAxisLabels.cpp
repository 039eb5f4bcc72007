// Measures the axis labels of the picture with Qt's fonts, as the window measures
// them, and writes their sizes as a C++ header, so that the command line can write
// the labels of an SVG picture without loading Qt's fonts.
// Usage: orvanta_measure_axis_labels OUTPUT.h
#include <QGuiApplication>
#include <cstdio>
#include <fstream>

#include "geometry/ObjectImage.h"
#include "toolkit/qt/QtFontEngine.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.h\n", argv[0]);
    return 2;
  }
  QGuiApplication application(argc, argv);
  tk::qt::QtFontEngine fonts;
  const tk::Font font{kAxisLabelFontName, kAxisLabelFontSize, tk::clWhite};
  std::ofstream out(argv[1], std::ios::binary);
  out << "// Written by tools/MeasureAxisLabels: the sizes Qt's fonts give the axis labels.\n"
         "#pragma once\n#include \"toolkit/Bitmap.h\"\n\n"
         "inline constexpr tk::TextSize kMeasuredAxisLabels[] = {\n";
  for (const char* label : kAxisLabels) {
    const tk::TextSize size = fonts.Measure(font, label);
    out << "    {" << size.width << ", " << size.height << ", " << size.ascent << "},  // " << label << "\n";
  }
  out << "};\n";
  out.close();
  return out ? 0 : 1;
}
