#pragma once
#include "geometry/Shapes.h"
#include "geometry/Preview.h"
#include "toolkit/Form.h"
#include "ui/common/ColorPicker.h"
#include "ui/common/MainWindowPort.h"

// The plane-figure constructor: the user types the size of a square, a rectangle, a
// regular polygon or a circle, its turning angles, its centre and its colour; the
// image previews its outline while they type and "Создать" appends it to the model.
class TForm9 : public tk::Form, public PreviewSource {
 public:
  explicit TForm9(MainWindowPort& main);

  // Shows the constructor of that figure (FigureKind).
  void Open(int figureKind);

  // The kind the preview draws: FigureKind - 1 (0 square .. 3 circle), set at the opening.
  int FigurePreviewKind = 0;

  tk::Label Label00{this, "Label00"};
  tk::Label Label01{this, "Label01"};
  tk::Label Label02{this, "Label02"};
  tk::Label Label1{this, "Label1"};
  tk::Edit Edit1{this, "Edit1"};
  tk::Label Label2{this, "Label2"};
  tk::Edit Edit2{this, "Edit2"};
  tk::Label Label3{this, "Label3"};
  tk::Edit Edit3{this, "Edit3"};
  tk::Label Label4{this, "Label4"};
  tk::Edit Edit4{this, "Edit4"};
  tk::Label Label5{this, "Label5"};
  tk::Edit Edit5{this, "Edit5"};
  tk::Label Label6{this, "Label6"};
  tk::Edit Edit6{this, "Edit6"};
  tk::Button Button1{this, "Button1"};
  tk::ListBox ListBox1{this, "ListBox1"};
  tk::Label Label7{this, "Label7"};
  tk::Edit Edit7{this, "Edit7"};
  tk::Label Label8{this, "Label8"};
  tk::Edit Edit8{this, "Edit8"};
  tk::Label Label9{this, "Label9"};
  tk::Edit Edit9{this, "Edit9"};
  tk::Button Button2{this, "Button2"};
  tk::Button Button3{this, "Button3"};

  void FormCreate();
  void FormActivate();
  void FormClose();
  void Edit1Change();
  void Edit2Change();
  // The angles, the colour and the centre: the image builder reads them itself.
  void Edit3Change();
  void Edit4Change();
  void Edit5Change();
  void Edit6Change();
  void Edit7Change();
  void Edit8Change();
  void Edit9Change();
  void Button1Click();
  void ListBox1Click();
  void Button2Click();
  void Button3Click();
  void FormTimer(int timerId);

  // The texts of the edits as the generator and the preview read them.
  ShapeFields Fields() const;
  // PreviewSource: what the image builder reads for the preview.
  PreviewSourceKind PreviewKind() const override { return kFigurePreview; }
  void FillPreview(PreviewInput& preview) const override;

 private:
  void SetKindTexts();
  void LayOut();
  // A size edit changed: its own text must be a whole number 0 or more.
  void SizeChange(const tk::Edit& edit, int index);
  int ColorListTargetWidth() const;

  MainWindowPort& main_;
  ColorPicker colorList_{*this, ListBox1, Edit6, ColorPicker::Shut::ZeroWidth};
};

// The figure chosen in the main menu: 1 square, 2 rectangle, 3 regular polygon,
// 4 circle; 0 until one is chosen.
extern int FigureKind;

// The figure's vertices in its own coordinates; all reset on every opening.
extern FigureVertexArray FigureVertices;

extern TForm9* Form9;
