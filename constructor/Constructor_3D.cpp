/*
 * Runs the modal dialog that builds one of nine solids. One form serves them all: the global
 * SolidKind selects the row of kSolidTexts, the parameter rows that show and their layout, so it
 * has to be set before the form is activated. A change in Edit1 to Edit4 recomputes the shared
 * SolidVertices while the parameters are valid, then asks the main window to rebuild its picture,
 * for which FillPreview supplies the data; the other edits only ask for the rebuild. Button2 hands
 * the same field texts and the same vertex array to GenerateSolid, which appends the solid to the
 * model.
 */
#include "constructor/Constructor_3D.h"

#include <algorithm>
#include <array>
#include <string>

#include "constructor/ConstructorWindow.h"
#include "constructor/SolidGenerator.h"
#include "toolkit/AutoSize.h"
#include "ui/common/EditDialog.h"

int SolidKind = 0;
SolidVertexArray SolidVertices{};
TForm10* Form10 = nullptr;

namespace {

constexpr int kDesignWidth = 562;
constexpr int kDesignHeight = 390;
constexpr int kParameterEditWidth = 145;
constexpr int kButtonWidth = 89;
// The window is as wide as the second explanation line and this margin.
constexpr int kRightMargin = 16;
// Only the sphere uses the entries beyond these, and it always rewrites them.
constexpr int kEntriesResetOnOpening = 100;

// The texts of one solid. A parameter label of nullptr belongs to a hidden edit.
struct SolidTexts {
  const char* caption;
  std::array<const char*, 3> lines;
  // Position i belongs to Edit(i + 1) and has to agree with the order in which the generator reads
  // its parameters: for the cone that is radius, number of points, height.
  std::array<const char*, kShapeParameterCount> labels;
  int defaultIndex;  // the parameter edit that opens with `defaultText`, or -1
  const char* defaultText;
};

// Shared by the box and the sphere, whose explanations end alike.
constexpr const char* kBoxLastLine = "осям, принимая его центр за центр системы, цвет и нажать кнопку \"Создать\".";

// Row SolidKind - 1 describes the solid, so the rows have to stay in the order of the enum below:
// the cone, kind 3, is row 2.
constexpr std::array<SolidTexts, kSolidKindCount> kSolidTexts = {{
    {"Orvanta - Конструктор - Куб",
     {"Для создания куба нужно ввести величину его ребра, координаты",
      "его центра в трёхмерной системе координат, углы поворота по осям, принимая",
      "его центр за центр системы, цвет и нажать кнопку \"Создать\"."},
     {"Ребро :", nullptr, nullptr, nullptr},
     -1,
     nullptr},
    {"Orvanta - Конструктор - Прямоугольный параллелепипед",
     {"Для создания прямоугольного параллелепипеда нужно ввести его длину, ширину,",
      "высоту, координаты его центра в трёхмерной системе координат, углы поворота по", kBoxLastLine},
     {"Длина :", "Ширина :", "Высота :", nullptr},
     -1,
     nullptr},
    {"Orvanta - Конструктор - Конус",
     {"Для создания конуса нужно ввести радиус основания, количество точек, образующих",
      "основание, высоту, координаты вершины конуса в трёхмерной системе координат, углы поворота",
      "по осям, принимая вершину конуса за центр системы, цвет и нажать кнопку \"Создать\"."},
     {"Радиус : ", "Число точек :", "Высота :", nullptr},
     1,
     "3"},
    {"Orvanta - Конструктор - Усечённый конус",
     {"Для создания усечённого конуса нужно ввести радиус его оснований, количество точек, образующих эти "
      "основания,",
      "высоту, координаты центра верхнего основания усечённого конуса в трёхмерной системе координат, углы "
      "поворота по",
      "осям, принимая центр верхнего основания усечённого конуса за центр системы, цвет и нажать кнопку "
      "\"Создать\"."},
     {"Радиус в.основания :", "Радиус н.основания :", "Число точек :", "Высота :"},
     2,
     "3"},
    {"Orvanta - Конструктор - Цилиндр",
     {"Для создания цилиндра нужно ввести радиус его оснований, количество точек, образующих",
      "эти основания, высоту, координаты центра цилиндра в трёхмерной системе координат, углы поворота",
      "по осям, принимая центр цилиндра за центр системы, цвет и нажать кнопку \"Создать\"."},
     {"Радиус основания :", "Число точек :", "Высота :", nullptr},
     1,
     "3"},
    {"Orvanta - Конструктор - Сфера",
     {"Для создания сферы нужно ввести её радиус, количество точек, образующих",
      "эту сферу, координаты её центра в трёхмерной системе координат, углы поворота по", kBoxLastLine},
     {"Радиус :", "Число точек :", nullptr, nullptr},
     1,
     "50"},
    {"Orvanta - Конструктор - Правильная пирамида",
     {"Для создания правильной пирамиды нужно ввести количество вершин правильного N-угольника в",
      "основании, сторону этого N-угольника, высоту, координаты вершины пирамиды в трёхмерной системе координат,",
      "углы поворота по осям, принимая вершину пирамиды за центр системы, цвет и нажать кнопку \"Создать\"."},
     {"Сторона :", "Число точек :", "Высота :", nullptr},
     1,
     "3"},
    {"Orvanta - Конструктор - Усечённая правильная пирамида",
     {"Для создания правильной усечённой пирамиды нужно ввести количество вершин правильных N-угольников в",
      "основаниях, стороны этих N-угольников, высоту, координаты центра верхнего основания в трёхмерной системе "
      "координат,",
      "углы поворота по осям, принимая центр верхнего основания за центр системы, цвет и нажать кнопку "
      "\"Создать\"."},
     {"Сторона в.многоугольника :", "Сторона н.многоугольника:", "Число точек :", "Высота :"},
     2,
     "3"},
    {"Orvanta - Конструктор - Правильная призма",
     {"Для создания правильной призмы нужно ввести количество вершин правильных N-угольников в",
      "основаниях, сторону этих N-угольников, высоту, координаты центра призмы в трёхмерной системе координат,",
      "углы поворота по осям, принимая центр призмы за центр системы, цвет и нажать кнопку \"Создать\"."},
     {"Сторона :", "Число точек :", "Высота :", nullptr},
     1,
     "3"},
}};

// SolidGenerator.cpp switches on the same numbers in an enum of its own, so the two lists have to
// change together. The values count up from 1: the sphere is 6.
enum Solid { kCube = 1, kBox, kCone, kTruncatedCone, kCylinder, kSphere, kPyramid, kTruncatedPyramid, kPrism };

}  // namespace

