/*
 * Runs the main window: it builds the menu and the layout, ties the controls' events to handlers,
 * and redraws the picture of the model from the lists, the view edits and the toggles. The
 * constructor wires everything and FormCreate then places and fills the controls. Most handlers
 * mark the project as changed and, in interpretative mode, call RebuildObject, which gathers the
 * window's state into one input for the image builder; in compilative mode the picture waits for
 * BitBtn3. RebuildOnce joins the redraws of one action into one. ProjectOpen guards most commands,
 * and ActiveEdit decides what Enter and the arrows do.
 */
#include "ui/BaseM.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>

#include "geometry/M3D.h"
#include "model/IntConv.h"
#include "toolkit/Host.h"
#include "ui/Line.h"
#include "ui/Point.h"

TForm1* Form1 = nullptr;

namespace {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr const char* kWrongScreen =
    "Ошибка: Переключитесь на разрешение экрана 1024*768 для нормальной работы программы";

constexpr const char* kBadDistance = "Ошибка18: неверная запись числа удаления точки в перспективе";
constexpr const char* kBadAngleX = "Ошибка21: неверная запись угла поворота по оси X";
constexpr const char* kBadAngleY = "Ошибка22: неверная запись угла поворота по оси Y";
constexpr const char* kBadAngleZ = "Ошибка23: неверная запись угла поворота по оси Z";

// The labels' widths in the window font (MS Sans Serif, 8 point; the program's
// stand-in measures them in tools/WindowFontWidths.txt). The edits beside them are
// placed by these widths, so they are fixed here: the window looks the same whatever
// font a host puts in place of that one.
constexpr int kLabelHeight = 13;
constexpr int kPointsLabelWidth = 78;    // "Точки каркаса :"
constexpr int kLinesLabelWidth = 69;     // "Линии связи :"
constexpr int kDistanceLabelWidth = 50;  // "Удаление"
constexpr int kAxisLabelWidth = 10;      // "X:", "Y:", "Z:"

constexpr int kEditHeight = 21;
constexpr int kButtonHeight = 25;
constexpr int kCheckBoxWidth = 89;
constexpr int kCheckBoxHeight = 17;
constexpr int kAngleEditWidth = 33;
constexpr int kGroupButtonWidth = 130;
// The group list leaves room for the grouping buttons at the width they are designed
// with, before they are widened to kGroupButtonWidth.
constexpr int kGroupButtonDesignWidth = 89;
constexpr int kStatusBarHeight = 19;

// LayOut chains its places through these two, so a control must have its bounds set before another
// is placed by it.
int Right(const tk::Control& c) { return c.Left() + c.Width(); }
int Bottom(const tk::Control& c) { return c.Top() + c.Height(); }

}  // namespace

// Only wires and binds; places, texts and start values wait for FormCreate. The change handlers
// set here already run while FormCreate fills the edits, so what they use, such as the menu item
// N4, must exist by the end of this constructor.
TForm1::TForm1() : tk::Form("TForm1") {
  SetCaption("Orvanta");
  SetBorderStyle(tk::BorderStyle::Single);
  SetBorderIcons({.systemMenu = true, .minimize = true, .maximize = false});
  SetKeyPreview(true);

  OnCreate = [this] { FormCreate(); };
  OnActivate = [this] { FormActivate(); };
  OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
  OnKeyDown = [this](int key) { FormKeyDown(key); };

  Edit1.OnChange = [this] { Edit1Change(); };
  Edit2.OnChange = [this] { Edit2Change(); };
  Edit4.OnChange = [this] { Edit4Change(); };
  Edit5.OnChange = [this] { Edit5Change(); };
  Edit6.OnChange = [this] { Edit6Change(); };
  Edit7.OnChange = [this] { Edit7Change(); };
  Edit1.OnClick = [this] { Edit1Click(); };
  Edit2.OnClick = [this] { Edit2Click(); };
  Edit4.OnClick = [this] { Edit4Click(); };
  Edit5.OnClick = [this] { Edit5Click(); };
  Edit6.OnClick = [this] { Edit6Click(); };
  Edit7.OnClick = [this] { Edit7Click(); };
  CheckBox1.OnClick = [this] { CheckBox1Click(); };
  BitBtn1.OnClick = [this] { BitBtn1Click(); };
  BitBtn2.OnClick = [this] { BitBtn2Click(); };
  BitBtn3.OnClick = [this] { BitBtn3Click(); };
  BitBtn4.OnClick = [this] { BitBtn4Click(); };
  BitBtn5.OnClick = [this] { BitBtn5Click(); };
  BitBtn6.OnClick = [this] { BitBtn6Click(); };
  BitBtn7.OnClick = [this] { BitBtn7Click(); };
  ListBox1.OnMouseDown = [this](tk::MouseButton button) { ListBox1MouseDown(button); };
  ListBox2.OnMouseDown = [this](tk::MouseButton button) { ListBox2MouseDown(button); };
  ListBox3.OnMouseDown = [this](tk::MouseButton button) { ListBox3MouseDown(button); };
  Image1.OnMouseDown = [this](tk::MouseButton button, tk::ShiftState shift, int x, int y) {
    Image1MouseDown(button, shift, x, y);
  };
  Image1.OnMouseMove = [this](int x, int y) { Image1MouseMove(x, y); };
  Image1.OnMouseUp = [this](tk::MouseButton button, int x, int y) { Image1MouseUp(button, x, y); };
  Image1.OnDblClick = [this](int x, int y) { Image1DblClick(x, y); };
  Image1.OnToolTip = [this](int x, int y) { return Image1ToolTip(x, y); };
  Image1.OnKeyDown = [this](int key) { Image1KeyDown(key); };
  Image1.OnMouseWheel = [this](int steps, int x, int y) { Image1MouseWheel(steps, x, y); };

  // The lists show the model itself.
  ListBox1.BindItems(PointList);
  ListBox2.BindItems(LineList);
  ListBox3.BindItems(GroupList);

  OpenDialog1.OnCanClose = [this](bool& canClose) { OpenDialog1CanClose(canClose); };
  SaveDialog1.OnCanClose = [this](bool& canClose) { SaveDialog1CanClose(canClose); };
  OpenDialog2.OnCanClose = [this](bool& canClose) { OpenDialog2CanClose(canClose); };
  SaveDialog2.OnCanClose = [this](bool& canClose) { SaveDialog2CanClose(canClose); };
  SaveDialog3.OnCanClose = [this](bool& canClose) { SaveDialog3CanClose(canClose); };
  OpenDialog3.OnCanClose = [this](bool& canClose) { OpenDialog3CanClose(canClose); };

  // MarkChanged goes through the N4 pointer that BuildMenu fills, so the menu has to be built
  // before any edit's text is set.
  BuildMenu();
  SetMenu(&MainMenu1);
  // The dispatcher keeps a bare pointer to this window, which the destructor has to take back.
  tk::SetDispatchWatcher(this);
}

