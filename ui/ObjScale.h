#pragma once
#include <string>

#include "project/ObjReader.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"

// The scale of an import from OBJ: the file's coordinates are multiplied by it and
// rounded to whole numbers, after the model is placed at the origin unless the user
// keeps it where the file puts it. It offers the scale that makes the model's largest
// extent 400.
class TForm14 : public tk::Form {
 public:
  TForm14();
  void FormCreate();
  void Button1Click();
  void FormKeyDown(int key);

  // Shows the dialog for a file of that many points and segments, offering the scale.
  // True when the user confirmed a scale: it is in Scale, the placement in Placement().
  bool Ask(double suggested, int points, int segments);
  double Scale = 1;
  ObjPlacement Placement() const { return CheckBox1.Checked() ? ObjPlacement::AtOrigin : ObjPlacement::AsInFile; }

  tk::Label Label1{this, "Label1"};  // what the scale does
  tk::Label Label2{this, "Label2"};  // what the file holds
  tk::Label Label3{this, "Label3"};  // "Масштаб :"
  tk::Edit Edit1{this, "Edit1"};     // the scale
  tk::CheckBox CheckBox1{this, "CheckBox1"};  // "Поместить в начало координат"
  tk::Button Button1{this, "Button1"};  // "Импортировать"
  tk::Button Button2{this, "Button2"};  // "Отмена"
};

extern TForm14* Form14;