// The handlers capture this, so the form has to stay at one address for as long as they are
// installed.
TForm10::TForm10(MainWindowPort& main) : tk::Form("TForm10"), main_(main) {
  OnCreate = [this] { FormCreate(); };
  OnActivate = [this] { FormActivate(); };
  OnHide = [this] { FormClose(); };
  OnTimer = [this](int timerId) { FormTimer(timerId); };
  Edit1.OnChange = [this] { Edit1Change(); };
  Edit2.OnChange = [this] { Edit2Change(); };
  Edit3.OnChange = [this] { Edit3Change(); };
  Edit4.OnChange = [this] { Edit4Change(); };
  Edit5.OnChange = [this] { Edit5Change(); };
  Edit6.OnChange = [this] { Edit6Change(); };
  Edit7.OnChange = [this] { Edit7Change(); };
  Edit8.OnChange = [this] { Edit8Change(); };
  Edit9.OnChange = [this] { Edit9Change(); };
  Edit10.OnChange = [this] { Edit10Change(); };
  Edit11.OnChange = [this] { Edit11Change(); };
  Button1.OnClick = [this] { Button1Click(); };
  ListBox1.OnClick = [this] { ListBox1Click(); };
  Button2.OnClick = [this] { Button2Click(); };
  Button3.OnClick = [this] { Button3Click(); };
}

// SolidKind is stored before the form shows, because FormActivate takes the texts, the preview
// kind and the layout from it.
void TForm10::Open(int solidKind) {
  SolidKind = solidKind;
  ShowModal();
}

// The design places; the opening moves the parameter rows and sizes the window.
void TForm10::FormCreate() {
  SetCaption("Orvanta");
  SetBounds(0, 0, kDesignWidth, kDesignHeight);
  SetBorderStyle(tk::BorderStyle::Single);
  SetBorderIcons({.systemMenu = true, .minimize = false, .maximize = false});

  Label00.SetBounds(8, 8, 0, 0);
  Label01.SetBounds(8, 24, 0, 0);
  Label02.SetBounds(8, 40, 0, 0);
  Label1.SetBounds(8, 72, 0, 0);
  Label2.SetBounds(8, 96, 0, 0);
  Label3.SetBounds(224, 72, 0, 0);
  Label4.SetBounds(224, 96, 0, 0);
  Edit1.SetBounds(64, 72, kParameterEditWidth, kDialogEditHeight);
  Edit2.SetBounds(64, 96, kParameterEditWidth, kDialogEditHeight);
  Edit3.SetBounds(280, 72, kParameterEditWidth, kDialogEditHeight);
  Edit4.SetBounds(280, 96, kParameterEditWidth, kDialogEditHeight);

  // The numbers are the row's top, the edit's left and the edit's width. The colour edit ends at
  // 48 + 177 = 225, which leaves room for Button1 at 232; the other edits end at 265 (144 + 121 or
  // 128 + 137).
  PlaceRows(
      {
          {Label5, "Угол поворота по оси X : ", Edit5, 120, 144, 121},
          {Label6, "Угол поворота по оси Y : ", Edit6, 144, 144, 121},
          {Label7, "Угол поворота по оси Z : ", Edit7, 168, 144, 121},
          {Label8, "Цвет :", Edit8, 192, 48, 177},
          {Label9, "X - координата центра :", Edit9, 224, 128, 137},
          {Label10, "Y - координата центра :", Edit10, 256, 128, 137},
          {Label11, "Z - координата центра :", Edit11, 288, 128, 137},
      },
      8);
  Button1.SetBounds(232, 192, 25, 25);
  Button1.SetCaption("...");
  ListBox1.SetBounds(272, 120, 145, 193);
  colorList_.AddLabels();
  colorList_.Reset();

  Button2.SetBounds(72, 320, kButtonWidth, kDialogButtonHeight);
  Button2.SetCaption("Создать");
  Button2.SetDefault(true);
  Button3.SetBounds(184, 320, kButtonWidth, kDialogButtonHeight);
  Button3.SetCaption("Отмена");
}