TForm1::~TForm1() {
  // Cleared only while it is still this window: a watcher set by someone else since then stays in
  // place.
  if (tk::CurrentDispatchWatcher() == this) tk::SetDispatchWatcher(nullptr);
}

void TForm1::BuildMenu() {
  // Takes the handler by value and moves it into the item, so a lambda that is passed in lives as
  // long as the item does.
  auto command = [](tk::MenuItem* item, std::function<void()> handler) { item->OnClick = std::move(handler); };
  const char* separator = tk::MenuItem::kSeparator;

  // The address of each added item is kept in a member and used long after its neighbours are
  // added, so the menu must not move its items in memory as it grows.
  N1 = &MainMenu1.Add("N1", "Файл");
  N2 = &N1->Add("N2", "Создать", "Ctrl+N");
  N3 = &N1->Add("N3", "Открыть...", "Ctrl+O");
  N4 = &N1->Add("N4", "Сохранить", "Ctrl+S");
  N5 = &N1->Add("N5", "Сохранить как...");
  N64 = &N1->Add("N64", separator);
  N65 = &N1->Add("N65", "Экспорт изображения...");
  N66 = &N1->Add("N66", "Экспорт в OBJ...");
  N67 = &N1->Add("N67", "Импорт из OBJ...");
  N68 = &N1->Add("N68", separator);
  N6 = &N1->Add("N6", "Закрыть", "Ctrl+E");
  N13 = &N1->Add("N13", separator);
  N7 = &N1->Add("N7", "Выход", "Alt+F4");
  command(N2, [this] { N2Click(); });
  command(N3, [this] { N3Click(); });
  command(N4, [this] { N4Click(); });
  command(N5, [this] { N5Click(); });
  command(N6, [this] { N6Click(); });
  command(N7, [this] { N7Click(); });
  command(N65, [this] { N65Click(); });
  command(N66, [this] { N66Click(); });
  command(N67, [this] { N67Click(); });

  N80 = &MainMenu1.Add("N80", "Правка");
  N81 = &N80->Add("N81", "Отменить", "Ctrl+Z");
  N82 = &N80->Add("N82", "Повторить", "Ctrl+Y");
  N82->AddShortCut("Ctrl+Shift+Z");
  // The procedure edits' own text undo gives way to the model's, also when there is
  // nothing to take back.
  N81->SetKeepsKeysWhenDisabled(true);
  N82->SetKeepsKeysWhenDisabled(true);
  N81->SetEnabled(false);
  N82->SetEnabled(false);
  command(N81, [this] { N81Click(); });
  command(N82, [this] { N82Click(); });
  N78 = &N80->Add("N78", separator);
  N83 = &N80->Add("N83", "Копировать", "Ctrl+C");
  N84 = &N80->Add("N84", "Вставить", "Ctrl+V");
  N85 = &N80->Add("N85", "Выделить всё", "Ctrl+A");
  N86 = &N80->Add("N86", "Снять выделение");
  N79 = &N80->Add("N79", separator);
  N87 = &N80->Add("N87", "Преобразование...", "Ctrl+T");
  N88 = &N80->Add("N88", "Удалить выделенное", "Delete");
  // An edit keeps its own copy, paste, select all and delete of its text.
  for (tk::MenuItem* item : {N83, N84, N85, N88}) item->SetGivesWayToEdits(true);
  command(N83, [this] { N83Click(); });
  command(N84, [this] { N84Click(); });
  command(N85, [this] { N85Click(); });
  command(N86, [this] { N86Click(); });
  command(N87, [this] { N87Click(); });
  command(N88, [this] { N88Click(); });

  N90 = &MainMenu1.Add("N90", "Вид");
  N91 = &N90->Add("N91", "Приблизить", "Ctrl++");
  // Typed with Shift on most keyboards, or without it as "=".
  N91->AddShortCut("Ctrl+Shift++");
  N91->AddShortCut("Ctrl+=");
  N92 = &N90->Add("N92", "Отдалить", "Ctrl+-");
  N93 = &N90->Add("N93", "Исходный масштаб", "Ctrl+0");
  N94 = &N90->Add("N94", "Показать всё", "Ctrl+F");
  N101 = &N90->Add("N101", separator);
  N95 = &N90->Add("N95", "Спереди");
  N96 = &N90->Add("N96", "Сверху");
  N97 = &N90->Add("N97", "Сбоку");
  N98 = &N90->Add("N98", "Изометрия");
  N102 = &N90->Add("N102", separator);
  N99 = &N90->Add("N99", "Глубина яркостью");
  N100 = &N90->Add("N100", "Стерео (красный/голубой)");
  // Checkable items carry a tick, as these two switch a way of drawing on and off instead of
  // running a command once.
  N99->SetCheckable(true);
  N100->SetCheckable(true);
  command(N91, [this] { N91Click(); });
  command(N92, [this] { N92Click(); });
  command(N93, [this] { N93Click(); });
  command(N94, [this] { N94Click(); });
  command(N95, [this] { N95Click(); });
  command(N96, [this] { N96Click(); });
  command(N97, [this] { N97Click(); });
  command(N98, [this] { N98Click(); });
  command(N99, [this] { N99Click(); });
  command(N100, [this] { N100Click(); });

  N8 = &MainMenu1.Add("N8", "Компонент");
  N14 = &N8->Add("N14", "Создать");
  N15 = &N14->Add("N15", "Точку");
  N16 = &N14->Add("N16", "Отрезок прямой");
  N17 = &N8->Add("N17", "Редактировать");
  N18 = &N17->Add("N18", "Точку");
  N19 = &N17->Add("N19", "Отрезок прямой");
  N20 = &N8->Add("N20", "Удалить");
  N21 = &N20->Add("N21", "Точку");
  N22 = &N20->Add("N22", "Отрезок прямой");
  command(N15, [this] { N15Click(); });
  command(N16, [this] { N16Click(); });
  command(N18, [this] { N18Click(); });
  command(N19, [this] { N19Click(); });
  command(N21, [this] { N21Click(); });
  command(N22, [this] { N22Click(); });

  N48 = &N8->Add("N48", "Конструктор");
  N49 = &N48->Add("N49", "Квадрат");
  N50 = &N48->Add("N50", "Прямоугольник");
  N51 = &N48->Add("N51", "Правильный многоугольник");
  N52 = &N48->Add("N52", "Окружность");
  N53 = &N48->Add("N53", separator);
  N54 = &N48->Add("N54", "Куб");
  N55 = &N48->Add("N55", "Прямоугольный параллелепипед");
  N56 = &N48->Add("N56", "Конус");
  N57 = &N48->Add("N57", "Усечённый конус");
  N58 = &N48->Add("N58", "Цилиндр");
  N59 = &N48->Add("N59", "Сфера");
  N60 = &N48->Add("N60", "Правильная пирамида");
  N61 = &N48->Add("N61", "Усечённая правильная пирамида");
  N63 = &N48->Add("N63", "Правильная призма");
  // The kind is the item's place in the list, counted from 1: N49 gives 1 and N52 gives 4. Each
  // lambda copies the number; a reference would outlive the local counter and be the same for all
  // four items. Reordering the list changes which figure an item opens.
  int figureKind = 1;
  for (tk::MenuItem* item : {N49, N50, N51, N52}) {
    command(item, [this, kind = figureKind] { FigureClick(kind); });
    ++figureKind;
  }
  // The solids are counted the same way, on their own scale: N54 is 1, N59 is 6 and N63, straight
  // after N61, is 9. The number in an item's name plays no part.
  int solidKind = 1;
  for (tk::MenuItem* item : {N54, N55, N56, N57, N58, N59, N60, N61, N63}) {
    command(item, [this, kind = solidKind] { SolidClick(kind); });
    ++solidKind;
  }

  N24 = &N8->Add("N24", "Упрощение проекта");
  command(N24, [this] { N24Click(); });

  N23 = &MainMenu1.Add("N23", "Демонстрация");
  command(N23, [this] { N23Click(); });

  N9 = &MainMenu1.Add("N9", "Справка");
  N10 = &N9->Add("N10", "Вызов справки");
  N11 = &N9->Add("N11", separator);
  N12 = &N9->Add("N12", "О программе...");
  command(N10, [this] { N10Click(); });
  command(N12, [this] { N12Click(); });
  // SetAccessKeys uses N110 to N112, which are not among the items added above, so the service
  // menu has to be built before the keys are given out.
  BuildServiceMenu();
  SetAccessKeys();
}

