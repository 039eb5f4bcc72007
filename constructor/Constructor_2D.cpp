/*
 * Runs one modal dialog for four plane figures, which differ in their texts, their second size
 * field and the layout that follows from them. The chosen kind is kept in a global that the
 * activation reads to reset the fields and arrange the window. Typing a size recomputes the shared
 * vertex array and asks the main window to redraw; the other fields just ask for the redraw. The
 * preview and the final generation both work from the current field texts and that same array, so
 * the array has to follow the size fields.
 */
#include "constructor/Constructor_2D.h"

#include <array>
#include <string>

#include "constructor/ConstructorWindow.h"
#include "constructor/FigureGenerator.h"
#include "toolkit/AutoSize.h"
#include "ui/common/EditDialog.h"

int FigureKind = 0;
FigureVertexArray FigureVertices{};
TForm9* Form9 = nullptr;

namespace {

constexpr int kDesignWidth = 536;
constexpr int kDesignHeight = 366;
constexpr int kSizeEditWidth = 130;
constexpr int kButtonWidth = 89;
// The window is as wide as the second explanation line and this margin.
constexpr int kRightMargin = 24;

constexpr int kSquare = 1;

// The texts of one figure. A second label of nullptr belongs to the hidden Edit2.
struct FigureTexts {
  const char* caption;
  std::array<const char*, 3> lines;
  const char* sizeLabel;
  const char* secondLabel;
  const char* secondText;  // Edit2 on opening
};

// The square and the rectangle share these two lines; their explanations differ in the first line
// alone.
constexpr const char* kSquareSecondLine =
    "его центра в трёхмерной системе координат, углы поворота по осям, принимая";
constexpr const char* kSquareThirdLine = "его центр за центр системы, цвет и нажать кнопку \"Создать\".";

// Indexed by FigureKind - 1, so the order of the entries must stay square, rectangle, polygon,
// circle. The last text of each entry is the starting value of Edit2.
constexpr std::array<FigureTexts, kFigureKindCount> kFigureTexts = {{
    {"Orvanta - Конструктор - Квадрат",
     {"Для создания квадрата нужно ввести величину его стороны, координаты", kSquareSecondLine, kSquareThirdLine},
     "Сторона :",
     nullptr,
     "0"},
    {"Orvanta - Конструктор - Прямоугольник",
     {"Для создания прямоугольника нужно ввести его длину и ширину, координаты", kSquareSecondLine,
      kSquareThirdLine},
     "Длина : ",
     "Высота :",
     "0"},
    {"Orvanta - Конструктор - Правильный многоугольник",
     {"Для создания правильного многоугольника нужно ввести его сторону и число",
      "вершин, координаты его центра в трёхмерной системе координат, углы поворота",
      "по осям, принимая его центр за центр системы, цвет и нажать кнопку \"Создать\"."},
     "Сторона :",
     "Число вершин :",
     "3"},
    {"Orvanta - Конструктор - Окружность",
     {"Для создания окружности нужно ввести её радиус и количество точек, образующих",
      "эту окружность, координаты её центра в трёхмерной системе координат, углы поворота",
      "по осям, принимая её центр за центр системы, цвет и нажать кнопку \"Создать\"."},
     "Радиус :",
     "Число точек :",
     "3"},
}};

}  // namespace

TForm9::TForm9(MainWindowPort& main) : tk::Form("TForm9"), main_(main) {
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
  Button1.OnClick = [this] { Button1Click(); };
  ListBox1.OnClick = [this] { ListBox1Click(); };
  Button2.OnClick = [this] { Button2Click(); };
  Button3.OnClick = [this] { Button3Click(); };
}

// The kind has to be stored before the window is shown, because the activation takes the texts,
// the preview kind and the layout from it.
void TForm9::Open(int figureKind) {
  FigureKind = figureKind;
  ShowModal();
}

