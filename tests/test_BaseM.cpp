// The main window: start-up, layout, menus, the state table, the change handlers
// of the view settings and the toggles.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "constructor/Constructor_2D.h"
#include "constructor/Constructor_3D.h"
#include "demo/Demo.h"
#include "model/Colors.h"
#include "project/SubProjectFile.h"
#include "ui/AddProj.h"
#include "ui/DelProj.h"
#include "simplify/Recreate.h"
#include "tests/ProgramFixture.h"
#include "ui/About.h"
#include "ui/CloseM.h"
#include "ui/Exit.h"
#include "ui/Help.h"
#include "ui/Line.h"
#include "ui/ObjScale.h"
#include "ui/Point.h"

namespace {

// The enabled states of the File and "Компонент" menus, Edit1, Edit2 and the lists.
struct StateRow {
  const char* state;
  bool newOpen;    // N2, N3
  bool save;       // N4
  bool saveAs;     // N5, N6, and the exports and the import N65, N66, N67
  bool component;  // N14, N17, N20, N48, N24
  bool editing;    // Edit1, Edit2, ListBox1..3
};

// Adds the row check to ProgramFixture. The tests call Main() without starting anything, so the
// program is already running with no project open when a test body begins.
class MainWindow : public ProgramFixture {
 protected:
  // Compares the controls the table covers with one row. Each check is an EXPECT that prints the
  // control's name, so one run reports all mismatches of a row, and the trace names the state in
  // which they occurred.
  void ExpectStateRow(const StateRow& row) {
    TForm1& w = Main();
    SCOPED_TRACE(row.state);
    for (const char* n : {"N2", "N3"}) EXPECT_EQ(Menu(n).Enabled(), row.newOpen) << n;
    EXPECT_EQ(Menu("N4").Enabled(), row.save);
    for (const char* n : {"N5", "N6", "N65", "N66", "N67"}) EXPECT_EQ(Menu(n).Enabled(), row.saveAs) << n;
    for (const char* n : {"N14", "N17", "N20", "N48", "N24"}) EXPECT_EQ(Menu(n).Enabled(), row.component) << n;
    for (const char* n : {"Edit1", "Edit2", "ListBox1", "ListBox2", "ListBox3"})
      EXPECT_EQ(w.FindControl(n)->Enabled(), row.editing) << n;
    // Always enabled.
    for (const char* n : {"N7", "N23", "N9", "N10", "N12"}) EXPECT_TRUE(Menu(n).Enabled()) << n;
    // Edit4 and BitBtn3 are left out of this list because their state does not depend on the
    // project alone: Edit4 follows the perspective box, and BitBtn3 is enabled in compilative
    // mode.
    for (const char* n : {"Edit5", "Edit6", "Edit7", "CheckBox1", "BitBtn1", "BitBtn2", "BitBtn4", "BitBtn5"})
      EXPECT_TRUE(w.FindControl(n)->Enabled()) << n;
  }
};


// The expected text of the box that a too small screen brings up, compared as a whole in the
// SmallerScreen test.
constexpr const char* kWrongScreen =
    "Ошибка: Переключитесь на разрешение экрана 1024*768 для нормальной работы программы";

// ---------------------------------------------------------------------------
// Start-up and screen.

TEST_F(MainWindow, ComesUpWithTheStartStateAndNoProject) {
  TForm1& w = Main();
  EXPECT_TRUE(w.ScreenOk);
  EXPECT_FALSE(w.ProjectOpen);
  // False here does not mean unsaved work, since no project is open. Exit has to look at both
  // flags, and ExitClosesAtOnceWithoutUnsavedChanges relies on that.
  EXPECT_FALSE(w.ProjectSaved);
  EXPECT_TRUE(w.ShowPoints);
  EXPECT_TRUE(w.ShowLines);
  EXPECT_FALSE(w.PreviewActive());
  EXPECT_EQ(w.SelectedPoint, 0);
  EXPECT_EQ(w.SelectedLine, 0);
  EXPECT_EQ(w.ActiveEdit, "");
  EXPECT_EQ(w.Caption(), "Orvanta");
  EXPECT_EQ(Status(), "");
  EXPECT_TRUE(w.IsInterpretative());
  EXPECT_TRUE(w.AxisLinesOn());
  EXPECT_TRUE(w.CheckBox1.Checked());
  EXPECT_TRUE(host.Messages().empty());
  // The global pointer and the fixture have to refer to the same window, because the other windows
  // are reached through such globals too.
  EXPECT_EQ(Form1, &w);

  // The text is a std::string so that the comparisons below go by content. The control name is
  // used for the lookup and for the trace.
  struct Text {
    const char* control;
    std::string text;
  };
  const std::vector<Text> texts = {
      {"Edit1", ""}, {"Edit2", ""}, {"Edit4", "1000"}, {"Edit5", "0"}, {"Edit6", "0"}, {"Edit7", "0"},
  };
  for (const Text& t : texts) {
    SCOPED_TRACE(t.control);
    EXPECT_EQ(Find<tk::Edit>(w, t.control).Text(), t.text);
  }
  const std::vector<Text> labels = {
      {"Label1", "Точки каркаса :"}, {"Label2", "Линии связи :"}, {"Label4", "Удаление"},
      {"Label5", "X:"},              {"Label6", "Y:"},            {"Label7", "Z:"},
  };
  for (const Text& t : labels) {
    SCOPED_TRACE(t.control);
    EXPECT_EQ(Find<tk::Label>(w, t.control).Caption(), t.text);
  }
  const std::vector<Text> buttons = {
      {"BitBtn1", "Выключить осевые линии"},        {"BitBtn2", "Создавать объект компилятивно"},
      {"BitBtn3", "Создать объект"},                {"BitBtn4", "Выключить показ точек"},
      {"BitBtn5", "Выключить показ линий"},         {"BitBtn6", "Группировать проект"},
      {"BitBtn7", "Разгруппировать проект"},
  };
  for (const Text& t : buttons) {
    SCOPED_TRACE(t.control);
    EXPECT_EQ(Find<tk::Button>(w, t.control).Caption(), t.text);
  }
  EXPECT_EQ(w.CheckBox1.Caption(), "Перспектива");
  // Start-up writes the mode caption with the Cyrillic capital Es.
  EXPECT_EQ(w.BitBtn2.Caption().substr(0, 2), "\xD0\xA1");
}

// Pairs each global pointer with the window name that belongs to its number, then checks that
// ending the program clears the globals.
TEST_F(MainWindow, CreatesItsWindowsInTheirOrder) {
  EXPECT_EQ(Form1, &Main());
  const std::vector<tk::Form*> windows = {Form1, Form2,  Form3,  Form4,  Form5,  Form6, Form7,
                                          Form8, Form9, Form10, Form11, Form12, Form13, Form14};
  for (std::size_t i = 0; i < windows.size(); ++i) {
    SCOPED_TRACE(i + 1);
    // An ASSERT, because the next line goes through the pointer and a null one would crash the
    // whole test run.
    ASSERT_NE(windows[i], nullptr);
    // The index starts at 0 and the names at 1, so entry 0 has to be "TForm1" and entry 13
    // "TForm14".
    EXPECT_EQ(windows[i]->Name(), "TForm" + std::to_string(i + 1));
  }
  // Destroys the program. The vector still holds the old addresses afterwards, so the checks below
  // read the globals again and do not touch the vector's entries.
  program.reset();
  EXPECT_EQ(Form1, nullptr);
  EXPECT_EQ(Form13, nullptr);
  EXPECT_EQ(Form14, nullptr);
}

TEST_F(MainWindow, IsLaidOutForTheScreen) {
  TForm1& w = Main();
  // The window is centred on a 1024 x 768 screen: (1024 - 922) / 2 = 51 from the left and (768 -
  // 576) / 2 = 96 from the top.
  EXPECT_EQ(w.Left(), 51);
  EXPECT_EQ(w.Top(), 96);
  EXPECT_EQ(w.Width(), 922);
  EXPECT_EQ(w.Height(), 576);
  EXPECT_EQ(w.GetBorderStyle(), tk::BorderStyle::Single);
  EXPECT_TRUE(w.GetBorderIcons().systemMenu);
  EXPECT_TRUE(w.GetBorderIcons().minimize);
  EXPECT_FALSE(w.GetBorderIcons().maximize);
  EXPECT_TRUE(w.KeyPreview());
  // Compares addresses: the window has to use its own MainMenu1 as the menu bar, not merely some
  // menu with equal items.
  EXPECT_EQ(w.Menu(), &w.MainMenu1);

  // One expected rectangle. Left and top are checked for every row, the size only where the row
  // gives one.
  struct Place {
    const char* control;
    int left, top, width, height;  // a width of -1: the control sizes itself
  };
  const std::vector<Place> places = {
      {"Edit1", 8, 8, 220, 21},       {"Edit2", 236, 8, 220, 21},     {"Label1", 8, 32, -1, -1},
      {"Label2", 236, 32, -1, -1},    {"ListBox1", 8, 48, 220, 177},  {"ListBox2", 236, 48, 220, 177},
      {"CheckBox1", 246, 233, 89, 17}, {"Label4", 343, 233, -1, -1},  {"Edit4", 396, 233, 50, 21},
      {"BitBtn1", 18, 233, 200, 25},  {"BitBtn2", 246, 266, 200, 25}, {"BitBtn3", 246, 299, 200, 25},
      {"BitBtn4", 18, 266, 200, 25},  {"BitBtn5", 18, 299, 200, 25},  {"ListBox3", 8, 340, 311, 118},
      {"BitBtn6", 327, 358, 130, 25}, {"BitBtn7", 327, 390, 130, 25}, {"Image1", 464, 0, 458, 458},
      {"Label5", 604, 461, -1, -1},   {"Edit5", 622, 461, 33, 21},    {"Label6", 663, 461, -1, -1},
      {"Edit6", 681, 461, 33, 21},    {"Label7", 722, 461, -1, -1},   {"Edit7", 740, 461, 33, 21},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(p.control);
    const tk::Control& c = Find<tk::Control>(w, p.control);
    EXPECT_EQ(c.Left(), p.left);
    EXPECT_EQ(c.Top(), p.top);
    // A width of -1 skips the height as well. The labels size themselves by their text and font,
    // so a fixed number here would tie the test to the font.
    if (p.width >= 0) {
      EXPECT_EQ(c.Width(), p.width);
      EXPECT_EQ(c.Height(), p.height);
    }
  }
  // The status bar runs along the bottom edge.
  EXPECT_EQ(w.StatusBar1.Left(), 0);
  // The width and the bottom edge are compared with the client area, not with fixed numbers, so
  // the check holds whatever the menu bar takes from the height.
  EXPECT_EQ(w.StatusBar1.Width(), w.ClientWidth());
  EXPECT_EQ(w.StatusBar1.Top() + w.StatusBar1.Height(), w.ClientHeight());
  // The picture fills what the window has to the right of the image's left edge: 922 - 464 = 458,
  // and it is square.
  EXPECT_EQ(Picture().Width(), 458);
  EXPECT_EQ(Picture().Height(), 458);
}

// The window's size is its outer one: under a window manager's frame the places and
// the picture stay, the client area below the menu bar is what the frame leaves.
TEST_F(MainWindow, FrameAndMenuBarComeOutOfTheOuterSize) {
  // The frame has to be set before the window is created. The fixture has already started a
  // program without one, so the program is started again, and Main() is asked for afterwards to
  // get the new window.
  host.SetFrame({.left = 4, .top = 23, .right = 4, .bottom = 4});
  StartProgram();
  TForm1& w = Main();
  EXPECT_EQ(w.Width(), 922);
  EXPECT_EQ(w.Height(), 576);
  // The left and right edges of the frame take 4 + 4 = 8 pixels of the width.
  EXPECT_EQ(w.ClientWidth(), 922 - 8);
  // Top and bottom take 23 + 4 = 27 pixels, and the menu bar takes its own height on top of that.
  EXPECT_EQ(w.ClientHeight(), 576 - 27 - tk::MainMenu::kBarHeight);
  EXPECT_EQ(w.Image1.Left(), 464);
  EXPECT_EQ(w.Image1.Width(), 458) << "window width - image left";
  EXPECT_EQ(w.StatusBar1.Top() + w.StatusBar1.Height(), w.ClientHeight());
  EXPECT_EQ(w.StatusBar1.Width(), w.ClientWidth());
}

TEST_F(MainWindow, StartPictureSaysNoFileIsLoaded) {
  // Checks the canvas settings first and then single pixels, so a message drawn in the wrong font,
  // colour or place shows up without a stored reference picture.
  const tk::Bitmap& p = Picture();
  EXPECT_EQ(p.CanvasFont().name, "courier new");
  EXPECT_EQ(p.CanvasFont().size, 12);
  EXPECT_EQ(p.CanvasFont().color, tk::clWhite);
  EXPECT_EQ(p.PenColor(), tk::clWhite);
  EXPECT_EQ(p.BrushColor(), tk::clBlack);

  // The expected place is worked out from the font's own measurements, with the same integer
  // division for centring in both directions, so an odd remainder is rounded down.
  const int width = p.TextWidth(kNoFileLoaded);
  const int height = p.TextHeight(kNoFileLoaded);
  const int left = (458 - width) / 2;
  const int top = (458 - height) / 2;
  // The headless font draws each character as a block one pixel inside its cell.
  EXPECT_EQ(Pixel(left + 2, top + 2), tk::clWhite);
  // The opposite corner: the text's last pixel column is left + width - 1 and the block ends one
  // before it, so width - 3 lies inside the block just as + 2 does at the first corner.
  EXPECT_EQ(Pixel(left + width - 3, top + height - 3), tk::clWhite);
  // These three points lie one pixel outside the text's box on the left, the right and above. They
  // fail if the text is shifted or larger than measured.
  EXPECT_EQ(Pixel(left - 1, top + 2), tk::clBlack);
  EXPECT_EQ(Pixel(left + width, top + 2), tk::clBlack);
  EXPECT_EQ(Pixel(left + 2, top - 1), tk::clBlack);
  // The four corners of the picture and a point on column 229, where the Z axis runs once a
  // project is drawn. All have to be background, so the start picture holds no axes.
  for (auto [x, y] : {std::pair{0, 0}, {457, 0}, {0, 457}, {457, 457}, {229, 100}}) EXPECT_EQ(Pixel(x, y), tk::clBlack);
}

// A screen size in pixels, the parameter of the two suites below.
struct Screen {
  int width, height;
};

// Starts the program on the screen size given by the test parameter. The two aliases below let
// this one fixture serve two suites, each with its own list of sizes.
class OtherScreen : public ProgramFixture, public ::testing::WithParamInterface<Screen> {
 protected:
  // Does not call the base SetUp, so the program is started once, directly at the wanted size, and
  // the messages counted in the tests come from that single start.
  void SetUp() override { StartProgram(GetParam().width, GetParam().height); }
};
using SmallerScreen = OtherScreen;
using LargerScreen = OtherScreen;

// Builds names such as "800x600". GoogleTest allows only letters, digits and underscores in a
// parameter name and needs the names of a suite to be distinct.
std::string ScreenName(const ::testing::TestParamInfo<Screen>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

// The message comes while the program starts, but the request to quit comes only when the window
// is activated. The test looks at the host between these two steps to fix that order.
TEST_P(SmallerScreen, ShowsTheScreenMessageAndEndsAtActivation) {
  // An ASSERT, because the lines below index the first message.
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0].text, kWrongScreen);
  EXPECT_EQ(host.Messages()[0].title, "Orvanta");
  EXPECT_FALSE(Main().ScreenOk);
  EXPECT_FALSE(Main().ProjectOpen);
  EXPECT_FALSE(host.QuitRequested());
  Activate();
  EXPECT_TRUE(host.QuitRequested());
  // The program ends without the question about unsaved changes, and the message is not shown a
  // second time at activation.
  EXPECT_TRUE(host.ModalLog().empty());
  EXPECT_EQ(host.Messages().size(), 1u);
}