// The underlined letters that choose the menus and their items from the keyboard, one
// a line, menu by menu; within one menu no two share a letter, in either case.
void TForm1::SetAccessKeys() {
  N1->SetAccessKey("Ф");  // Файл
  N2->SetAccessKey("С");
  N3->SetAccessKey("О");
  // The first two letters of this caption already belong to N2 and N3, so the third one serves. A
  // new item in any menu needs the same check against its neighbours.
  N4->SetAccessKey("х");
  N5->SetAccessKey("к");
  N65->SetAccessKey("Э");
  N66->SetAccessKey("п");
  N67->SetAccessKey("И");
  N6->SetAccessKey("З");
  N7->SetAccessKey("ы");

  N80->SetAccessKey("П");  // Правка
  N81->SetAccessKey("О");
  N82->SetAccessKey("П");
  N83->SetAccessKey("К");
  N84->SetAccessKey("В");
  N85->SetAccessKey("д");
  N86->SetAccessKey("С");
  N87->SetAccessKey("б");
  N88->SetAccessKey("У");

  N90->SetAccessKey("В");  // Вид
  N91->SetAccessKey("П");
  N92->SetAccessKey("О");
  N93->SetAccessKey("И");
  N94->SetAccessKey("к");
  N95->SetAccessKey("С");
  N96->SetAccessKey("в");
  N97->SetAccessKey("б");
  N98->SetAccessKey("з");
  N99->SetAccessKey("Г");
  N100->SetAccessKey("т");

  N110->SetAccessKey("р");  // Сервис
  N111->SetAccessKey("И");
  N112->SetAccessKey("С");

  N8->SetAccessKey("К");  // Компонент
  N14->SetAccessKey("С");
  N15->SetAccessKey("Т");
  N16->SetAccessKey("О");
  N17->SetAccessKey("Р");
  N18->SetAccessKey("Т");
  N19->SetAccessKey("О");
  N20->SetAccessKey("У");
  N21->SetAccessKey("Т");
  N22->SetAccessKey("О");
  N48->SetAccessKey("К");
  N24->SetAccessKey("п");
  N49->SetAccessKey("К");  // Конструктор
  N50->SetAccessKey("П");
  N51->SetAccessKey("м");
  N52->SetAccessKey("О");
  N54->SetAccessKey("б");
  N55->SetAccessKey("а");
  N56->SetAccessKey("н");
  N57->SetAccessKey("У");
  N58->SetAccessKey("Ц");
  N59->SetAccessKey("С");
  N60->SetAccessKey("р");
  N61->SetAccessKey("е");
  N63->SetAccessKey("з");

  N23->SetAccessKey("Д");  // Демонстрация

  N9->SetAccessKey("С");  // Справка
  N10->SetAccessKey("В");
  N12->SetAccessKey("О");
}

