#pragma once
#include "geometry/Preview.h"
#include "toolkit/Form.h"
#include "ui/ColorPicker.h"

// The point dialog: creates, deletes and edits points. It composes one point
// procedure from its fields and has the main window apply it; it checks nothing
// itself. In create and edit modes the image previews the point being entered.
class TForm5 : public tk::Form {
 public:
  TForm5();
  void FormCreate();
  void FormActivate();
  void FormClose();
  void BitBtn1Click();
  void Edit1Change();
  void Edit2Change();
  void Edit3Change();
  void Edit4Change();
  void ListBox2Click();
  void Button1Click();
  void ListBox1Click();
  void WMTimer(int timerId);

  // The fields the image builder draws the preview from.
  void FillPreview(PreviewInput& preview) const;

  // The point that the next opening in edit mode chooses in its list, its number
  // and values filled in as a click on its line fills them; -1 for none. Every
  // opening takes it.
  int OpenOnPoint = -1;

  tk::Label Label4{this, "Label4"};
  tk::Label Label7{this, "Label7"};
  tk::Label Label6{this, "Label6"};
  tk::Edit Edit5{this, "Edit5"};  // point number
  tk::Label Label1{this, "Label1"};
  tk::Edit Edit1{this, "Edit1"};  // X
  tk::Label Label2{this, "Label2"};
  tk::Edit Edit2{this, "Edit2"};  // Y
  tk::Label Label3{this, "Label3"};
  tk::Edit Edit3{this, "Edit3"};  // Z
  tk::Label Label5{this, "Label5"};
  tk::Edit Edit4{this, "Edit4"};  // colour name
  tk::Button Button1{this, "Button1"};
  tk::ListBox ListBox2{this, "ListBox2"};  // copy of the point list
  tk::Button BitBtn1{this, "BitBtn1"};
  tk::Button BitBtn2{this, "BitBtn2"};
  tk::ListBox ListBox1{this, "ListBox1"};  // colour list, over the other controls

 private:
  void LayOut();
  // The fields follow the typing in create and edit modes.
  void FieldChange();

  ColorPicker colorPicker_{*this, ListBox1, Edit4, ColorPicker::Shut::Hidden};
};

// What the point dialog does when it opens: 0 create, 1 delete, 2 edit. The main
// menu sets it right before it shows the dialog.
extern int PointDialogMode;

extern TForm5* Form5;