// Includes sizes that miss the limit by a single pixel in one direction, 1023 x 768 and 1024 x
// 767, and 1023 x 1080, where the extra height must not make up for the missing column.
INSTANTIATE_TEST_SUITE_P(Sizes, SmallerScreen,
                         ::testing::Values(Screen{800, 600}, Screen{1024, 600}, Screen{800, 768},
                                           Screen{1023, 768}, Screen{1024, 767}, Screen{1023, 1080}),
                         ScreenName);

// A larger screen holds a 1024 x 768 one in its middle: the program runs and lays
// itself out as on that one.
TEST_P(LargerScreen, RunsLaidOutAsOnA1024x768Screen) {
  EXPECT_TRUE(host.Messages().empty());
  EXPECT_TRUE(Main().ScreenOk);
  Activate();
  EXPECT_FALSE(host.QuitRequested());
  // The same 51 and 96 for every size in the list, so the window's position is counted from the
  // work area, not from the corner of the real screen.
  EXPECT_EQ(Main().Left(), 51);
  EXPECT_EQ(Main().Top(), 96);
  EXPECT_EQ(Main().Width(), 922);
  EXPECT_EQ(Main().Height(), 576);
  const tk::ScreenArea area = host.WorkArea();
  // On 1920 x 1080 the area starts at (1920 - 1024) / 2 = 448 and (1080 - 768) / 2 = 156. On 1025
  // x 769 the odd pixel is lost in the integer division and it starts at 0, 0.
  EXPECT_EQ(area.left, (GetParam().width - 1024) / 2);
  EXPECT_EQ(area.top, (GetParam().height - 768) / 2);
}