// The texts are set while the preview is still off, so that the change handlers they
// run draw no preview; the first one comes with the user's first change. Their
// rebuilds all draw the same picture, which is drawn once.
void TForm10::FormActivate() {
  main_.RebuildOnce([this] {
    colorList_.Reset();
    // Edit8 is left out because it holds a colour name, not a number.
    for (tk::Edit* edit : {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit9, &Edit10, &Edit11})
      edit->SetText("0");
    Edit8.SetText("clwhite");
    SetKindTexts();
    SolidPreviewKind = SolidKind - 1;
    LayOut();
    // Comes after the texts: setting them runs the change handlers, which can fill the vertices
    // through RebuildSolidVertices.
    std::fill(SolidVertices.begin(), SolidVertices.begin() + kEntriesResetOnOpening, TPoint3D{});
  });
  main_.StartPreview(*this);
  // Comes after LayOut, since the place depends on the width the window has just been given.
  PlaceBesideImageOnScreen(*this, main_);
}

// Shows a parameter row for each label the solid has and hides the others: the sphere has two
// labels, so Edit3 and Edit4 disappear.
void TForm10::SetKindTexts() {
  // Kind 0, before a solid is chosen, would index the table at -1. The form then keeps the texts
  // it had.
  if (SolidKind < 1 || SolidKind > kSolidKindCount) return;
  const SolidTexts& texts = kSolidTexts[static_cast<std::size_t>(SolidKind - 1)];
  SetCaption(texts.caption);
  SetExplanation(Label00, Label01, Label02, texts.lines);
  const std::array<tk::Label*, kShapeParameterCount> labels = {&Label1, &Label2, &Label3, &Label4};
  const std::array<tk::Edit*, kShapeParameterCount> edits = {&Edit1, &Edit2, &Edit3, &Edit4};
  for (std::size_t i = 0; i < labels.size(); ++i) {
    // A hidden label keeps its last text and place.
    const bool shown = texts.labels[i] != nullptr;
    if (shown) tk::SetAutoSizeCaption(*labels[i], texts.labels[i]);
    labels[i]->SetVisible(shown);
    edits[i]->SetVisible(shown);
  }
  // Has to follow the reset to "0" in FormActivate, which would otherwise overwrite it. For the
  // cone, index 1 puts "3" into Edit2, its number of points.
  if (texts.defaultIndex >= 0) edits[static_cast<std::size_t>(texts.defaultIndex)]->SetText(texts.defaultText);
}

// Works from left to right, each control starting from the right edge of the one before, so the
// order of the calls matters and the captions must already be set. If Label1 ends at 60, Edit1
// starts at 68, ends at 68 + 145 = 213, and Label3 starts at 229.
void TForm10::LayOut() {
  Edit1.SetLeft(Right(Label1) + 8);
  switch (SolidKind) {
    case kBox:
    case kCone:
    case kTruncatedCone:
    case kCylinder:
    case kPyramid:
    case kTruncatedPyramid:
    case kPrism:
      Label3.SetLeft(Right(Edit1) + 16);
      Edit3.SetLeft(Right(Label3) + 8);
      Edit2.SetLeft(Right(Label2) + 8);
      // Edit2 gives up width so that it ends exactly under Edit1: with Edit1 ending at 213 and
      // Edit2 starting at 90, it becomes 123 wide.
      Edit2.SetWidth(Right(Edit1) - Edit2.Left());
      // Only these two solids have a fourth parameter. Edit4 is fitted under Edit3 in the same
      // way, so Edit3 must already be in place.
      if (SolidKind == kTruncatedCone || SolidKind == kTruncatedPyramid) {
        Label4.SetLeft(Right(Edit2) + 16);
        Edit4.SetLeft(Right(Label4) + 8);
        Edit4.SetWidth(Right(Edit3) - Edit4.Left());
      }
      break;
    case kSphere:
      Edit2.SetLeft(Right(Label2) + 8);
      Edit2.SetWidth(Right(Edit1) - Edit2.Left());
      break;
    // The cube has only Edit1, which is placed before the switch.
    default:
      break;
  }
  SetBounds(Left(), Top(), Right(Label01) + kRightMargin, Height());
  // Follows the resizing, since the centre moves with the window's width.
  CentreButtons(*this, Button2, Button3);
}