// ---------------------------------------------------------------------------
// Creation, activation and closing.

void TForm1::FormCreate() {
  const tk::Host& host = tk::CurrentHost();
  // The size must match exactly; a larger screen is refused too. The window is then neither laid
  // out nor filled, and ScreenOk tells FormActivate to close it.
  if (host.ScreenWidth() != kScreenWidth || host.ScreenHeight() != kScreenHeight) {
    tk::ShowMessage(kWrongScreen);
    ScreenOk = false;
  } else {
    // The order matters. LayOut gives the picture its size, which ShowNoFileLoaded needs to centre
    // its text. SetStartState runs the change handlers, which may ask for a redraw and enable N4,
    // so the notice is drawn and the controls are disabled after it.
    ResetRotationCache();
    LayOut();
    SetStartState();
    ShowNoFileLoaded();
    ScreenOk = true;
    ShowPoints = true;
    ShowLines = true;
    preview_ = nullptr;
    SetProjectControlsEnabled(false);
    SelectedPoint = 0;
  }
  // Set on both paths. With no project open, FormCloseQuery lets the window close without a
  // question, whatever ProjectSaved says.
  ProjectOpen = false;
  ProjectSaved = false;
}

// Places and sizes follow from the screen size and from each other; on a 1024 x 768
// screen the window is at 51, 96 and 922 x 576.
void TForm1::LayOut() {
  const tk::Host& host = tk::CurrentHost();
  // Whole-number division: 1024 / 20 gives 51, so the width is 1024 - 102 = 922, and 768 / 8 gives
  // 96, so the height is 768 - 192 = 576.
  const int marginX = host.ScreenWidth() / 20;
  const int marginY = host.ScreenHeight() / 8;
  SetBounds(marginX, marginY, host.ScreenWidth() - 2 * marginX, host.ScreenHeight() - 2 * marginY);

  Edit1.SetBounds(8, 8, 220, kEditHeight);
  // The 16 is the left margin of 8 and a gap of 8: the second column starts at 236 and ends at
  // 456.
  Edit2.SetBounds(Edit1.Width() + 16, 8, Edit1.Width(), Edit1.Height());
  Label1.SetBounds(Edit1.Left(), Bottom(Edit1) + 3, kPointsLabelWidth, kLabelHeight);
  Label2.SetBounds(Edit2.Left(), Bottom(Edit2) + 3, kLinesLabelWidth, kLabelHeight);
  ListBox1.SetBounds(Edit1.Left(), Bottom(Edit1) + 19, Edit1.Width(), 177);
  ListBox2.SetBounds(Edit2.Left(), Bottom(Edit2) + 19, Edit2.Width(), 177);

  // The perspective row sets the measure for the buttons: the box starts at 246, its label at 343,
  // and the distance edit runs from 396 to 446.
  CheckBox1.SetBounds(ListBox2.Left() + 10, Bottom(ListBox2) + 8, kCheckBoxWidth, kCheckBoxHeight);
  Label4.SetBounds(Right(CheckBox1) + 8, CheckBox1.Top(), kDistanceLabelWidth, kLabelHeight);
  Edit4.SetBounds(Right(Label4) + 3, CheckBox1.Top(), 50, kEditHeight);

  // Buttons are as wide as that whole row, 446 - 246 = 200, so both columns of buttons line up
  // with it. It can be computed only once Edit4 is placed.
  const int toggleWidth = Right(Edit4) - CheckBox1.Left();
  BitBtn1.SetBounds(ListBox1.Left() + 10, Bottom(ListBox1) + 8, toggleWidth, kButtonHeight);
  BitBtn2.SetBounds(CheckBox1.Left(), Bottom(BitBtn1) + 8, toggleWidth, kButtonHeight);
  BitBtn3.SetBounds(ListBox2.Left() + 10, Bottom(BitBtn2) + 8, toggleWidth, kButtonHeight);
  BitBtn4.SetBounds(ListBox1.Left() + 10, Bottom(BitBtn1) + 8, toggleWidth, kButtonHeight);
  BitBtn5.SetBounds(ListBox1.Left() + 10, Bottom(BitBtn4) + 8, toggleWidth, kButtonHeight);

  // The list is 456 - 8 - 89 - 48 = 311 wide and ends at 319. The grouping buttons start at 327
  // and, at their full 130, end at 457, still left of the image at 464.
  ListBox3.SetBounds(Edit1.Left(), Bottom(BitBtn5) + 16,
                     Right(Edit2) - Edit1.Left() - kGroupButtonDesignWidth - 48, 118);
  BitBtn6.SetBounds(Right(ListBox3) + 8, ListBox3.Top() + (ListBox3.Height() - 2 * kButtonHeight - 32) / 2,
                    kGroupButtonWidth, kButtonHeight);
  BitBtn7.SetBounds(BitBtn6.Left(), BitBtn6.Top() + 32, kGroupButtonWidth, kButtonHeight);

  // The image takes all the width that is left, 922 - 464 = 458, and is square, so a change in the
  // columns to its left also changes its height and the row of angles below it.
  const int imageLeft = Right(ListBox2) + 8;
  const int imageSize = Width() - imageLeft;
  Image1.SetBounds(imageLeft, 0, imageSize, imageSize);
  // The bitmap gets the same size as the control, so one picture pixel is one pixel of the
  // control.
  Image1.Picture().SetSize(imageSize, imageSize);

  const int anglesTop = Image1.Height() + 3;
  // The three pairs repeat every 59 pixels: 10 for the label, 8, 33 for the edit and 8 more. The
  // labels therefore stand at 604, 663 and 722.
  Label5.SetBounds(Image1.Left() + 140, anglesTop, kAxisLabelWidth, kLabelHeight);
  Edit5.SetBounds(Right(Label5) + 8, anglesTop, kAngleEditWidth, kEditHeight);
  Label6.SetBounds(Right(Label5) + Edit5.Width() + 16, anglesTop, kAxisLabelWidth, kLabelHeight);
  Edit6.SetBounds(Right(Label6) + 8, anglesTop, kAngleEditWidth, kEditHeight);
  Label7.SetBounds(Right(Label6) + Edit6.Width() + 16, anglesTop, kAxisLabelWidth, kLabelHeight);
  Edit7.SetBounds(Right(Label7) + 8, anglesTop, kAngleEditWidth, kEditHeight);

  StatusBar1.SetBounds(0, ClientHeight() - kStatusBarHeight, ClientWidth(), kStatusBarHeight);
}

