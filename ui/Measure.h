#pragma once
#include <array>
#include <string>
#include <vector>

#include "geometry/Measurements.h"
#include "toolkit/Form.h"
#include "ui/common/ImageCompanion.h"
#include "ui/common/MainWindowPort.h"

// The measurements between up to four points, a tool window that stays open beside
// the main window: the numbers of the points A to D, and what is measured between
// them, shown afresh at every change of the numbers or of the model. While it is open,
// a point clicked in the picture goes into the first empty number, and the points are
// marked in the picture with their letters. It closes with Esc, its close box and the
// project.
class TForm15 : public tk::Form, public ImageCompanion {
 public:
  explicit TForm15(MainWindowPort& main);
  void FormCreate();
  void FormShow();
  void FormHide();
  void Edit1Change();
  void Edit2Change();
  void Edit3Change();
  void Edit4Change();

  tk::Label Label1{this, "Label1"};  // "Точка A"
  tk::Edit Edit1{this, "Edit1"};
  tk::Label Label2{this, "Label2"};  // "Точка B"
  tk::Edit Edit2{this, "Edit2"};
  tk::Label Label3{this, "Label3"};  // "Точка C"
  tk::Edit Edit3{this, "Edit3"};
  tk::Label Label4{this, "Label4"};  // "Точка D"
  tk::Edit Edit4{this, "Edit4"};
  tk::Memo Memo1{this, "Memo1"};     // the results

  // ImageCompanion: what the main window tells and asks.
  void Open() override;
  void ActionEnded(bool projectOpen) override;
  // Into the first empty number; when all four hold one, into A, the others emptied,
  // so that a fifth click begins the next measurement.
  void PointPicked(int number) override;
  std::vector<PointMark> PointMarks() const override;

 private:
  std::array<tk::Edit*, kMeasuredPoints> Edits() { return {&Edit1, &Edit2, &Edit3, &Edit4}; }
  std::array<std::string, kMeasuredPoints> PointTexts() const;
  // A number changed: the results, and the marks in the picture.
  void PointChanged();
  // The results, measured again when the numbers or the items they name changed.
  void ShowResults();

  // What the window uses of the main window: its model and the picture's rebuild.
  MainWindowPort& main_;
  const WireModel& Model() const { return main_.Model(); }
  void RebuildPicture() { main_.RebuildObject(); }

  // What the results were measured from: the numbers and the items they named.
  std::vector<std::string> measuredFrom_;
  std::vector<PointMark> marked_;
};

extern TForm15* Form15;