// Begins with 1024 x 768 itself, which still counts as large enough, and goes on with one pixel
// more in both directions.
INSTANTIATE_TEST_SUITE_P(Sizes, LargerScreen,
                         ::testing::Values(Screen{1024, 768}, Screen{1025, 769}, Screen{1280, 1024},
                                           Screen{1920, 1080}, Screen{3840, 2160}),
                         ScreenName);

TEST_F(MainWindow, ActivationOnTheRightScreenKeepsRunning) {
  Activate();
  EXPECT_FALSE(host.QuitRequested());
  EXPECT_TRUE(host.Messages().empty());
}

// ---------------------------------------------------------------------------
// Menus.

TEST_F(MainWindow, MenuHasItsItemsCaptionsAndShortCuts) {
  // One expected menu item. The rows have to stay in menu order, since the position of an item
  // among its siblings is derived from the order of the rows.
  struct Item {
    const char* name;
    const char* parent;  // nullptr: the menu bar
    const char* caption;
    const char* shortCut;
  };
  const char* sep = tk::MenuItem::kSeparator;
  const std::vector<Item> items = {
      {"N1", nullptr, "Файл", ""},
      {"N2", "N1", "Создать", "Ctrl+N"},
      {"N3", "N1", "Открыть...", "Ctrl+O"},
      {"N4", "N1", "Сохранить", "Ctrl+S"},
      {"N5", "N1", "Сохранить как...", ""},
      {"N64", "N1", sep, ""},
      {"N65", "N1", "Экспорт изображения...", ""},
      {"N66", "N1", "Экспорт в OBJ...", ""},
      {"N67", "N1", "Импорт из OBJ...", ""},
      {"N68", "N1", sep, ""},
      {"N6", "N1", "Закрыть", "Ctrl+E"},
      {"N13", "N1", sep, ""},
      {"N7", "N1", "Выход", "Alt+F4"},
      {"N80", nullptr, "Правка", ""},
      {"N81", "N80", "Отменить", "Ctrl+Z"},
      {"N82", "N80", "Повторить", "Ctrl+Y"},
      {"N78", "N80", sep, ""},
      {"N83", "N80", "Копировать", "Ctrl+C"},
      {"N84", "N80", "Вставить", "Ctrl+V"},
      {"N85", "N80", "Выделить всё", "Ctrl+A"},
      {"N86", "N80", "Снять выделение", ""},
      {"N79", "N80", sep, ""},
      {"N87", "N80", "Преобразование...", "Ctrl+T"},
      {"N88", "N80", "Удалить выделенное", "Delete"},
      {"N90", nullptr, "Вид", ""},
      {"N91", "N90", "Приблизить", "Ctrl++"},
      {"N92", "N90", "Отдалить", "Ctrl+-"},
      {"N93", "N90", "Исходный масштаб", "Ctrl+0"},
      {"N94", "N90", "Показать всё", "Ctrl+F"},
      {"N101", "N90", sep, ""},
      {"N95", "N90", "Спереди", ""},
      {"N96", "N90", "Сверху", ""},
      {"N97", "N90", "Сбоку", ""},
      {"N98", "N90", "Изометрия", ""},
      {"N102", "N90", sep, ""},
      {"N99", "N90", "Глубина яркостью", ""},
      {"N100", "N90", "Стерео (красный/голубой)", ""},
      {"N110", nullptr, "Сервис", ""},
      {"N111", "N110", "Измерения...", "Ctrl+M"},
      {"N112", "N110", "Сведения о модели...", ""},
      {"N8", nullptr, "Компонент", ""},
      {"N14", "N8", "Создать", ""},
      {"N15", "N14", "Точку", ""},
      {"N16", "N14", "Отрезок прямой", ""},
      {"N17", "N8", "Редактировать", ""},
      {"N18", "N17", "Точку", ""},
      {"N19", "N17", "Отрезок прямой", ""},
      {"N20", "N8", "Удалить", ""},
      {"N21", "N20", "Точку", ""},
      {"N22", "N20", "Отрезок прямой", ""},
      {"N48", "N8", "Конструктор", ""},
      {"N49", "N48", "Квадрат", ""},
      {"N50", "N48", "Прямоугольник", ""},
      {"N51", "N48", "Правильный многоугольник", ""},
      {"N52", "N48", "Окружность", ""},
      {"N53", "N48", sep, ""},
      {"N54", "N48", "Куб", ""},
      {"N55", "N48", "Прямоугольный параллелепипед", ""},
      {"N56", "N48", "Конус", ""},
      {"N57", "N48", "Усечённый конус", ""},
      {"N58", "N48", "Цилиндр", ""},
      {"N59", "N48", "Сфера", ""},
      {"N60", "N48", "Правильная пирамида", ""},
      {"N61", "N48", "Усечённая правильная пирамида", ""},
      {"N63", "N48", "Правильная призма", ""},
      {"N24", "N8", "Упрощение проекта", ""},
      {"N23", nullptr, "Демонстрация", ""},
      {"N9", nullptr, "Справка", ""},
      {"N10", "N9", "Вызов справки", ""},
      {"N11", "N9", sep, ""},
      {"N12", "N9", "О программе...", ""},
  };
  // Listed in menu order: each item follows its predecessor under the same parent.
  std::map<const tk::MenuItem*, std::size_t> nextChild;
  for (const Item& i : items) {
    SCOPED_TRACE(i.name);
    tk::MenuItem& item = Menu(i.name);
    EXPECT_EQ(item.Caption(), i.caption);
    EXPECT_EQ(item.ShortCut(), i.shortCut);
    // The caption is turned into a std::string so that its content is compared. Comparing the two
    // pointers would depend on where the literals are stored.
    EXPECT_EQ(item.IsSeparator(), std::string(i.caption) == sep);
    // Top-level items hang under MainMenu1 itself, so the menu bar is treated as one more parent
    // and its items are counted like those of a submenu.
    const tk::MenuItem* parent = i.parent ? &Menu(i.parent) : &Main().MainMenu1;
    ASSERT_EQ(item.Parent(), parent);
    // A parent seen for the first time starts at 0, because operator[] creates the entry with that
    // value. N1 is therefore expected at place 0 of the bar and N80 at place 1, however many rows
    // of N1 come between them.
    std::size_t& index = nextChild[parent];
    // Checked before the access below, so an item missing from the program ends the test with a
    // message instead of reading past the end.
    ASSERT_LT(index, parent->Items().size());
    EXPECT_EQ(parent->Items()[index].get(), &item);
    ++index;
  }
  // By now each counter holds the number of rows listed for that parent. Comparing it with the
  // real size finds items that the program has and the table does not.
  for (auto [parent, count] : nextChild) EXPECT_EQ(parent->Items().size(), count) << parent->Name();
  // "Повторить" answers Ctrl+Shift+Z as well, "Приблизить" the keys that type "+"
  // and "=" with Ctrl.
  EXPECT_EQ(Menu("N82").OtherShortCuts(), std::vector<std::string>{"Ctrl+Shift+Z"});
  EXPECT_EQ(Menu("N91").OtherShortCuts(), (std::vector<std::string>{"Ctrl+Shift++", "Ctrl+="}));
}