// Texts and enabled states at start. The mode is set first, so that the change
// handlers that the texts run see interpretative mode.
void TForm1::SetStartState() {
  // Creating the object on demand belongs to compilative mode, and the window starts in the other
  // one.
  BitBtn3.SetEnabled(false);

  Label1.SetCaption("Точки каркаса :");
  Label2.SetCaption("Линии связи :");
  Label4.SetCaption("Удаление");
  Label5.SetCaption("X:");
  Label6.SetCaption("Y:");
  Label7.SetCaption("Z:");
  CheckBox1.SetCaption("Перспектива");
  BitBtn1.SetCaption(kAxisLinesOn);
  // The caption is itself the state that BitBtn2Click reads, so it must be one of the known mode
  // texts, never free wording. The same holds for the captions of BitBtn1, BitBtn4 and BitBtn5.
  BitBtn2.SetCaption(kModeInterpretative);
  BitBtn3.SetCaption("Создать объект");
  BitBtn4.SetCaption(kPointsOn);
  BitBtn5.SetCaption(kLinesOn);
  BitBtn6.SetCaption("Группировать проект");
  BitBtn7.SetCaption("Разгруппировать проект");

  Edit1.SetText("");
  Edit2.SetText("");
  // Setting these texts goes through the same change handlers as typing. The project is thereby
  // marked as changed and N4 enabled, which FormCreate puts right afterwards.
  Edit4.SetText("1000");
  Edit5.SetText("0");
  Edit6.SetText("0");
  Edit7.SetText("0");
  CheckBox1.SetChecked(true);
  StatusBar1.SetSimpleText("");
}

void TForm1::FormActivate() {
  // After a refused screen size the window closes as soon as it is activated. No project is open
  // then, so no question is asked.
  if (!ScreenOk) Close();
}

void TForm1::FormCloseQuery(bool& canClose) {
  canClose = true;
  // The question comes only for an open project with changes not yet saved.
  if (ProjectSaved || !ProjectOpen) return;
  // Every answer but Cancel lets the window close.
  canClose = children_.exitQuestion->ShowModal() != tk::mrCancel;
}

void TForm1::N7Click() { Close(); }

// ---------------------------------------------------------------------------
// Change handlers of the edits and the perspective box.

void TForm1::Edit1Change() { MarkChanged(); }
void TForm1::Edit2Change() { MarkChanged(); }
void TForm1::Edit4Change() { ViewSettingChange(Edit4, kBadDistance); }
void TForm1::Edit5Change() { ViewSettingChange(Edit5, kBadAngleX); }
void TForm1::Edit6Change() { ViewSettingChange(Edit6, kBadAngleY); }
void TForm1::Edit7Change() { ViewSettingChange(Edit7, kBadAngleZ); }

