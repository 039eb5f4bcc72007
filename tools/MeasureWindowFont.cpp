// Compares the fonts that could stand for the windows' font ("MS Sans Serif" of 8
// points in the design) by the text widths they give, and prints the figures kept in
// tools/WindowFontWidths.txt. A candidate is a family of a Debian font package at a
// pixel size, with the hinting the system chooses or with full hinting.
//
// Each candidate is measured against the label widths that the layouts fix by their
// places; a candidate fits when every one of those texts ends inside the room its
// place leaves. Then the program's windows are laid out in it (every dialog in every
// mode, on the headless host with this font) and the labels that run past their box,
// into the control beside them or out of the window are counted, and the right edge
// of the widest dialog that stands beside the picture is given.
//
// Usage: orvanta_measure_window_fonts                  the table, best first
//        orvanta_measure_window_fonts FAMILY PX [full]  the labels short of room and
//                                                       the dialogs beside the picture
#include <QFontInfo>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Program.h"
#include "toolkit/AutoSize.h"
#include "toolkit/HeadlessHost.h"
#include "toolkit/LabelRoom.h"
#include "toolkit/qt/QtFontEngine.h"
#include "tools/WindowTour.h"

namespace {

struct Candidate {
  const char* family;
  const char* package;
};

// Sans families with Cyrillic letters from Debian's font packages.
constexpr Candidate kCandidates[] = {
    {"Liberation Sans", "fonts-liberation"},
    {"Liberation Sans Narrow", "fonts-liberation"},
    {"Arimo", "fonts-croscore"},
    {"DejaVu Sans", "fonts-dejavu-core"},
    {"DejaVu Sans Condensed", "fonts-dejavu-extra"},
    {"FreeSans", "fonts-freefont-ttf"},
    {"Noto Sans", "fonts-noto-core"},
    {"Carlito", "fonts-crosextra-carlito"},
    {"PT Sans", "fonts-paratype"},
    {"PT Sans Narrow", "fonts-paratype"},
    {"PT Sans Caption", "fonts-paratype"},
    {"Open Sans", "fonts-open-sans"},
    {"Roboto", "fonts-roboto-unhinted"},
    {"Roboto Condensed", "fonts-roboto-unhinted"},
    {"Inter", "fonts-inter"},
    {"Clear Sans", "fonts-clear-sans"},
    {"Cantarell", "fonts-cantarell"},
};

constexpr int kPixelSizes[] = {10, 11, 12};

// A label width that the layouts give, and the room the label's place leaves it.
struct DesignWidth {
  const char* text;
  int width;
  int room;
};

// The main window's labels: each edit stands a given distance right of its label,
// so the label's width follows from the two places; the label's box is its room.
constexpr DesignWidth kDesignWidths[] = {
    {"Удаление", 50, 50},  // Label4 at 343, Edit4 at 396 = its right edge + 3
    {"X:", 10, 10},        // Label5 at 604, Edit5 at 622 = its right edge + 8
    {"Y:", 10, 10},        // Label6 at 663, Edit6 at 681
    {"Z:", 10, 10},        // Label7 at 722, Edit7 at 740
};

// The solid constructor's design places: the edits of the angles, the colour and
// the centre stand where the form puts them, so the labels must end before them.
// The widths are those the places suggest if the edits stood 8 pixels right of
// their labels, as the other windows' rules put them: weaker evidence than the
// widths above.
constexpr DesignWidth kSuggestedWidths[] = {
    {"Угол поворота по оси X : ", 128, 136 - tk::kLabelClearance},  // Label5 at 8, Edit5 at 144
    {"Угол поворота по оси Y : ", 128, 136 - tk::kLabelClearance},
    {"Угол поворота по оси Z : ", 128, 136 - tk::kLabelClearance},
    {"Цвет :", 32, 40 - tk::kLabelClearance},                      // Label8 at 8, Edit8 at 48
    {"X - координата центра :", 112, 120 - tk::kLabelClearance},    // Label9 at 8, Edit9 at 128
    {"Y - координата центра :", 112, 120 - tk::kLabelClearance},
    {"Z - координата центра :", 112, 120 - tk::kLabelClearance},
};

struct Result {
  std::string family, package;
  int pixels = 0;
  bool fullHinting = false;
  std::vector<int> widths;
  int error = 0;
  bool fits = true;
  std::vector<std::string> cramped;
  // The right edge of the widest dialog beside the picture, and the picture's left edge.
  int rightmost = 0;
  int pictureLeft = 0;
  std::vector<std::string> edges;
};

void Collect(Result& result, const std::string& what, const tk::Form& form) {
  for (const tk::CrampedLabel& label : tk::CrampedLabels(form))
    result.cramped.push_back(what + ": " + label.label + " \"" + label.text + "\" ends at " +
                             std::to_string(label.textRight) + ", past " + label.against + " at " +
                             std::to_string(label.limit));
}

void MeasureDesignWidths(Result& result, tk::FontEngine& engine) {
  auto measure = [&](const DesignWidth& design) {
    const int width = engine.Measure(tk::WindowFont(), design.text).width;
    result.widths.push_back(width);
    result.error += std::abs(width - design.width);
    result.fits = result.fits && width <= design.room;
  };
  for (const DesignWidth& design : kDesignWidths) measure(design);
  for (const DesignWidth& design : kSuggestedWidths) measure(design);
}

// Every window of the program laid out in the candidate's font.
void LayOutWindows(Result& result, tk::FontEngine& engine) {
  tk::HeadlessHost host;
  tk::SetFontEngine(&engine);
  {
    Program program;
    TForm1& main = program.MainForm();
    main.N2Click();
    result.pictureLeft = main.Left() + main.Image1.Left();
    Collect(result, "main window", main);
    for (const WindowOpening& opening : WindowTour()) {
      host.AnswerModal(opening.form->Name(), [&](tk::Form& form) {
        Collect(result, opening.what, form);
        if (!opening.besideImage) return;
        const int right = form.Left() + form.Width();
        result.rightmost = std::max(result.rightmost, right);
        result.edges.push_back(opening.what + ": " + std::to_string(form.Left()) + " .. " +
                               std::to_string(right) + " (" + std::to_string(form.Width()) + " wide)");
      });
      opening.open();
    }
  }
  tk::SetFontEngine(nullptr);
}

Result Measure(const Candidate& candidate, int pixels, bool fullHinting) {
  Result result;
  result.family = candidate.family;
  result.package = candidate.package;
  result.pixels = pixels;
  result.fullHinting = fullHinting;
  QFont font = tk::qt::QtFontEngine::WindowFontOf(QString::fromUtf8(candidate.family), pixels);
  if (fullHinting) font.setHintingPreference(QFont::PreferFullHinting);
  tk::qt::QtFontEngine engine(font);
  MeasureDesignWidths(result, engine);
  LayOutWindows(result, engine);
  return result;
}

bool Installed(const char* family) {
  return QFontInfo(QFont(QString::fromUtf8(family))).family() == QString::fromUtf8(family);
}

void PrintTable(std::vector<Result> results) {
  std::stable_sort(results.begin(), results.end(), [](const Result& a, const Result& b) {
    if (a.fits != b.fits) return a.fits;
    return a.error < b.error;
  });
  std::printf("%-22s %-23s %2s %-6s", "family", "package", "px", "hint");
  for (const DesignWidth& design : kDesignWidths) std::printf(" %4d", design.width);
  for (const DesignWidth& design : kSuggestedWidths) std::printf(" %4d", design.width);
  std::printf(" %5s %4s %7s %9s\n", "error", "fits", "cramped", "rightmost");
  for (const Result& r : results) {
    std::printf("%-22s %-23s %2d %-6s", r.family.c_str(), r.package.c_str(), r.pixels,
                r.fullHinting ? "full" : "system");
    for (int width : r.widths) std::printf(" %4d", width);
    std::printf(" %5d %4s %7zu %5d/%d\n", r.error, r.fits ? "yes" : "no", r.cramped.size(), r.rightmost,
                r.pictureLeft);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc >= 3) {
    const Candidate candidate{argv[1], ""};
    const Result r = Measure(candidate, std::atoi(argv[2]), argc > 3 && std::string(argv[3]) == "full");
    for (const std::string& line : r.cramped) std::printf("cramped  %s\n", line.c_str());
    for (const std::string& line : r.edges) std::printf("beside   %s\n", line.c_str());
    std::printf("the picture begins at %d\n", r.pictureLeft);
    return 0;
  }
  std::vector<Result> results;
  for (const Candidate& candidate : kCandidates) {
    if (!Installed(candidate.family)) {
      std::fprintf(stderr, "not installed: %s (%s)\n", candidate.family, candidate.package);
      continue;
    }
    for (int pixels : kPixelSizes) {
      for (bool full : {false, true}) results.push_back(Measure(candidate, pixels, full));
    }
  }
  PrintTable(results);
  return 0;
}