// Walks one window through the four states in turn, so each row is reached by the commands a user
// would give, not by setting flags.
TEST_F(MainWindow, FollowsTheStateTableThroughNewChangeAndClose) {
  TForm1& w = Main();
  ExpectStateRow({"after start", true, false, false, false, false});

  NewProject();
  EXPECT_TRUE(w.ProjectOpen);
  // A new project counts as saved although it has no file yet, which is why the row has Save
  // disabled but Save As enabled.
  EXPECT_TRUE(w.ProjectSaved);
  ExpectStateRow({"after New", false, false, true, true, true});

  // One typed character is enough to run the change handler, which clears ProjectSaved and enables
  // N4.
  Retype(w.Edit1, "n");
  EXPECT_FALSE(w.ProjectSaved);
  ExpectStateRow({"changed", false, true, true, true, true});

  // Close asks first; "Да" closes without saving.
  host.AnswerModal("TForm4", [this](tk::Form& f) { host.Click(Find<tk::Button>(f, "Button2")); });
  // The answer has to be registered before this call, because the question opens and is answered
  // while the command runs.
  Choose("N6");
  EXPECT_FALSE(w.ProjectOpen);
  ExpectStateRow({"after Close", true, false, false, false, false});
}

TEST_F(MainWindow, SetProjectControlsEnabledGivesTheUnchangedRows) {
  TForm1& w = Main();
  // MarkChanged comes before each of the two calls, so a disabled N4 in the expected row has to be
  // the work of SetProjectControlsEnabled and cannot be left over from the state before.
  w.MarkChanged();
  w.SetProjectControlsEnabled(true);
  ExpectStateRow({"project open", false, false, true, true, true});
  w.MarkChanged();
  w.SetProjectControlsEnabled(false);
  ExpectStateRow({"no project", true, false, false, false, false});
}

