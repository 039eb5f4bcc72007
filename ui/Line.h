#pragma once
#include "geometry/Preview.h"
#include "toolkit/Form.h"
#include "ui/common/ColorPicker.h"
#include "ui/common/EditDialog.h"
#include "ui/common/MainWindowPort.h"

// The line dialog: creates, deletes and edits lines. It composes one line procedure
// from its fields and has the main window apply it; it checks nothing itself. In
// create and edit modes the image previews the line being entered.
class TForm6 : public tk::Form, public PreviewSource {
 public:
  explicit TForm6(MainWindowPort& main);

  // Shows the dialog in that mode.
  void Open(EditDialogMode mode);
  // What the dialog does while it is open; it keeps the mode until the next opening.
  EditDialogMode Mode() const { return mode_; }

  void FormCreate();
  void FormActivate();
  void FormClose();
  void BitBtn1Click();
  void Edit2Change();
  void Edit3Change();
  void Edit4Change();
  void ListBox2Click();
  void Button1Click();
  void ListBox1Click();
  void WMTimer(int timerId);

  // PreviewSource: the fields the image builder draws the preview from.
  PreviewSourceKind PreviewKind() const override { return kLineDialogPreview; }
  void FillPreview(PreviewInput& preview) const override;

  tk::Label Label1{this, "Label1"};
  tk::Label Label2{this, "Label2"};
  tk::Label Label3{this, "Label3"};
  tk::Edit Edit1{this, "Edit1"};  // line number
  tk::Label Label4{this, "Label4"};
  tk::Edit Edit2{this, "Edit2"};  // first point
  tk::Label Label5{this, "Label5"};
  tk::Edit Edit3{this, "Edit3"};  // second point
  tk::Label Label6{this, "Label6"};
  tk::Edit Edit4{this, "Edit4"};  // colour name
  tk::Button Button1{this, "Button1"};
  tk::ListBox ListBox2{this, "ListBox2"};  // copy of the line list
  tk::Button BitBtn1{this, "BitBtn1"};
  tk::Button BitBtn2{this, "BitBtn2"};
  tk::ListBox ListBox1{this, "ListBox1"};  // colour list, over the other controls

 private:
  void LayOut();
  // The fields follow the typing in create and edit modes.
  void FieldChange();

  MainWindowPort& main_;
  EditDialogMode mode_ = EditDialogMode::Create;
  ColorPicker colorPicker_{*this, ListBox1, Edit4, ColorPicker::Shut::Hidden};
};

extern TForm6* Form6;