// An empty text is accepted silently: it is what the user has while retyping a value.
void TForm1::ViewSettingChange(const tk::Edit& edit, const char* message) {
  // Marked before the check, so a text that is no number also counts as a change.
  MarkChanged();
  const std::string& text = edit.Text();
  if (!text.empty() && !IsWholeNumber(text)) {
    SetStatusText(message);
    return;
  }
  SetStatusText("");
  // Typing 90 over 45 passes through an empty text, which clears the message and keeps the old
  // picture, then draws at 9 and again at 90. In compilative mode the text is checked and reported
  // just the same, but nothing is drawn.
  if (IsInterpretative() && !text.empty()) RebuildObject();
}

void TForm1::CheckBox1Click() {
  MarkChanged();
  // The distance can be edited only while perspective is on. Its text stays, and ImageInput still
  // passes it along.
  Label4.SetEnabled(CheckBox1.Checked());
  Edit4.SetEnabled(CheckBox1.Checked());
  if (IsInterpretative()) RebuildObject();
}

// ---------------------------------------------------------------------------
// Toggle buttons. None does anything while no project is open.

void TForm1::BitBtn1Click() {
  if (!ProjectOpen) return;
  MarkChanged();
  // Any caption other than the "on" one counts as off, so a press from an unexpected text turns
  // the axis lines on.
  BitBtn1.SetCaption(BitBtn1.Caption() != kAxisLinesOn ? kAxisLinesOn : kAxisLinesOff);
  if (IsInterpretative()) RebuildObject();
}

void TForm1::BitBtn2Click() {
  if (!ProjectOpen) return;
  MarkChanged();
  // Tested against the compilative text because interpretative mode has two captions, the one of
  // start-up and the one written below. Comparing with a single one of them would misread the
  // other.
  if (BitBtn2.Caption() != kModeCompilative) {
    BitBtn2.SetCaption(kModeCompilative);
    BitBtn3.SetEnabled(true);
    // Going to compilative mode leaves the picture as it is; from here on BitBtn3 asks for a new
    // one.
    return;
  }
  // This variant of the caption is what RebuildAgainIfModeToggled looks for, so the start-up text
  // must not be put here in its place.
  BitBtn2.SetCaption(kModeInterpretativeLatin);
  BitBtn3.SetEnabled(false);
  // Brings the picture up to date with whatever was changed while the window was in compilative
  // mode.
  RebuildObject();
}

void TForm1::BitBtn3Click() {
  if (!ProjectOpen) return;
  MarkChanged();
  // Draws without asking for the mode, because this button is what draws in compilative mode.
  RebuildObject();
}

// Showing or hiding points and lines is a way of looking, not a change of the project.
void TForm1::BitBtn4Click() {
  if (!ProjectOpen) return;
  // The flag is worked out from the old caption and the new caption from the flag, so the two
  // cannot drift apart. The image builder gets the flag, not the caption.
  ShowPoints = BitBtn4.Caption() != kPointsOn;
  BitBtn4.SetCaption(ShowPoints ? kPointsOn : kPointsOff);
  if (IsInterpretative()) RebuildObject();
}

void TForm1::BitBtn5Click() {
  if (!ProjectOpen) return;
  ShowLines = BitBtn5.Caption() != kLinesOn;
  BitBtn5.SetCaption(ShowLines ? kLinesOn : kLinesOff);
  if (IsInterpretative()) RebuildObject();
}

// ---------------------------------------------------------------------------
// Keyboard and lists.

void TForm1::Edit1Click() { ActiveEdit = "edit1"; }
// These names are compared as plain text in FormKeyDown and ActiveViewEdit. A name spelt
// differently here would leave the keys without effect on its edit, with no error.
void TForm1::Edit2Click() { ActiveEdit = "edit2"; }
void TForm1::Edit4Click() { ActiveEdit = "edit4"; }
void TForm1::Edit5Click() { ActiveEdit = "edit5"; }
void TForm1::Edit6Click() { ActiveEdit = "edit6"; }
void TForm1::Edit7Click() { ActiveEdit = "edit7"; }

// Enter and the arrows act on the edit last clicked, not on the focused one. The key
// is not consumed: the focused control gets it afterwards.
void TForm1::FormKeyDown(int key) {
  switch (key) {
    case tk::VK_RETURN:
      if (ActiveEdit == "edit1") {
        ApplyPointProcedure(*this);
      } else if (ActiveEdit == "edit2") {
        // Enter applies the procedure text of edit1 or edit2 in either mode. With a view edit
        // active, or none at all, it only redraws, and only in interpretative mode.
        ApplyLineProcedure(*this);
      } else if (IsInterpretative()) {
        RebuildObject();
      }
      break;
    case tk::VK_RIGHT:
    case tk::VK_UP:
      StepActiveEdit(+1);
      break;
    case tk::VK_LEFT:
    case tk::VK_DOWN:
      StepActiveEdit(-1);
      break;
    default:
      break;
  }
}

// Gives null for the two procedure edits and for an empty ActiveEdit, so the arrows never step a
// number there.
tk::Edit* TForm1::ActiveViewEdit() {
  if (ActiveEdit == "edit4") return &Edit4;
  if (ActiveEdit == "edit5") return &Edit5;
  if (ActiveEdit == "edit6") return &Edit6;
  if (ActiveEdit == "edit7") return &Edit7;
  return nullptr;
}