// Runs the whole command list twice, first without a project, where nothing may open, then with
// one, where each item has to open its own window.
TEST_F(MainWindow, WindowCommandsNeedAProject) {
  struct Command {
    const char* item;
    const char* window;
  };
  const std::vector<Command> commands = {
      {"N15", "TForm5"},  {"N21", "TForm5"},  {"N18", "TForm5"},  {"N16", "TForm6"},  {"N22", "TForm6"},
      {"N19", "TForm6"},  {"N49", "TForm9"},  {"N50", "TForm9"},  {"N51", "TForm9"},  {"N52", "TForm9"},
      {"N54", "TForm10"}, {"N55", "TForm10"}, {"N56", "TForm10"}, {"N57", "TForm10"}, {"N58", "TForm10"},
      {"N59", "TForm10"}, {"N60", "TForm10"}, {"N61", "TForm10"}, {"N63", "TForm10"}, {"N24", "TForm11"},
      {"N23", "TForm7"},
  };
  TForm1& w = Main();
  // Without a project the items do nothing, also when called directly (the
  // demonstration is never disabled).
  for (const Command& c : commands) {
    SCOPED_TRACE(c.item);
    Menu(c.item).OnClick();
  }
  EXPECT_TRUE(host.ModalLog().empty());

  NewProject();
  // Grows by one name per command and is compared with the whole log each time, so a command that
  // opens two windows, or none, fails at its own trace.
  std::vector<std::string> expected;
  for (const Command& c : commands) {
    SCOPED_TRACE(c.item);
    // No answer is registered, so the window is closed without being confirmed, and the next
    // command finds the main window free again.
    Choose(c.item);
    expected.push_back(c.window);
    EXPECT_EQ(host.ModalLog(), expected);
  }
  // Opening and dismissing all these windows must neither close the project nor bring up a message
  // box.
  EXPECT_TRUE(w.ProjectOpen);
  EXPECT_TRUE(host.Messages().empty());
}

// Checks that a menu item sets its mode or kind before its window opens, since one window serves
// several items and learns from that value which of them was chosen.
TEST_F(MainWindow, WindowCommandsStoreTheModeOrKind) {
  NewProject();
  // The lambdas read the window or the global when they are called, not when the table is built,
  // so they return what the latest command stored.
  const auto pointMode = [] { return static_cast<int>(Form5->Mode()); };
  const auto lineMode = [] { return static_cast<int>(Form6->Mode()); };
  // The modes are turned into int so that one table can hold both the dialog modes and the plain
  // numbers of the figures and solids.
  constexpr int kCreate = static_cast<int>(EditDialogMode::Create);
  constexpr int kDelete = static_cast<int>(EditDialogMode::Delete);
  constexpr int kEdit = static_cast<int>(EditDialogMode::Edit);
  const auto figureKind = [] { return FigureKind; };
  const auto solidKind = [] { return SolidKind; };
  struct Mode {
    const char* item;
    const char* window;
    std::function<int()> variable;
    int value;
  };
  // The kinds count on in menu order and skip what is not in the menu: N61 is solid 8 and N63 is
  // solid 9, as there is no N62.
  const std::vector<Mode> modes = {
      {"N15", "TForm5", pointMode, kCreate}, {"N21", "TForm5", pointMode, kDelete}, {"N18", "TForm5", pointMode, kEdit},
      {"N16", "TForm6", lineMode, kCreate},  {"N22", "TForm6", lineMode, kDelete},  {"N19", "TForm6", lineMode, kEdit},
      {"N49", "TForm9", figureKind, 1},  {"N50", "TForm9", figureKind, 2},  {"N51", "TForm9", figureKind, 3},
      {"N52", "TForm9", figureKind, 4},  {"N54", "TForm10", solidKind, 1},  {"N55", "TForm10", solidKind, 2},
      {"N56", "TForm10", solidKind, 3},  {"N57", "TForm10", solidKind, 4},  {"N58", "TForm10", solidKind, 5},
      {"N59", "TForm10", solidKind, 6},  {"N60", "TForm10", solidKind, 7},  {"N61", "TForm10", solidKind, 8},
      {"N63", "TForm10", solidKind, 9},
  };
  for (const Mode& m : modes) {
    SCOPED_TRACE(m.item);
    // Stays -1 if the window does not open, so a missed window fails the comparison below instead
    // of passing with the value of the row before.
    int seen = -1;
    // The window sees the value when it opens.
    host.AnswerModal(m.window, [&](tk::Form&) { seen = m.variable(); });
    Choose(m.item);
    EXPECT_EQ(seen, m.value);
  }
}

TEST_F(MainWindow, HelpAndAboutOpenWithOrWithoutAProject) {
  Choose("N10");
  Choose("N12");
  NewProject();
  Choose("N10");
  Choose("N12");
  // The log runs on across NewProject, so the four entries also show that creating a project opens
  // no window of its own here.
  EXPECT_EQ(host.ModalLog(), (std::vector<std::string>{"TForm8", "TForm2", "TForm8", "TForm2"}));
}

// ---------------------------------------------------------------------------
// Closing.

TEST_F(MainWindow, ExitClosesAtOnceWithoutUnsavedChanges) {
  // ProjectSaved is false at this point, see the start state, yet nothing is asked, because
  // without a project there is nothing to lose.
  Choose("N7");
  EXPECT_TRUE(host.QuitRequested());
  EXPECT_TRUE(host.ModalLog().empty());
}

TEST_F(MainWindow, ExitAfterNewClosesWithoutAsking) {
  NewProject();
  // Takes the keyboard way instead of the menu, so the shortcut of N7 is shown to end in the same
  // exit.
  EXPECT_TRUE(host.ShortCut(Main(), "Alt+F4"));
  EXPECT_TRUE(host.QuitRequested());
  EXPECT_TRUE(host.ModalLog().empty());
}

// Goes through the three possible outcomes of the question in one run. The first two have to leave
// the project as it was, otherwise the next step would have nothing left to ask about.
TEST_F(MainWindow, ExitWithUnsavedChangesAsksAndNoKeepsTheProject) {
  NewProject();
  ApplyPoint("NewPoint(1,2,3,clred)");
  // The two ASSERTs make sure there is a change to lose. Without one the program would quit at
  // once and the rest of the test would say nothing.
  ASSERT_EQ(Main().PointList.Count(), 1);
  ASSERT_FALSE(Main().ProjectSaved);

  Choose("N7");  // no answer: the question is closed by its close box
  EXPECT_EQ(host.ModalLog(), std::vector<std::string>{"TForm3"});
  EXPECT_FALSE(host.QuitRequested());
  EXPECT_TRUE(Main().ProjectOpen);
  EXPECT_EQ(Main().PointList.Count(), 1);

  // "Нет"
  host.AnswerModal("TForm3", [this](tk::Form& f) { host.Click(Find<tk::Button>(f, "Button2")); });
  // Uses the close box of the window where the first step used the menu, so both ways have to lead
  // to the same question.
  host.CloseBox(Main());
  EXPECT_FALSE(host.QuitRequested());
  EXPECT_EQ(Main().PointList.Count(), 1);

  // "Да"
  host.AnswerModal("TForm3", [this](tk::Form& f) { host.Click(Find<tk::Button>(f, "Button1")); });
  host.CloseBox(Main());
  EXPECT_TRUE(host.QuitRequested());
}