// The design places; the opening moves the size row and sizes the window.
void TForm9::FormCreate() {
  SetCaption("Orvanta");
  SetBounds(0, 0, kDesignWidth, kDesignHeight);
  SetBorderStyle(tk::BorderStyle::Single);
  SetBorderIcons({.systemMenu = true, .minimize = false, .maximize = false});

  // Zero sizes are enough for the labels here: setting an auto-sized caption gives each its real
  // extent, and the positions are what the design fixes.
  Label00.SetBounds(16, 8, 0, 0);
  Label01.SetBounds(16, 24, 0, 0);
  Label02.SetBounds(16, 40, 0, 0);
  Label1.SetBounds(16, 64, 0, 0);
  Edit1.SetBounds(88, 64, kSizeEditWidth, kDialogEditHeight);
  Label2.SetBounds(236, 64, 0, 0);
  Edit2.SetBounds(320, 64, kSizeEditWidth, kDialogEditHeight);

  PlaceRows(
      {
          {Label3, "Угол поворота по оси X :", Edit3, 88, 160, 113},
          {Label4, "Угол поворота по оси Y :", Edit4, 112, 160, 113},
          {Label5, "Угол поворота по оси Z :", Edit5, 136, 160, 113},
          {Label6, "Цвет :", Edit6, 160, 56, 177},
          {Label7, "X - координата центра :", Edit7, 192, 152, 121},
          {Label8, "Y - координата центра :", Edit8, 224, 152, 121},
          {Label9, "Z - координата центра :", Edit9, 256, 152, 121},
      },
      16);
  Button1.SetBounds(240, 160, 25, 25);
  Button1.SetCaption("...");
  ListBox1.SetBounds(280, 88, 145, 193);
  colorList_.AddLabels();
  colorList_.Reset();

  // The left edge of 0 is provisional for both buttons; LayOut centres them once the window's
  // width is known.
  Button2.SetBounds(0, 296, kButtonWidth, kDialogButtonHeight);
  Button2.SetCaption("Создать");
  Button2.SetDefault(true);
  Button3.SetBounds(0, 296, kButtonWidth, kDialogButtonHeight);
  Button3.SetCaption("Отмена");
}

// The texts are set while the preview is still off, so that the change handlers they
// run draw no preview; the first one comes with the user's first change. Their
// rebuilds all draw the same picture, which is drawn once.
void TForm9::FormActivate() {
  main_.RebuildOnce([this] {
    colorList_.Reset();
    // Edit6 is left out because it holds a colour name, not a number. The 0 given to Edit2 may be
    // replaced by the figure's own starting text in SetKindTexts, which therefore has to run after
    // this loop.
    for (tk::Edit* edit : {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit7, &Edit8, &Edit9}) edit->SetText("0");
    Edit6.SetText("clwhite");
    SetKindTexts();
    // The preview counts kinds from 0 and the menu from 1, so a circle is 4 in FigureKind and 3
    // here.
    FigurePreviewKind = FigureKind - 1;
    // Must follow SetKindTexts, since the positions and the window's width are measured from the
    // captions set there.
    LayOut();
    // Clearing comes last because the texts set above run the size handlers, which can write
    // vertices from a mixture of old and new values.
    FigureVertices.fill(TPoint3D{});
  });
  main_.StartPreview(*this);
  // Placed after LayOut, as the dialog's left edge depends on its final width.
  PlaceBesideImageOnScreen(*this, main_);
}

void TForm9::SetKindTexts() {
  // A kind outside the table, such as the initial 0, keeps the texts as they are instead of
  // indexing past the table.
  if (FigureKind < 1 || FigureKind > kFigureKindCount) return;
  const FigureTexts& texts = kFigureTexts[static_cast<std::size_t>(FigureKind - 1)];
  SetCaption(texts.caption);
  SetExplanation(Label00, Label01, Label02, texts.lines);
  tk::SetAutoSizeCaption(Label1, texts.sizeLabel);
  // The square's hidden second label keeps its last text.
  const bool second = texts.secondLabel != nullptr;
  if (second) tk::SetAutoSizeCaption(Label2, texts.secondLabel);
  Label2.SetVisible(second);
  Edit2.SetVisible(second);
  Edit2.SetText(texts.secondText);
}