// A text that is no whole number ends the step with the conversion error and stays.
// The value wraps at the 32-bit limits.
void TForm1::StepActiveEdit(int delta) {
  tk::Edit* edit = ActiveViewEdit();
  if (!edit) return;
  const std::int32_t value = StrToInt(edit->Text());
  // The sum is made in unsigned numbers because overflow of signed ones is undefined. A delta of
  // -1 becomes 4294967295, and adding that takes one away; 2147483647 stepped up gives
  // -2147483648.
  const auto stepped =
      static_cast<std::int32_t>(static_cast<std::uint32_t>(value) + static_cast<std::uint32_t>(delta));
  // No redraw is asked for here: the new text runs the edit's change handler, which marks the
  // project and rebuilds.
  edit->SetText(std::to_string(stepped));
}

// Points and lines share one routine; each passes its own table of used numbers and its own
// selected number, which is written through the reference.
void TForm1::ListBox1MouseDown(tk::MouseButton) { ElementListPressed(ListBox1, PointUsed, SelectedPoint); }
void TForm1::ListBox2MouseDown(tk::MouseButton) { ElementListPressed(ListBox2, LineUsed, SelectedLine); }

void TForm1::ListBox3MouseDown(tk::MouseButton) {
  // The arrows pressed next are meant for the list, so they must stop stepping the view edit
  // clicked before. An empty list leaves that edit active.
  if (ListBox3.Items().Count() > 0) ActiveEdit.clear();
}

// A press on a point or a line marks that element in the image, in either mode.
// A press on the empty item of a deleted number marks nothing.
void TForm1::ElementListPressed(const tk::ListBox& list, const FlagTable& used, int& selected) {
  const int count = list.Items().Count();
  if (count == 0) return;
  ActiveEdit.clear();
  int index = list.ItemIndex();
  // The item's index is the element's number. A press that hits no item is given the number just
  // past the last item, and the flag table then decides as for any other number.
  if (index < 0 || index >= count) index = count;
  if (!used.Get(index)) return;
  selected = index;
  // Called without a look at the mode, so the mark shows even where changes to the model wait for
  // BitBtn3.
  RebuildObject();
}

// ---------------------------------------------------------------------------
// Menu commands that open the other windows.

void TForm1::ShowPointDialog(EditDialogMode mode) {
  // The check stands here as well as in the disabled menu items, since these commands can also be
  // called directly, without the menu.
  if (ProjectOpen) children_.pointDialog->Open(mode);
}

void TForm1::ShowLineDialog(EditDialogMode mode) {
  if (ProjectOpen) children_.lineDialog->Open(mode);
}

void TForm1::ShowPointEditorOn(int point) {
  if (ProjectOpen) children_.pointDialog->OpenOnPoint(point);
}

void TForm1::N15Click() { ShowPointDialog(EditDialogMode::Create); }
void TForm1::N21Click() { ShowPointDialog(EditDialogMode::Delete); }
void TForm1::N18Click() { ShowPointDialog(EditDialogMode::Edit); }
void TForm1::N16Click() { ShowLineDialog(EditDialogMode::Create); }
void TForm1::N22Click() { ShowLineDialog(EditDialogMode::Delete); }
void TForm1::N19Click() { ShowLineDialog(EditDialogMode::Edit); }

void TForm1::FigureClick(int figureKind) {
  // The kind goes on unchanged, 1 to 4 from the menu; SolidClick does the same with 1 to 9.
  if (ProjectOpen) children_.openFigureConstructor(figureKind);
}

void TForm1::SolidClick(int solidKind) {
  if (ProjectOpen) children_.openSolidConstructor(solidKind);
}

void TForm1::N24Click() {
  if (ProjectOpen) children_.simplification->ShowModal();
}

void TForm1::N23Click() {
  if (ProjectOpen) children_.demonstration->ShowModal();
}

// Help and the about box need no project, so they open at any time.
void TForm1::N10Click() { children_.help->ShowModal(); }
void TForm1::N12Click() { children_.about->ShowModal(); }

// ---------------------------------------------------------------------------
// Operations the other windows use.

ObjectImageInput TForm1::ImageInput() const {
  // Holds what the picture of the model itself depends on; the selection, the preview and the
  // marks are added in RebuildInput. The numbers go as the texts of the edits, unchecked.
  ObjectImageInput input;
  input.projectOpen = ProjectOpen;
  input.perspective = CheckBox1.Checked();
  input.distance = Edit4.Text();
  input.angleX = Edit5.Text();
  input.angleY = Edit6.Text();
  input.angleZ = Edit7.Text();
  input.axisLines = AxisLinesOn();
  input.showPoints = ShowPoints;
  input.showLines = ShowLines;
  // Pointers to the live lists, not copies: the input shows the model as it is when it is read,
  // and must not be used after this window is gone.
  input.points = &PointList;
  input.lines = &LineList;
  input.groups = &GroupList;
  input.keptPoints = &model.keptPoints;
  input.keptLines = &model.keptLines;
  input.view = PictureView;
  return input;
}

ObjectImageInput TForm1::RebuildInput() const {
  ObjectImageInput input = ImageInput();
  input.selectedPoint = SelectedPoint;
  input.selectedLine = SelectedLine;
  input.selection = &Selection;
  input.previewActive = PreviewActive();
  // Handed over even when no preview is on, and EndPreview does not reset it, so it means
  // something only together with previewActive.
  input.previewSource = previewKind_;
  if (preview_) {
    // The fields of the window whose preview is on, as they stand.
    input.preview.pointUsed = &PointUsed;
    preview_->FillPreview(input.preview);
  }
  // The measurements window is optional; without it the input keeps its default marks.
  if (children_.measurements) input.marks = children_.measurements->PointMarks();
  return input;
}