// ---------------------------------------------------------------------------
// Toggles.

TEST_F(MainWindow, ModeToggleSwitchesModesWithBothCaptionForms) {
  TForm1& w = Main();
  NewProject();
  ASSERT_EQ(w.BitBtn2.Caption(), kModeInterpretative);

  // Marks the picture, so that ImageRebuilt can tell afterwards whether it has been drawn anew.
  StampImage();
  Click(w.BitBtn2);
  EXPECT_EQ(w.BitBtn2.Caption(), "Создавать объект интерпретативно");
  EXPECT_TRUE(w.BitBtn3.Enabled());
  EXPECT_FALSE(w.IsInterpretative());
  EXPECT_FALSE(w.ProjectSaved);
  EXPECT_TRUE(Menu("N4").Enabled());
  EXPECT_FALSE(ImageRebuilt());

  // No new stamp is needed here: the click before drew nothing, so the old one is still in place
  // for the check below.
  Click(w.BitBtn2);
  EXPECT_EQ(w.BitBtn2.Caption(), kModeInterpretativeLatin);
  // Same words, but a Latin capital C first.
  EXPECT_EQ(w.BitBtn2.Caption()[0], 'C');
  // The two interpretative captions look alike on the screen but compare unequal, so code that
  // tells the mode by the caption has to accept both.
  EXPECT_NE(w.BitBtn2.Caption(), kModeInterpretative);
  EXPECT_FALSE(w.BitBtn3.Enabled());
  // Holds under the Latin caption as it did under the start one. If this form were not recognised,
  // the next click could not lead back to compilative mode.
  EXPECT_TRUE(w.IsInterpretative());
  // Going back to interpretative mode redraws at once, so the picture catches up with whatever was
  // changed while drawing was on demand.
  EXPECT_TRUE(ImageRebuilt());

  // And back to compilative from the Latin form.
  Click(w.BitBtn2);
  EXPECT_EQ(w.BitBtn2.Caption(), kModeCompilative);
  EXPECT_TRUE(w.BitBtn3.Enabled());
}

TEST_F(MainWindow, TogglesFlipTheirCaptionsAndOnlySomeMarkAChange) {
  // One toggle button with its two captions and whether a click counts as a change to the project.
  struct Toggle {
    const char* button;
    const char* onCaption;
    const char* offCaption;
    bool marksChange;
  };
  const std::vector<Toggle> toggles = {
      {"BitBtn1", kAxisLinesOn, kAxisLinesOff, true},
      {"BitBtn4", kPointsOn, kPointsOff, false},
      {"BitBtn5", kLinesOn, kLinesOff, false},
  };
  for (const Toggle& t : toggles) {
    SCOPED_TRACE(t.button);
    // A fresh program for each row: after the row of BitBtn1 ProjectSaved is false, and the rows
    // that expect no change could not be checked.
    StartProgram();
    NewProject();
    ASSERT_TRUE(Main().ProjectSaved);
    tk::Button& button = Find<tk::Button>(Main(), t.button);
    EXPECT_EQ(button.Caption(), t.onCaption);

    StampImage();
    Click(button);
    EXPECT_EQ(button.Caption(), t.offCaption);
    EXPECT_TRUE(ImageRebuilt());
    // Switching the axis lines counts as a change that can be saved, while hiding points or lines
    // leaves the project saved and N4 disabled.
    EXPECT_EQ(Main().ProjectSaved, !t.marksChange);
    EXPECT_EQ(Menu("N4").Enabled(), t.marksChange);

    // The first click has drawn over the stamp, so a new one is needed to see the second click's
    // rebuild.
    StampImage();
    Click(button);
    EXPECT_EQ(button.Caption(), t.onCaption);
    EXPECT_TRUE(ImageRebuilt());
  }
}

TEST_F(MainWindow, DisplayTogglesSetTheViewFlags) {
  TForm1& w = Main();
  NewProject();
  Click(w.BitBtn4);
  EXPECT_FALSE(w.ShowPoints);
  // The two flags are independent: hiding the points leaves the lines visible.
  EXPECT_TRUE(w.ShowLines);
  Click(w.BitBtn5);
  EXPECT_FALSE(w.ShowLines);
  Click(w.BitBtn4);
  Click(w.BitBtn5);
  EXPECT_TRUE(w.ShowPoints);
  EXPECT_TRUE(w.ShowLines);
}

TEST_F(MainWindow, TogglesInCompilativeModeDoNotRedraw) {
  TForm1& w = Main();
  NewProject();
  Click(w.BitBtn2);
  for (tk::Button* button : {&w.BitBtn1, &w.BitBtn4, &w.BitBtn5}) {
    SCOPED_TRACE(button->Name());
    StampImage();
    Click(*button);
    // The buttons still work in this mode, but the picture waits for BitBtn3.
    EXPECT_FALSE(ImageRebuilt());
  }
}

TEST_F(MainWindow, TogglesDoNothingWithoutAProject) {
  TForm1& w = Main();
  std::vector<std::string> captions;
  // The captions are collected in the same order of buttons in which the last loop compares them,
  // so both lists have to be kept alike.
  for (tk::Button* button : {&w.BitBtn1, &w.BitBtn2, &w.BitBtn4, &w.BitBtn5}) captions.push_back(button->Caption());
  for (tk::Button* button : {&w.BitBtn1, &w.BitBtn2, &w.BitBtn4, &w.BitBtn5}) Click(*button);
  std::size_t i = 0;
  for (tk::Button* button : {&w.BitBtn1, &w.BitBtn2, &w.BitBtn4, &w.BitBtn5}) EXPECT_EQ(button->Caption(), captions[i++]);
  EXPECT_FALSE(w.BitBtn3.Enabled());
  EXPECT_TRUE(w.ShowPoints);
  EXPECT_TRUE(w.ShowLines);
  // The toggles have to leave N4 alone without a project. The view edits behave differently, see
  // ViewSettingsMarkAChangeWithoutAProject.
  EXPECT_FALSE(Menu("N4").Enabled());
}

// ---------------------------------------------------------------------------
// View settings.