void TForm9::LayOut() {
  Edit1.SetLeft(Right(Label1) + 8);
  // With no second field beside it, the square's edit stretches to the right edge of Edit3. That
  // edge is 160 + 113 = 273, so an edit starting at 80 becomes 193 wide.
  Edit1.SetWidth(FigureKind == kSquare ? Right(Edit3) - Edit1.Left() : kSizeEditWidth);
  // The 148 is the 130 of the size edit plus a gap of 18.
  Label2.SetLeft(Edit1.Left() + 148);
  Edit2.SetBounds(Right(Label2) + 8, Edit2.Top(), kSizeEditWidth, Edit2.Height());
  SetBounds(Left(), Top(), Right(Label01) + kRightMargin, Height());
  // Comes after the resizing because the centring reads the window's new width.
  CentreButtons(*this, Button2, Button3);
}

void TForm9::FormClose() { main_.EndPreview(); }

// The first group has four parameter slots, of which a plane figure fills two. The angles, the
// colour and the centre follow in the order of ShapeFields, so the edits must not be reordered
// here.
ShapeFields TForm9::Fields() const {
  return {{Edit1.Text(), Edit2.Text(), {}, {}}, Edit3.Text(), Edit4.Text(), Edit5.Text(), Edit6.Text(),
          Edit7.Text(),                         Edit8.Text(), Edit9.Text()};
}

// Works in two stages: the changed edit's own text decides whether anything happens, then both
// sizes together decide whether the vertices are rebuilt. If the other size cannot be read, the
// previous vertices stay, yet the picture is still redrawn. A parameter marked absent skips the
// vertices in the same way.
void TForm9::SizeChange(const tk::Edit& edit, int index) {
  if (!OwnTextCounts(edit)) return;
  const ShapeParameters& rules = FigureParameters(FigureKind);
  if (rules[static_cast<std::size_t>(index)].kind != ShapeParameter::kAbsent) {
    // The vertices change only while both sizes are valid.
    if (const std::optional<ShapeParameterValues> values = ReadParameters(rules, Fields().parameters))
      RebuildFigureVertices(FigureKind, (*values)[0], (*values)[1], FigureVertices);
  }
  main_.RebuildObject();
}

void TForm9::Edit1Change() { SizeChange(Edit1, 0); }
void TForm9::Edit2Change() { SizeChange(Edit2, 1); }
// This and the handlers below leave the vertices alone: those are in the figure's own coordinates,
// which turning, moving or colouring does not alter.
void TForm9::Edit3Change() { main_.RebuildObject(); }
void TForm9::Edit4Change() { main_.RebuildObject(); }
void TForm9::Edit5Change() { main_.RebuildObject(); }
void TForm9::Edit6Change() { main_.RebuildObject(); }
void TForm9::Edit7Change() { main_.RebuildObject(); }
void TForm9::Edit8Change() { main_.RebuildObject(); }
void TForm9::Edit9Change() { main_.RebuildObject(); }

// A refusal for the number limit says so in the status line and keeps the dialog
// open; invalid fields keep it open without a word.
void TForm9::Button2Click() {
  if (FinishGeneration(GenerateFigure(FigureKind, Fields(), FigureVertices, main_.Model()), main_))
    SetModalResult(tk::mrOk);
}

void TForm9::Button3Click() { Close(); }

// The square opens the list to the window's right margin, the others to the right
// edge of Edit2.
int TForm9::ColorListTargetWidth() const {
  // Edit2 is hidden for the square and its place still depends on the last second label, so the
  // window's width serves instead. At a width of 536 and a list starting at 280 the target is 536
  // - 280 - 24 = 232.
  if (FigureKind == kSquare) return Width() - ListBox1.Left() - 24;
  return Right(Edit2) - ListBox1.Left();
}

void TForm9::Button1Click() { colorList_.Open(ColorListTargetWidth()); }

void TForm9::ListBox1Click() { colorList_.Pick(); }

void TForm9::FormTimer(int timerId) { colorList_.Tick(timerId); }

// Hands over a pointer to the global array, not a copy, so later size changes show through it. The
// count is the array's full capacity, not the number of corners the figure uses.
void TForm9::FillPreview(PreviewInput& preview) const {
  ShapeFieldsToEdits(Fields(), kFigureParameterCount, preview.edits);
  preview.kind = FigurePreviewKind;
  preview.vertices = FigureVertices.data();
  preview.vertexCount = kFigureVertexCapacity;
}