void TForm1::RebuildObject() {
  const ObjectImageInput input = RebuildInput();
  auto setStatus = [this](const std::string& text) { SetStatusText(text); };
  // While RebuildOnce holds the drawing, the object is only checked. One that would draw is noted
  // for later, one that would fail falls through and is drawn at once, and the other two outcomes
  // end here. An action that asks fifty times thus draws once, yet its messages still appear at
  // each request.
  if (rebuildHold_ > 0) {
    switch (imageBuilder_.CheckObject(input, Image1.Picture(), setStatus)) {
      case ObjectImageBuilder::Outcome::Draws:
        rebuildWanted_ = true;
        return;
      case ObjectImageBuilder::Outcome::Fails:
        break;  // drawn now, to end the action where it fails, with what it drew
      case ObjectImageBuilder::Outcome::Nothing:
      case ObjectImageBuilder::Outcome::Refused:
        return;
    }
  }
  imageBuilder_.RebuildObject(input, Image1.Picture(), setStatus);
}

void TForm1::RebuildOnce(const std::function<void()>& changes) {
  // A counter and not a flag, because an action may call another that also uses RebuildOnce; only
  // the outermost call draws.
  ++rebuildHold_;
  try {
    changes();
  } catch (...) {
    // The outermost call drops the noted redraw, so it cannot surface in a later action. An inner
    // one leaves it, as the outer action may catch the error and go on.
    if (--rebuildHold_ == 0) rebuildWanted_ = false;
    throw;
  }
  // The test of the counter comes first: while an outer hold remains, the exchange is skipped and
  // the wish stays for the outer call. Otherwise it is cleared before drawing. The input is
  // gathered anew, so the picture shows the state after all the changes.
  if (--rebuildHold_ > 0 || !std::exchange(rebuildWanted_, false)) return;
  // Its messages came where it was asked for.
  imageBuilder_.RebuildObject(RebuildInput(), Image1.Picture(), nullptr);
}

void TForm1::MarkChanged() {
  // Does not ask whether a project is open, so code that fills the edits while opening or closing
  // one has to set ProjectSaved and N4 afterwards.
  ProjectSaved = false;
  N4->SetEnabled(true);
}

// The caption the toggle writes and the one of start-up, New and Close read the same
// but for their first letter; only the toggle's asks for the extra rebuild.
void TForm1::RebuildAgainIfModeToggled() {
  if (BitBtn2.Caption() == kModeInterpretativeLatin) RebuildObject();
}

void TForm1::StartPreview(const PreviewSource& source) {
  // Only the address is kept, so the source must live until EndPreview. Nothing is drawn yet, and
  // the kind is read just this once.
  preview_ = &source;
  previewKind_ = source.PreviewKind();
}

void TForm1::EndPreview() {
  // Cleared before the redraw, so that the new picture comes out without the preview.
  preview_ = nullptr;
  RebuildObject();
}

void TForm1::ClearImage() {
  // The whole picture goes, with any rebuild that was to come.
  rebuildWanted_ = false;
  // The builder is told as well, since what it last drew is about to be painted over.
  imageBuilder_.ForgetPicture();
  tk::Bitmap& picture = Image1.Picture();
  picture.SetBrushColor(tk::clBlack);
  picture.FillRect(0, 0, picture.Width(), picture.Height());
}

void TForm1::ShowNoFileLoaded() {
  tk::Bitmap& picture = Image1.Picture();
  PrepareObjectImage(picture);
  // Paints the whole picture black, so it has to come before the notice is written.
  ClearImage();
  // Centres the text by its measured size: a text 100 wide in a picture 458 wide starts at 179.
  const int left = (picture.Width() - picture.TextWidth(kNoFileLoaded)) / 2;
  const int top = (picture.Height() - picture.TextHeight(kNoFileLoaded)) / 2;
  picture.TextOut(left, top, kNoFileLoaded);
}

// Exactly the rows "no project" and "project open, unchanged" of the window's state
// table: "Сохранить" is disabled in both.
void TForm1::SetProjectControlsEnabled(bool projectOpen) {
  // One project at a time: creating and opening are offered only after the current one is closed.
  N2->SetEnabled(!projectOpen);
  N3->SetEnabled(!projectOpen);
  // MarkChanged enables it again at the first change, so this method has to run after any step
  // that fills the edits, or saving would be offered with nothing changed.
  N4->SetEnabled(false);
  N5->SetEnabled(projectOpen);
  N6->SetEnabled(projectOpen);
  for (tk::MenuItem* item : {N65, N66, N67}) item->SetEnabled(projectOpen);
  for (tk::MenuItem* item : {N14, N17, N20, N48, N24, N110}) item->SetEnabled(projectOpen);
  for (tk::MenuItem* item : {N90, N91, N92, N93, N94, N95, N96, N97, N98, N99, N100}) item->SetEnabled(projectOpen);
  // The list's type is written out because edits and list boxes are different classes, and a bare
  // list of their addresses would have no common type to deduce.
  for (tk::Control* control : std::initializer_list<tk::Control*>{&Edit1, &Edit2, &ListBox1, &ListBox2, &ListBox3})
    control->SetEnabled(projectOpen);
  // These two groups depend on more than an open project, so each is worked out by its own method,
  // after the plain states are set.
  UpdateHistoryItems();
  UpdateSelectionItems();
}