TEST_F(MainWindow, BadViewSettingTextsShowTheirMessages) {
  // A view edit and the message its change handler shows for a text that is no number.
  struct Setting {
    const char* edit;
    const char* message;
  };
  const std::vector<Setting> settings = {
      {"Edit4", "Ошибка18: неверная запись числа удаления точки в перспективе"},
      {"Edit5", "Ошибка21: неверная запись угла поворота по оси X"},
      {"Edit6", "Ошибка22: неверная запись угла поворота по оси Y"},
      {"Edit7", "Ошибка23: неверная запись угла поворота по оси Z"},
  };
  for (const Setting& s : settings) {
    SCOPED_TRACE(s.edit);
    StartProgram();
    NewProject();
    tk::Edit& edit = Find<tk::Edit>(Main(), s.edit);
    // Puts a valid number in first, so the single "a" typed below is what makes the text wrong and
    // a single Backspace makes it right again.
    Retype(edit, "12");
    // Stamped after the valid number has had its redraw, so the check below judges the wrong
    // character alone.
    StampImage();
    host.Type(edit, "a");
    EXPECT_EQ(edit.Text(), "12a");
    EXPECT_EQ(Status(), s.message);
    // A wrong text still counts as a change, although it is not used for drawing.
    EXPECT_FALSE(Main().ProjectSaved);
    EXPECT_TRUE(Menu("N4").Enabled());
    EXPECT_FALSE(ImageRebuilt());

    // Back to "12": the handler has to clear its own message as well as redraw, or the old error
    // would stay beside a valid number.
    host.Backspace(edit);
    EXPECT_EQ(Status(), "");
    EXPECT_TRUE(ImageRebuilt());
  }
}

TEST_F(MainWindow, ViewSettingsAcceptSignsBlanksAndHex) {
  NewProject();
  for (const char* text : {"+15", " 15", "-15", "$1F", "0x10"}) {
    SCOPED_TRACE(text);
    // Starts from a text that is rejected, so the empty status after the next Retype shows that
    // the new text was accepted and not merely that no message had come yet.
    Retype(Main().Edit5, "1.5");
    ASSERT_NE(Status(), "");
    Retype(Main().Edit5, text);
    EXPECT_EQ(Status(), "");
  }
}

TEST_F(MainWindow, EmptyViewSettingIsSilentAndDoesNotRedraw) {
  NewProject();
  for (tk::Edit* edit : {&Main().Edit4, &Main().Edit5, &Main().Edit6, &Main().Edit7}) {
    SCOPED_TRACE(edit->Name());
    // A wrong text first, so there is a message for the empty text to remove.
    Retype(*edit, "x");
    ASSERT_NE(Status(), "");
    StampImage();
    // Set by hand, because the typing above has already cleared it. Otherwise the check that
    // emptying the edit marks a change would prove nothing.
    Main().ProjectSaved = true;
    Retype(*edit, "");
    EXPECT_EQ(Status(), "");
    EXPECT_FALSE(ImageRebuilt());
    EXPECT_FALSE(Main().ProjectSaved);
    // Leaves a valid number behind, so the next edit is tested with this one in order.
    Retype(*edit, "0");
  }
}

TEST_F(MainWindow, ViewSettingsInCompilativeModeDoNotRedraw) {
  NewProject();
  Click(Main().BitBtn2);
  StampImage();
  // Neither the turn nor the perspective box may draw in this mode, and a valid number still gives
  // no message.
  Retype(Main().Edit5, "30");
  Click(Main().CheckBox1);
  EXPECT_FALSE(ImageRebuilt());
  EXPECT_EQ(Status(), "");
}

TEST_F(MainWindow, ViewSettingsMarkAChangeWithoutAProject) {
  // The handlers of the view edits do not ask for an open project before they mark the change, so
  // Save becomes available even here.
  Retype(Main().Edit5, "30");
  EXPECT_FALSE(Main().ProjectSaved);
  EXPECT_TRUE(Menu("N4").Enabled());
}

TEST_F(MainWindow, PerspectiveBoxEnablesTheDistanceAndRedraws) {
  TForm1& w = Main();
  NewProject();
  StampImage();
  // The box is checked at the start, so this first click switches the perspective off, and the
  // distance and its label have no use until the second click.
  Click(w.CheckBox1);
  EXPECT_FALSE(w.CheckBox1.Checked());
  EXPECT_FALSE(w.Label4.Enabled());
  EXPECT_FALSE(w.Edit4.Enabled());
  EXPECT_FALSE(w.ProjectSaved);
  EXPECT_TRUE(Menu("N4").Enabled());
  EXPECT_TRUE(ImageRebuilt());

  Click(w.CheckBox1);
  EXPECT_TRUE(w.Label4.Enabled());
  EXPECT_TRUE(w.Edit4.Enabled());
}

TEST_F(MainWindow, ProcedureEditsMarkAChangeOnEveryCharacter) {
  NewProject();
  // A single character is enough. The change is marked while typing, before any procedure is
  // applied.
  host.Type(Main().Edit2, "n");
  EXPECT_FALSE(Main().ProjectSaved);
  EXPECT_TRUE(Menu("N4").Enabled());
  // Typing alone applies nothing.
  host.Type(Main().Edit1, "ewpoint(0,0,0,clred)");
  EXPECT_EQ(Main().PointList.Count(), 0);
}

// ---------------------------------------------------------------------------
// Drawing.

// Point (X, Y, Z) at the start view (no turn; the distance is irrelevant when the
// perspective is off) lands at column 229 + Y and row 229 - Z.
TEST_F(MainWindow, CompilativeModeDrawsOnlyOnDemand) {
  TForm1& w = Main();
  NewProject();
  Click(w.CheckBox1);  // parallel projection
  const tk::Color red = ColorByName("clred");
  const tk::Color green = ColorByName("cllime");

  ApplyPoint("NewPoint(0,100,50,clred)");
  EXPECT_EQ(Status(), "Процедура принята");
  // Y = 100 and Z = 50 give column 229 + 100 = 329 and row 229 - 50 = 179.
  EXPECT_EQ(Pixel(329, 179), red);

  Click(w.BitBtn2);  // compilative
  ApplyPoint("NewPoint(0,-100,-50,cllime)");
  EXPECT_EQ(w.PointList.Count(), 2);
  // The point is already in the list, but its place, column 229 - 100 = 129 and row 229 + 50 =
  // 279, is still background.
  EXPECT_EQ(Pixel(129, 279), tk::clBlack);
  // Typing into a view edit makes it the active one, so that the Enter below is handled as an
  // Enter in a view edit.
  Retype(w.Edit5, "0");
  Press(tk::VK_RETURN);  // Enter on a view edit does not draw in this mode
  EXPECT_EQ(Pixel(129, 279), tk::clBlack);

  Click(w.BitBtn3);
  // The button draws the whole project as it stands: the point added in this mode appears and the
  // earlier one is still there.
  EXPECT_EQ(Pixel(129, 279), green);
  EXPECT_EQ(Pixel(329, 179), red);
  EXPECT_FALSE(w.ProjectSaved);
}

