#pragma once
// Every dialog of the program in each of its modes and kinds, with the action that
// opens it as the user opens it (most through the main menu, the confirmations and
// the grouping windows straight away). A project must be open. Used to look at the
// windows' layouts in a given font, by the tools and by the tests.
#include <functional>
#include <string>
#include <vector>

#include "constructor/Constructor_2D.h"
#include "constructor/Constructor_3D.h"
#include "demo/Demo.h"
#include "simplify/Recreate.h"
#include "ui/About.h"
#include "ui/AddProj.h"
#include "ui/BaseM.h"
#include "ui/CloseM.h"
#include "ui/DelProj.h"
#include "ui/Exit.h"
#include "ui/Help.h"
#include "ui/Line.h"
#include "ui/ModelInfo.h"
#include "ui/ObjScale.h"
#include "ui/Point.h"
#include "ui/Transform.h"

struct WindowOpening {
  std::string what;
  tk::Form* form;
  std::function<void()> open;
  // The window stands with its right edge at the main window's image.
  bool besideImage = false;
};

inline std::vector<WindowOpening> WindowTour() {
  TForm1& main = *Form1;
  std::vector<WindowOpening> tour = {
      {"point dialog, create", Form5, [&main] { main.N15Click(); }, true},
      {"point dialog, delete", Form5, [&main] { main.N21Click(); }, true},
      {"point dialog, edit", Form5, [&main] { main.N18Click(); }, true},
      {"line dialog, create", Form6, [&main] { main.N16Click(); }, true},
      {"line dialog, delete", Form6, [&main] { main.N22Click(); }, true},
      {"line dialog, edit", Form6, [&main] { main.N19Click(); }, true},
  };
  for (int kind = 1; kind <= 4; ++kind)
    tour.push_back({"plane-figure constructor, kind " + std::to_string(kind), Form9,
                    [&main, kind] { main.FigureClick(kind); }, true});
  for (int kind = 1; kind <= 9; ++kind)
    tour.push_back({"solid constructor, kind " + std::to_string(kind), Form10,
                    [&main, kind] { main.SolidClick(kind); }, true});
  tour.push_back({"simplification", Form11, [&main] { main.N24Click(); }});
  tour.push_back({"demonstration settings", Form7, [&main] { main.N23Click(); }});
  tour.push_back({"help", Form8, [&main] { main.N10Click(); }});
  tour.push_back({"about", Form2, [&main] { main.N12Click(); }});
  tour.push_back({"exit confirmation", Form3, [] { Form3->ShowModal(); }});
  tour.push_back({"close confirmation", Form4, [] { Form4->ShowModal(); }});
  tour.push_back({"group placement", Form12, [] { Form12->ShowModal(); }});
  tour.push_back({"ungrouping", Form13, [] { Form13->ShowModal(); }});
  tour.push_back({"scale of an imported file", Form14, [] { Form14->Ask(1.0, 8, 12); }});
  tour.push_back({"model information", Form16, [&main] { main.N112Click(); }});
  tour.push_back({"transformation", Form17, [&main] { main.N87Click(); }, true});
  return tour;
}
