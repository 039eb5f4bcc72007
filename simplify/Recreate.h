#pragma once
#include "simplify/Simplify.h"
#include "toolkit/Form.h"
#include "ui/common/MainWindowPort.h"

// The simplification window: five lines of explanation, "Упростить проект" and
// "Отмена", and two progress bars below its bottom edge that show while it works.
class TForm11 : public tk::Form, public SimplifyHost {
 public:
  // The window grows by this much while it works, so that the bars show.
  static constexpr int kWorkingExtraHeight = 50;

  explicit TForm11(MainWindowPort& main);
  void FormCreate();
  void FormShow();
  void Button1Click();  // SimplifyProject

  tk::Label Label1{this, "Label1"};
  tk::Label Label2{this, "Label2"};
  tk::Label Label3{this, "Label3"};
  tk::Label Label4{this, "Label4"};
  tk::Label Label5{this, "Label5"};
  tk::Button Button1{this, "Button1"};
  tk::Button Button2{this, "Button2"};
  tk::ProgressBar ProgressBar2{this, "ProgressBar2"};
  tk::ProgressBar ProgressBar1{this, "ProgressBar1"};

  // SimplifyHost: the main window, its procedure edits and the bars.
  ProcedureHost& MainWindow() override { return main_; }
  void SetPointProcedureText(const std::string& text) override { main_.SetPointProcedureText(text); }
  void SetLineProcedureText(const std::string& text) override { main_.SetLineProcedureText(text); }
  tk::ProgressBar& ScanBar() override { return ProgressBar1; }
  tk::ProgressBar& MatchBar() override { return ProgressBar2; }

 private:
  // While the window works: taller, with the bars shown.
  void SetWorking(bool working);

  MainWindowPort& main_;
};

extern TForm11* Form11;
