#pragma once
#include "geometry/Shapes.h"
#include "geometry/Preview.h"
#include "toolkit/Form.h"
#include "ui/common/ColorPicker.h"
#include "ui/common/MainWindowPort.h"

// The solid constructor: the user types the sizes, the turning angles, the centre
// and the colour of one of nine solids; the image previews it while they type and
// "Создать" appends its points and segments to the model.
class TForm10 : public tk::Form, public PreviewSource {
 public:
  explicit TForm10(MainWindowPort& main);

  // Shows the constructor of that solid (SolidKind).
  void Open(int solidKind);

  // The kind the preview draws: SolidKind - 1 (0 cube .. 8 prism), set at every opening.
  int SolidPreviewKind = 0;

  tk::Label Label00{this, "Label00"};
  tk::Label Label01{this, "Label01"};
  tk::Label Label02{this, "Label02"};
  tk::Label Label1{this, "Label1"};
  tk::Label Label2{this, "Label2"};
  tk::Label Label3{this, "Label3"};
  tk::Label Label4{this, "Label4"};
  tk::Edit Edit1{this, "Edit1"};
  tk::Edit Edit2{this, "Edit2"};
  tk::Edit Edit3{this, "Edit3"};
  tk::Edit Edit4{this, "Edit4"};
  tk::Label Label5{this, "Label5"};
  tk::Label Label6{this, "Label6"};
  tk::Label Label7{this, "Label7"};
  tk::Edit Edit5{this, "Edit5"};
  tk::Edit Edit6{this, "Edit6"};
  tk::Edit Edit7{this, "Edit7"};
  tk::Label Label8{this, "Label8"};
  tk::Edit Edit8{this, "Edit8"};
  tk::Button Button1{this, "Button1"};
  tk::ListBox ListBox1{this, "ListBox1"};
  tk::Label Label9{this, "Label9"};
  tk::Label Label10{this, "Label10"};
  tk::Label Label11{this, "Label11"};
  tk::Edit Edit9{this, "Edit9"};
  tk::Edit Edit10{this, "Edit10"};
  tk::Edit Edit11{this, "Edit11"};
  tk::Button Button2{this, "Button2"};
  tk::Button Button3{this, "Button3"};

  void FormCreate();
  void FormActivate();
  void FormClose();
  void Edit1Change();
  void Edit2Change();
  void Edit3Change();
  void Edit4Change();
  // The angles, the colour and the centre: the image builder reads them itself.
  void Edit5Change();
  void Edit6Change();
  void Edit7Change();
  void Edit8Change();
  void Edit9Change();
  void Edit10Change();
  void Edit11Change();
  void Button1Click();
  void ListBox1Click();
  void Button2Click();
  void Button3Click();
  void FormTimer(int timerId);

  // The texts of the edits as the generator and the preview read them.
  ShapeFields Fields() const;
  // PreviewSource: what the image builder reads for the preview.
  PreviewSourceKind PreviewKind() const override { return kSolidPreview; }
  void FillPreview(PreviewInput& preview) const override;

 private:
  void SetKindTexts();
  void LayOut();
  // A parameter edit changed: its own text must be a whole number 0 or more.
  void ParameterChange(const tk::Edit& edit, int index);
  void RebuildSolidVertices();
  int ColorListTargetWidth() const;

  MainWindowPort& main_;
  ColorPicker colorList_{*this, ListBox1, Edit8, ColorPicker::Shut::ZeroWidth};
};

// The solid chosen in the main menu: 1 cube, 2 rectangular box, 3 cone, 4 truncated
// cone, 5 cylinder, 6 sphere, 7 regular pyramid, 8 truncated regular pyramid,
// 9 regular prism; 0 until one is chosen.
extern int SolidKind;

// The solid's vertices in its own coordinates. Each opening resets entries 0 .. 99;
// only the sphere uses 100 .. 199, and it always rewrites the entries it uses.
extern SolidVertexArray SolidVertices;

extern TForm10* Form10;
