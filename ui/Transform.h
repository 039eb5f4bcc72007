#pragma once
#include <optional>
#include <string>

#include "geometry/Preview.h"
#include "geometry/Transform.h"
#include "toolkit/Form.h"
#include "ui/common/MainWindowPort.h"

// The transformation of points: the selection's points (or those typed) shifted,
// turned, scaled or mirrored, in place or as copies. While it is open the picture
// shows the result; "Применить" makes it one step of the history.
class TForm17 : public tk::Form, public PreviewSource {
 public:
  explicit TForm17(MainWindowPort& main);
  void FormCreate();
  void FormActivate();
  void FormClose();
  void BitBtn1Click();
  void ListBox1Click();
  void CheckBox1Click();
  void CheckBox2Click();
  void FieldChange();

  // PreviewSource: the places and segments the image builder draws the preview from.
  PreviewSourceKind PreviewKind() const override { return kTransformPreview; }
  void FillPreview(PreviewInput& preview) const override;

  tk::Label Label1{this, "Label1"};  // "Точки :"
  tk::Edit Edit1{this, "Edit1"};     // point numbers and ranges
  tk::Label Label2{this, "Label2"};  // how to write them
  tk::Label Label3{this, "Label3"};  // "Действие :"
  tk::ListBox ListBox1{this, "ListBox1"};  // the operations
  tk::Label Label4{this, "Label4"};  // what the operation's fields hold
  tk::Label Label5{this, "Label5"};  // "X :"
  tk::Label Label6{this, "Label6"};  // "Y :"
  tk::Label Label7{this, "Label7"};  // "Z :"
  tk::Edit Edit2{this, "Edit2"};     // shift dX, dY, dZ
  tk::Edit Edit3{this, "Edit3"};
  tk::Edit Edit4{this, "Edit4"};
  tk::Edit Edit5{this, "Edit5"};     // angles about X, Y, Z
  tk::Edit Edit6{this, "Edit6"};
  tk::Edit Edit7{this, "Edit7"};
  tk::Edit Edit8{this, "Edit8"};     // scale factors along X, Y, Z
  tk::Edit Edit9{this, "Edit9"};
  tk::Edit Edit10{this, "Edit10"};
  tk::CheckBox CheckBox1{this, "CheckBox1"};  // "Центр выделения"
  tk::Label Label8{this, "Label8"};  // "Центр :"
  tk::Label Label9{this, "Label9"};  // "X :"
  tk::Edit Edit11{this, "Edit11"};
  tk::Label Label10{this, "Label10"};  // "Y :"
  tk::Edit Edit12{this, "Edit12"};
  tk::Label Label11{this, "Label11"};  // "Z :"
  tk::Edit Edit13{this, "Edit13"};
  tk::CheckBox CheckBox2{this, "CheckBox2"};  // "Копия"
  tk::Label Label12{this, "Label12"};  // "Число копий :"
  tk::Edit Edit14{this, "Edit14"};
  tk::Button BitBtn1{this, "BitBtn1"};  // "Применить"
  tk::Button BitBtn2{this, "BitBtn2"};  // "Отмена"

 private:
  void LayOut();
  // The chosen operation's fields shown, the others hidden; the centre and the
  // number of copies open to typing when they count.
  void ShowOperation();
  // Reads the fields and works the result out: the reason of a refusal, or nothing
  // with the plan made.
  std::optional<std::string> MakePlan(TransformPlan& plan) const;
  // The plan the preview shows, made again at every change of a field.
  void Replan();

  MainWindowPort& main_;
  TransformPlan plan_;
  bool planned_ = false;
};

extern TForm17* Form17;