// The rebuild reads the view from the right edits: each bad one stops it with its
// own message.
TEST_F(MainWindow, RebuildChecksTheViewEditsItReads) {
  struct Bad {
    const char* edit;
    const char* message;
  };
  // The numbers are not those of the change handlers. While typing, error 22 means the Y angle,
  // but here it means the X angle, so the two tables must not be merged.
  const std::vector<Bad> cases = {
      {"Edit4", "Ошибка18: создание объекта прервано: неверная запись числа удаления точки в перспективе"},
      {"Edit5", "Ошибка22: создание объекта прервано: неверная запись угла поворота по оси X"},
      {"Edit6", "Ошибка23: создание объекта прервано: неверная запись угла поворота по оси Y"},
      {"Edit7", "Ошибка24: создание объекта прервано: неверная запись угла поворота по оси Z"},
  };
  for (const Bad& c : cases) {
    SCOPED_TRACE(c.edit);
    StartProgram();
    NewProject();
    Click(Main().BitBtn2);  // compilative: typing does not rebuild
    Retype(Find<tk::Edit>(Main(), c.edit), "abc");
    StampImage();
    Click(Main().BitBtn3);
    // The rebuild checks the edits before it touches the picture, so a wrong one leaves the stamp
    // in place.
    EXPECT_EQ(Status(), c.message);
    EXPECT_FALSE(ImageRebuilt());
  }
}

TEST_F(MainWindow, RebuildDrawsNothingWithoutAProject) {
  StampImage();
  // Called directly, past the buttons and edits, so the test for an open project has to be in
  // RebuildObject itself.
  Main().RebuildObject();
  EXPECT_FALSE(ImageRebuilt());
}

TEST_F(MainWindow, ShowNoFileLoadedRestoresTheCanvasAfterADrawing) {
  TForm1& w = Main();
  NewProject();
  ApplyPoint("NewPoint(0,0,0,clred)");
  // Called while a project is still open and after a drawing has used the canvas, so it has to set
  // font, colours and background itself and cannot rely on the start state.
  w.ShowNoFileLoaded();
  const int left = (458 - Picture().TextWidth(kNoFileLoaded)) / 2;
  const int top = (458 - Picture().TextHeight(kNoFileLoaded)) / 2;
  EXPECT_EQ(Pixel(left + 2, top + 2), tk::clWhite);
  EXPECT_EQ(Pixel(229, 100), tk::clBlack);  // the Z axis is gone
  // Clears the picture including the message, which is why the pixel that was white a moment ago
  // is black now.
  w.ClearImage();
  EXPECT_EQ(Pixel(left + 2, top + 2), tk::clBlack);
}

// ---------------------------------------------------------------------------
// One rebuild per action.

class OneRebuild : public MainWindow {
 protected:
  // The base SetUp has to come first, since NewProject needs the running program. Points and lines
  // are numbered from 0, so NewLine(0,1) joins the two points just made.
  void SetUp() override {
    MainWindow::SetUp();
    NewProject();
    ApplyPoint("NewPoint(0,0,0,clred)");
    ApplyPoint("NewPoint(0,50,0,clred)");
    ApplyLine("NewLine(0,1,cllime)");
  }
  // Copies the whole picture, 458 * 458 values, so that a later drawing does not change what was
  // read.
  std::vector<std::uint32_t> Pixels() {
    return std::vector<std::uint32_t>(Picture().Bits(), Picture().Bits() + Picture().Width() * Picture().Height());
  }
  // What a rebuild of the window as it stands draws.
  std::vector<std::uint32_t> Rebuilt() {
    // Draws over the current picture. A caller that wants to compare has to take its own copy with
    // Pixels() first.
    Main().RebuildObject();
    return Pixels();
  }
};

TEST_F(OneRebuild, OnlyTheLastRebuildDrawsAndEachSetsItsMessagesWhereItIsAsked) {
  TForm1& w = Main();
  // A group whose file does not exist makes every rebuild leave a message, so the status shows
  // when a rebuild was asked for even if it draws nothing.
  w.GroupList.Assign({"/nowhere/none.txt| X=0| Y=0| Z=0| A=0| B=0| G=0"});
  // Counts from here, since the set-up has already drawn several times.
  const std::uint64_t before = w.ImageDrawings();
  w.RebuildOnce([&] {
    w.RebuildObject();
    w.SetStatusText("after the first");
    ApplyPoint("NewPoint(0,0,90,clblue)");
    EXPECT_EQ(Status(), "Процедура принята");
    w.RebuildObject();
    // Nested: drawn with the outer one.
    w.RebuildOnce([&] { w.RebuildObject(); });
  });
  // Several rebuilds were asked for, one of them nested, and the picture was drawn once.
  EXPECT_EQ(w.ImageDrawings(), before + 1);
  EXPECT_EQ(Status(), kSubProjectMissing);
  const std::vector<std::uint32_t> drawn = Pixels();
  // The one drawing has to equal a plain rebuild of the final state. The blue point was added
  // after the first request, so drawing at that request would have missed it.
  EXPECT_EQ(drawn, Rebuilt());
  EXPECT_EQ(Pixel(229, 229 - 90), ColorByName("clblue"));

  // Its message stays where it came: before what follows it.
  w.RebuildOnce([&] {
    w.RebuildObject();
    w.SetStatusText("after");
  });
  EXPECT_EQ(Status(), "after");
  // A view setting that fails its check draws nothing, as the rebuild would.
  w.Edit5.SetText("x");
  // Stamped after the text is set, so the check below judges the rebuild alone.
  StampImage();
  w.RebuildOnce([&] { w.RebuildObject(); });
  EXPECT_EQ(Status(), "Ошибка22: создание объекта прервано: неверная запись угла поворота по оси X");
  EXPECT_FALSE(ImageRebuilt());
}

// A stored number that is no whole number ends the action where the first rebuild
// meets it, with the picture it drew up to there, and the box comes once.
TEST_F(OneRebuild, AStoredBadNumberEndsTheActionAtTheFirstRebuildWithOneBox) {
  TForm1& w = Main();
  Click(w.BitBtn1);  // no axis lines
  w.LineList.Append("1| P1=0| P2=zwei| COL=clred");
  w.LineUsed.Set(1, true);
  StampImage();
  std::vector<std::uint32_t> drawnByOne;
  // The reference run with a plain rebuild. The failure ends the action inside Dispatch and turns
  // up as a message box, so the test goes on and can keep the half-drawn picture.
  tk::Dispatch([&] { w.RebuildObject(); });
  drawnByOne = Pixels();
  // Removes the box of the reference run, so the count below belongs to the second run. The new
  // stamp gives both runs the same picture to start from.
  host.ClearMessages();
  StampImage();
  bool after = false;
  tk::Dispatch([&] {
    w.RebuildOnce([&] {
      w.RebuildObject();
      after = true;
      w.RebuildObject();
    });
  });
  // The action ends inside the first rebuild, although its drawing would normally be left to the
  // last one, so nothing after it may run.
  EXPECT_FALSE(after);
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0].text, "'zwei' is not a valid integer value.");
  EXPECT_EQ(Pixels(), drawnByOne);
  // The segment before the bad one is drawn; the ring of point 0, which comes after, is not.
  EXPECT_EQ(Pixel(240, 229), ColorByName("cllime"));
  EXPECT_EQ(Pixel(224, 229), tk::clBlack);
}

}  // namespace
