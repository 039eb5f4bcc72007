/*
 * Builds the seventeen windows, keeps them alive and ties them together. The constructor makes the
 * main window first, because its port is handed to most of the later ones, and gives it the
 * finished others at the end through SetChildren. Each window passes through Create, which also
 * sets its global and announces it to the current host.
 */
#include "app/Program.h"

#include "constructor/Constructor_2D.h"
#include "constructor/Constructor_3D.h"
#include "demo/Demo.h"
#include "ui/AddProj.h"
#include "ui/DelProj.h"
#include "simplify/Recreate.h"
#include "toolkit/Host.h"
#include "ui/About.h"
#include "ui/BaseM.h"
#include "ui/CloseM.h"
#include "ui/Exit.h"
#include "ui/Help.h"
#include "ui/Line.h"
#include "ui/Measure.h"
#include "ui/ModelInfo.h"
#include "ui/ObjScale.h"
#include "ui/Point.h"
#include "ui/Transform.h"

// Members are destroyed in reverse order of declaration, so form1 stays first: the windows that
// were handed its port go before it does.
struct Program::Windows {
  std::unique_ptr<TForm1> form1;
  std::unique_ptr<TForm2> form2;
  std::unique_ptr<TForm3> form3;
  std::unique_ptr<TForm4> form4;
  std::unique_ptr<TForm5> form5;
  std::unique_ptr<TForm6> form6;
  std::unique_ptr<TForm7> form7;
  std::unique_ptr<TForm8> form8;
  std::unique_ptr<TForm9> form9;
  std::unique_ptr<TForm10> form10;
  std::unique_ptr<TForm11> form11;
  std::unique_ptr<TForm12> form12;
  std::unique_ptr<TForm13> form13;
  std::unique_ptr<TForm14> form14;
  std::unique_ptr<TForm15> form15;
  std::unique_ptr<TForm16> form16;
  std::unique_ptr<TForm17> form17;
};

namespace {

// One window is created completely, its creation handler included, before the next:
// a window's creation may rely on those made before it. The windows but the main one
// are handed its port.
template <class T, class... Port>
void Create(std::unique_ptr<T>& slot, T*& global, Port&... port) {
  // Slot and global are filled before the host and the creation handler run, so both already find
  // the window through its global. The port pack is empty for windows that take none.
  slot = std::make_unique<T>(port...);
  global = slot.get();
  tk::CurrentHost().FormCreated(*slot);
  if (slot->OnCreate) tk::Dispatch(slot->OnCreate);
}

}  // namespace

Program::Program() : windows_(std::make_unique<Windows>()) {
  Windows& w = *windows_;
  Create(w.form1, Form1);
  MainWindowPort& port = *w.form1;
  Create(w.form2, Form2);
  Create(w.form3, Form3);
  Create(w.form4, Form4, port);
  Create(w.form5, Form5, port);
  Create(w.form6, Form6, port);
  Create(w.form7, Form7, port);
  Create(w.form8, Form8);
  Create(w.form9, Form9, port);
  Create(w.form10, Form10, port);
  Create(w.form11, Form11, port);
  Create(w.form12, Form12, port);
  Create(w.form13, Form13, port);
  Create(w.form14, Form14);
  Create(w.form15, Form15, port);
  Create(w.form16, Form16, port);
  Create(w.form17, Form17, port);
  // This comes last because the pointers exist only now; creation handlers run before the main
  // window has them. They don't own anything, and the two lambdas hold references valid while
  // windows_ lives.
  w.form1->SetChildren({
      .about = w.form2.get(),
      .exitQuestion = w.form3.get(),
      .closeQuestion = w.form4.get(),
      .pointDialog = w.form5.get(),
      .lineDialog = w.form6.get(),
      .demonstration = w.form7.get(),
      .help = w.form8.get(),
      .openFigureConstructor = [&figures = *w.form9](int kind) { figures.Open(kind); },
      .openSolidConstructor = [&solids = *w.form10](int kind) { solids.Open(kind); },
      .simplification = w.form11.get(),
      .groupPlacement = w.form12.get(),
      .ungrouping = w.form13.get(),
      .objScale = w.form14.get(),
      .measurements = w.form15.get(),
      .modelInformation = w.form16.get(),
      .transformation = w.form17.get(),
  });
}

// The windows go in the reverse order of their creation; no global is left pointing
// at one of them.
Program::~Program() {
  // The body runs before windows_ is destroyed, so every global is already null when the first
  // window's destructor starts.
  Form16 = nullptr;
  Form15 = nullptr;
  Form17 = nullptr;
  Form14 = nullptr;
  Form13 = nullptr;
  Form12 = nullptr;
  Form11 = nullptr;
  Form10 = nullptr;
  Form9 = nullptr;
  Form8 = nullptr;
  Form7 = nullptr;
  Form6 = nullptr;
  Form5 = nullptr;
  Form4 = nullptr;
  Form3 = nullptr;
  Form2 = nullptr;
  Form1 = nullptr;
}

TForm1& Program::MainForm() { return *windows_->form1; }