void TForm10::FormClose() { main_.EndPreview(); }

// The values are matched to ShapeFields by position: the four parameters, the angles about X, Y
// and Z, the colour, then the centre's X, Y and Z.
ShapeFields TForm10::Fields() const {
  return {{Edit1.Text(), Edit2.Text(), Edit3.Text(), Edit4.Text()},
          Edit5.Text(),
          Edit6.Text(),
          Edit7.Text(),
          Edit8.Text(),
          Edit9.Text(),
          Edit10.Text(),
          Edit11.Text()};
}

void TForm10::ParameterChange(const tk::Edit& edit, int index) {
  // A text that fails this check changes neither the vertices nor the picture.
  if (!OwnTextCounts(edit)) return;
  const ShapeParameters& rules = SolidParameters(SolidKind);
  // An edit the solid has no parameter for cannot affect the vertices, so they are left alone, but
  // the picture is still rebuilt.
  if (rules[static_cast<std::size_t>(index)].kind != ShapeParameter::kAbsent) RebuildSolidVertices();
  main_.RebuildObject();
}

// The vertices change only while every parameter of the solid is valid, so they
// always hold the solid as it was then.
void TForm10::RebuildSolidVertices() {
  const std::optional<ShapeParameterValues> values = ReadParameters(SolidParameters(SolidKind), Fields().parameters);
  // The leading :: is needed: inside the class the plain name finds this member function, which
  // takes no arguments, and hides the generator's function.
  if (values) ::RebuildSolidVertices(SolidKind, *values, SolidVertices);
}

// The index is the parameter's place in SolidParameters and in Fields().parameters, one less than
// the edit's number.
void TForm10::Edit1Change() { ParameterChange(Edit1, 0); }
void TForm10::Edit2Change() { ParameterChange(Edit2, 1); }
void TForm10::Edit3Change() { ParameterChange(Edit3, 2); }
void TForm10::Edit4Change() { ParameterChange(Edit4, 3); }
void TForm10::Edit5Change() { main_.RebuildObject(); }
void TForm10::Edit6Change() { main_.RebuildObject(); }
void TForm10::Edit7Change() { main_.RebuildObject(); }
void TForm10::Edit8Change() { main_.RebuildObject(); }
void TForm10::Edit9Change() { main_.RebuildObject(); }
void TForm10::Edit10Change() { main_.RebuildObject(); }
void TForm10::Edit11Change() { main_.RebuildObject(); }

// A refusal for the number limit says so in the status line and keeps the dialog
// open; invalid fields keep it open without a word.
void TForm10::Button2Click() {
  // GenerateSolid does not recompute the vertices; it takes them from SolidVertices as the last
  // valid change left them. When it succeeds, they stay turned and moved, no longer in the solid's
  // own coordinates.
  const GenerateResult result = GenerateSolid(SolidKind, Fields(), SolidVertices, main_.Model());
  // While the preview is still on.
  if (result == GenerateResult::kDone) main_.RebuildAgainIfModeToggled();
  if (FinishGeneration(result, main_)) SetModalResult(tk::mrOk);
}

void TForm10::Button3Click() { Close(); }

// The cube and the prism open the list to the window's right margin, the others to
// the right edge of Edit3 (for the sphere, where Edit3 last stood).
int TForm10::ColorListTargetWidth() const {
  // With the list at 272 and a window 600 wide, this gives 600 - 272 - 24 = 304.
  if (SolidKind == kCube || SolidKind == kPrism) return Width() - ListBox1.Left() - 24;
  return Right(Edit3) - ListBox1.Left();
}

// The width is worked out at each click because it depends on the solid and on where LayOut put
// Edit3.
void TForm10::Button1Click() { colorList_.Open(ColorListTargetWidth()); }

void TForm10::ListBox1Click() { colorList_.Pick(); }

void TForm10::FormTimer(int timerId) { colorList_.Tick(timerId); }

void TForm10::FillPreview(PreviewInput& preview) const {
  ShapeFieldsToEdits(Fields(), kSolidParameterCount, preview.edits);
  preview.kind = SolidPreviewKind;
  // This points at the global array and copies nothing, so later changes to the vertices show
  // through it.
  preview.vertices = SolidVertices.data();
  // This is the size of the whole array, not the number of entries the current solid uses.
  preview.vertexCount = kSolidVertexCapacity;
}
