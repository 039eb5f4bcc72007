// The Qt backend on small windows of its own: widgets made and kept in step with
// the controls, and the user's actions on real widgets reaching the layer.
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>
#include <cctype>
#include <vector>

#include "base/ConvertError.h"
#include "tests/qt/QtTestSupport.h"
#include "toolkit/Controls.h"
#include "toolkit/Dialogs.h"

namespace {

// A window with one control of each kind the tests press, and a menu.
class TestForm : public tk::Form {
 public:
  // The tests repeat these places and sizes as plain numbers, such as QRect(8, 40, 100, 25) for
  // Button1 and 40, 50, 400, 300 for the window, so a change here has to be made in them as well.
  TestForm() : tk::Form("TestForm") {
    SetCaption("Проба");
    SetBounds(40, 50, 400, 300);
    SetBorderIcons({.systemMenu = true, .minimize = true, .maximize = false});
    Edit1.SetBounds(8, 8, 120, 21);
    Button1.SetBounds(8, 40, 100, 25);
    // The single ampersand is deliberate: Qt reads one in a button's text as the mark of an access
    // key, so the backend has to double it for the widget while the layer's caption keeps one.
    Button1.SetCaption("Нажать & держать");
    CheckBox1.SetBounds(8, 70, 100, 17);
    CheckBox1.SetCaption("Флажок");
    // A width and height of 0 leave the label without a size of its own, which is the case where
    // the backend has to measure the text.
    Label1.SetBounds(8, 100, 0, 0);
    Label1.SetCaption("Надпись");
    ListBox1.SetBounds(150, 8, 200, 150);
    Image1.SetBounds(150, 170, 40, 40);
    // The bitmap is as large as the control, so a pixel of the picture and the widget's pixel at
    // the same place match until a test turns stretching on.
    Image1.Picture().SetSize(40, 40);
    Bar1.SetBounds(8, 130, 100, 16);
    // This is worked out before the window has widgets and before SetMenu is called, yet the bar
    // is expected at the bottom of the finished client area, below the menu bar.
    StatusBar1.SetBounds(0, ClientHeight() - 19, ClientWidth(), 19);

    // Add returns a reference to the new item and its address is kept here. The tests use these
    // pointers after further items have been added, so an item must stay at its address while the
    // menu grows.
    N1 = &Menu1.Add("N1", "Файл");
    N2 = &N1->Add("N2", "Создать", "Ctrl+N");
    N3 = &N1->Add("N3", tk::MenuItem::kSeparator);
    N4 = &N1->Add("N4", "Выход", "Alt+F4");
    N5 = &Menu1.Add("N5", "Компонент");
    // N5, N6 and N7 make a menu three levels deep, and N8 has no items under it, so it stands in
    // the bar as a command without a menu.
    N6 = &N5->Add("N6", "Создать");
    N7 = &N6->Add("N7", "Точку");
    N8 = &Menu1.Add("N8", "Демонстрация");
    SetMenu(&Menu1);
  }

  // The name given to each control becomes the object name of its widget. Widget<> and findChild
  // look widgets up by it, so it must match the strings in the tests.
  tk::Edit Edit1{this, "Edit1"};
  tk::Button Button1{this, "Button1"};
  tk::CheckBox CheckBox1{this, "CheckBox1"};
  tk::Label Label1{this, "Label1"};
  tk::ListBox ListBox1{this, "ListBox1"};
  tk::Image Image1{this, "Image1"};
  tk::ProgressBar Bar1{this, "Bar1"};
  tk::StatusBar StatusBar1{this, "StatusBar1"};
  tk::MainMenu Menu1{"MainMenu1"};
  // These point at items inside Menu1 and have no value until the constructor's body has added
  // them.
  tk::MenuItem *N1, *N2, *N3, *N4, *N5, *N6, *N7, *N8;
};

// A dialog with an OK button that closes it with its modal result.
class TestDialog : public tk::Form {
 public:
  TestDialog() : tk::Form("TestDialog") {
    SetBounds(100, 100, 200, 100);
    // With this position the 100, 100 given above does not hold when the dialog is shown: at 200 x
    // 100 on a 1024 x 768 screen it stands at 412, 334.
    SetPosition(tk::FormPosition::ScreenCenter);
    OkButton.SetBounds(50, 40, 100, 25);
    OkButton.SetCaption("OK");
    // The button needs no OnClick: its modal result alone ends ShowModal, which then returns mrOk.
    OkButton.SetModalResult(tk::mrOk);
  }
  tk::Button OkButton{this, "OkButton"};
};

// The form is a member of this fixture and the host comes from the base, so after each test the
// form is destroyed first and the host has to cope with that.
class QtHostTest : public QtHostFixture {
 protected:
  // FormCreated comes first, since it makes the widgets that ShowMain then shows and that Edit()
  // and List() look up.
  void SetUp() override {
    host.FormCreated(form);
    ShowMain(form);
  }
  // The widget is looked up by name at each call, so no test keeps a pointer from one form to
  // another.
  QLineEdit* Edit() { return Widget<QLineEdit>(form, "Edit1"); }
  QListView* List() { return Widget<QListView>(form, "ListBox1"); }

  TestForm form;
};

TEST_F(QtHostTest, WidgetsCarryTheControlsNamesPlacesAndTexts) {
  QWidget* window = host.Window(form);
  EXPECT_EQ(window->windowTitle(), QString("Проба"));
  EXPECT_EQ(window->objectName(), QString("TestForm"));

  QPushButton* button = Widget<QPushButton>(form, "Button1");
  EXPECT_EQ(button->geometry(), QRect(8, 40, 100, 25));
  EXPECT_EQ(button->text(), QString("Нажать && держать")) << "an ampersand is shown, not a mnemonic";
  EXPECT_EQ(button->accessibleName(), QString("Button1"));
  // The description is plain text that Qt does not search for access keys, so the ampersand stays
  // single here, unlike in the button's text.
  EXPECT_EQ(button->accessibleDescription(), QString("Нажать & держать"));
  EXPECT_EQ(Edit()->geometry(), QRect(8, 8, 120, 21));

  // A label the window did not size takes the size of its text.
  QLabel* label = Widget<QLabel>(form, "Label1");
  EXPECT_EQ(label->pos(), QPoint(8, 100));
  // The width of a text depends on the font, so the label is compared with Qt's own size hint and
  // not with a fixed number.
  EXPECT_EQ(label->size(), label->sizeHint());
  // ... also when the program gives it a longer text later.
  const int shortWidth = label->width();
  form.Label1.SetCaption("Надпись намного длиннее");
  EXPECT_EQ(label->size(), label->sizeHint());
  EXPECT_GT(label->width(), shortWidth);

  // The program's changes show at once.
  form.Button1.SetEnabled(false);
  form.Edit1.SetText("10");
  form.CheckBox1.SetChecked(true);
  form.Bar1.SetRange(0, 50);
  form.Bar1.SetPosition(20);
  form.StatusBar1.SetSimpleText("Процедура принята");
  form.Label1.SetVisible(false);
  // No events are processed between the changes above and these checks, so a backend that left its
  // updates to the event loop would fail here.
  EXPECT_FALSE(button->isEnabled());
  EXPECT_EQ(Edit()->text(), QString("10"));
  EXPECT_TRUE(Widget<QCheckBox>(form, "CheckBox1")->isChecked());
  EXPECT_EQ(Widget<QProgressBar>(form, "Bar1")->value(), 20);
  EXPECT_EQ(Widget<QProgressBar>(form, "Bar1")->maximum(), 50);
  EXPECT_EQ(Widget<QLabel>(form, "StatusBar1")->text(), QString("Процедура принята"));
  EXPECT_EQ(Widget<QLabel>(form, "StatusBar1")->accessibleDescription(), QString("Процедура принята"));
  EXPECT_FALSE(label->isVisible());
}

// The window's place and size are its outer ones: the frame (the offscreen platform
// draws one too) and the menu bar take their parts of them, the client area the rest.
TEST_F(QtHostTest, WindowHasItsOuterPlaceAndSizeAndFixedBorder) {
  QWidget* window = host.Window(form);
  QMenuBar* bar = window->findChild<QMenuBar*>("MainMenu1");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->height(), tk::MainMenu::kBarHeight);
  EXPECT_EQ(window->frameGeometry(), QRect(40, 50, 400, 300));
  QWidget* client = window->findChild<QWidget*>("ClientArea");
  // The place is counted from inside the frame, so the client area starts at y = the bar's height
  // and loses that height from the window's inner height.
  EXPECT_EQ(client->geometry(), QRect(0, bar->height(), window->width(), window->height() - bar->height()));
  EXPECT_EQ(form.ClientWidth(), client->width());
  EXPECT_EQ(form.ClientHeight(), client->height());
  // Qt lets a window be resized between its minimum and maximum size, so equal ones fix it.
  EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "not resizable";
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
  // The status bar lies along the bottom of the client area.
  EXPECT_EQ(Widget<QLabel>(form, "StatusBar1")->geometry(), QRect(0, client->height() - 19, client->width(), 19));

  // Because the size is fixed by equal limits, the backend has to move the limits along with the
  // size; with the old ones Qt would hold the window at 400 x 300.
  form.SetBounds(10, 20, 500, 350);
  EXPECT_EQ(window->frameGeometry(), QRect(10, 20, 500, 350));
}

TEST_F(QtHostTest, ScreenIsThePrimaryScreen) {
  // Other tests count on this size, for example for the place of a centred dialog: (1024 - 200) /
  // 2 = 412 and (768 - 100) / 2 = 334.
  EXPECT_EQ(host.ScreenWidth(), 1024);
  EXPECT_EQ(host.ScreenHeight(), 768);
}

TEST_F(QtHostTest, TypingChangesTheEditTextOneCharacterAtATime) {
  std::vector<std::string> seen;
  // The handler reads the text through the layer, so each entry shows that the control already had
  // its new text when OnChange ran. Ten typed characters give ten entries, and the Backspace gives
  // the eleventh.
  form.Edit1.OnChange = [&] { seen.push_back(form.Edit1.Text()); };
  Focus(Edit());
  QTest::keyClicks(Edit(), "NewPoint(1");
  EXPECT_EQ(form.Edit1.Text(), "NewPoint(1");
  ASSERT_EQ(seen.size(), 10u);
  EXPECT_EQ(seen[0], "N");
  EXPECT_EQ(seen[9], "NewPoint(1");
  QTest::keyClick(Edit(), Qt::Key_Backspace);
  EXPECT_EQ(form.Edit1.Text(), "NewPoint(");
  EXPECT_EQ(seen.size(), 11u);
}

TEST_F(QtHostTest, ProgramChangingTheTextWhileTypingKeepsTheCursor) {
  form.Edit1.SetText("hello");
  // The handler writes to the edit that is just reporting a change. The x typed at position 2
  // makes "hexllo", which the handler turns into "HEXLLO" before the key press is over.
  form.Edit1.OnChange = [&] {
    std::string upper = form.Edit1.Text();
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char may hold.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    form.Edit1.SetText(upper);
  };
  Focus(Edit());
  Edit()->setCursorPosition(2);
  QTest::keyClick(Edit(), Qt::Key_X);
  EXPECT_EQ(form.Edit1.Text(), "HEXLLO");
  EXPECT_EQ(Edit()->text(), QString("HEXLLO"));
  // QLineEdit puts the cursor at the end when its text is set, here at 6. The backend has to bring
  // it back to 3, just behind the typed letter, or the next key would land in the wrong place.
  EXPECT_EQ(Edit()->cursorPosition(), 3);
}

TEST_F(QtHostTest, DisabledAndReadOnlyEditsTakeNoTyping) {
  int changes = 0;
  form.Edit1.OnChange = [&] { ++changes; };
  form.Edit1.SetReadOnly(true);
  Focus(Edit());
  QTest::keyClicks(Edit(), "ab");
  // Read-only is taken back before the edit is disabled, so the second typing is held off by the
  // disabled state alone and each state is tested by itself.
  form.Edit1.SetReadOnly(false);
  form.Edit1.SetEnabled(false);
  QTest::keyClicks(Edit(), "ab");
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(form.Edit1.Text(), "");
}

TEST_F(QtHostTest, ClickIntoAnEditRunsItsClickHandler) {
  int clicks = 0;
  form.Edit1.OnClick = [&] { ++clicks; };
  QTest::mouseClick(Edit(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(Edit()->hasFocus());
}

TEST_F(QtHostTest, ButtonPressRunsItsHandlerWhileEnabled) {
  int clicks = 0;
  form.Button1.OnClick = [&] { ++clicks; };
  QTest::mouseClick(Widget<QPushButton>(form, "Button1"), Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
  // Enter and Space press the focused button.
  Focus(Widget<QPushButton>(form, "Button1"));
  // Return and Space add one press each to the mouse click, which makes 3; the click on the
  // disabled button below must leave the count there.
  QTest::keyClick(Widget<QPushButton>(form, "Button1"), Qt::Key_Return);
  QTest::keyClick(Widget<QPushButton>(form, "Button1"), Qt::Key_Space);
  EXPECT_EQ(clicks, 3);
  form.Button1.SetEnabled(false);
  QTest::mouseClick(Widget<QPushButton>(form, "Button1"), Qt::LeftButton);
  EXPECT_EQ(clicks, 3);
}

TEST_F(QtHostTest, CheckBoxClickSetsTheStateAndRunsItsHandler) {
  std::vector<bool> seen;
  form.CheckBox1.OnClick = [&] { seen.push_back(form.CheckBox1.Checked()); };
  QCheckBox* box = Widget<QCheckBox>(form, "CheckBox1");
  // A Qt check box takes clicks on its mark and text, and the middle of a control 100 wide may lie
  // past them. The point 5, 8 is on the mark.
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 8));
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 8));
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  // A handler that puts the box back wins over the click.
  form.CheckBox1.OnClick = [&] { form.CheckBox1.SetChecked(false); };
  // Two clicks have left the box clear, so this one would set it. The handler clears it again
  // while the click is still being handled, and both the layer and the widget must end up clear.
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 8));
  EXPECT_FALSE(form.CheckBox1.Checked());
  EXPECT_FALSE(box->isChecked());
}

class QtListTest : public QtHostTest {
 protected:
  // The base SetUp runs first so that the view is already there and hears each of the 20001
  // appends, instead of meeting a finished list.
  void SetUp() override {
    QtHostTest::SetUp();
    // As many items as the model holds at most, one signal an item.
    for (int i = 0; i <= 20000; ++i) form.ListBox1.Items().Append(std::to_string(i) + "| X=0| Y=0| Z=0| COL=clred");
    // The view puts off its layout to the event loop; without this, Press could work with rows
    // that have not been laid out yet.
    QApplication::processEvents();
  }
  // Presses the middle of an item. The row must exist, and it is scrolled into view first, since a
  // click outside the visible part would not land on it. visualRect counts from the viewport, so
  // the click goes to the viewport and not to the list.
  void Press(int row, Qt::MouseButton button = Qt::LeftButton) {
    QListView* list = List();
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), button, {}, list->visualRect(index).center());
  }
};

TEST_F(QtListTest, ViewShowsTheItemListItself) {
  QListView* list = List();
  ASSERT_EQ(list->model()->rowCount(), 20001);
  EXPECT_EQ(list->model()->index(20000, 0).data().toString(), QString("20000| X=0| Y=0| Z=0| COL=clred"));
  // With equal row heights Qt measures one item and takes its size for the others, which matters
  // with 20001 rows.
  EXPECT_TRUE(list->uniformItemSizes());
  // Setting an item to an empty text keeps its row: the list gets no shorter, and the items after
  // it keep their numbers.
  form.ListBox1.Items().Set(5, "");
  EXPECT_EQ(list->model()->index(5, 0).data().toString(), QString(""));
  form.ListBox1.Items().Clear();
  EXPECT_EQ(list->model()->rowCount(), 0);
  form.ListBox1.Items().Assign({"a", "b"});
  EXPECT_EQ(list->model()->rowCount(), 2);

  // A list box bound to another list shows that one.
  ItemList other;
  other.Append("x");
  form.ListBox1.BindItems(other);
  EXPECT_EQ(list->model()->rowCount(), 1);
  // The append goes to the list itself and not through the list box, so the view must be listening
  // to the bound list and not showing a copy.
  other.Append("y");
  EXPECT_EQ(list->model()->rowCount(), 2);
  form.ListBox1.BindItems(form.ListBox1.Items());
}

// An item wider than the list is not cut short: the list scrolls sideways, and the
// item shows its whole text in a tool tip; one that fits shows none.
TEST_F(QtListTest, WideItemsScrollSidewaysAndShowTheirTextInAToolTip) {
  const std::string wide = "C:\\Save\\Очень длинное имя подпроекта, которое не помещается.txt| X=100| Y=0| Z=-20| A=0| B=0| G=90";
  form.ListBox1.Items().Assign({"short", wide});
  QListView* list = List();
  QApplication::processEvents();
  EXPECT_EQ(list->textElideMode(), Qt::ElideNone);
  EXPECT_TRUE(list->horizontalScrollBar()->isVisible());
  EXPECT_GT(list->horizontalScrollBar()->maximum(), 0);
  // The help event is built and sent by hand, so the test does not depend on the pointer resting
  // for Qt's delay. The visibility is asked first, and no visible tip gives an empty string.
  auto toolTipAt = [&](int row) {
    const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
    QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  };
  // The item that fits is asked first. Qt takes a tip down with a delay, so one left over from the
  // wide item could still be visible and spoil this check.
  EXPECT_EQ(toolTipAt(0), QString());
  EXPECT_EQ(toolTipAt(1), QString::fromStdString(wide));
  // Items that come later widen the rows too.
  form.ListBox1.Items().Assign({"short"});
  QApplication::processEvents();
  EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
  // The list has just been laid out for a narrow item, so the view has to find its greatest width
  // again when this one arrives.
  form.ListBox1.Items().Append(wide);
  QApplication::processEvents();
  EXPECT_TRUE(list->horizontalScrollBar()->isVisible());
  // A list without the scroll bar (a sliding colour list) shows none.
  form.ListBox1.SetHorizontalScrollBar(false);
  QApplication::processEvents();
  EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
  // The tool tip belongs to the whole application and not to this form, so it is taken down before
  // the next test.
  QToolTip::hideText();
}

TEST_F(QtListTest, LeftPressSelectsTheItemBeforeTheHandlersRun) {
  std::vector<std::pair<tk::MouseButton, int>> downs;
  int clicks = 0;
  // Each entry pairs the button with the selection at that moment, which shows that the item was
  // selected before the handler ran. There are three presses but two clicks, because the right
  // button makes no click.
  form.ListBox1.OnMouseDown = [&](tk::MouseButton button) { downs.push_back({button, form.ListBox1.ItemIndex()}); };
  form.ListBox1.OnClick = [&] { ++clicks; };
  Press(7);
  Press(19998);
  Press(3, Qt::RightButton);
  ASSERT_EQ(downs.size(), 3u);
  EXPECT_EQ(downs[0], std::make_pair(tk::MouseButton::Left, 7));
  EXPECT_EQ(downs[1], std::make_pair(tk::MouseButton::Left, 19998));
  EXPECT_EQ(downs[2], std::make_pair(tk::MouseButton::Right, 19998)) << "a right press leaves the selection";
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(List()->currentIndex().row(), 19998);
  EXPECT_TRUE(List()->hasFocus());
}

TEST_F(QtListTest, PressBelowTheLastItemIsNoClick) {
  form.ListBox1.Items().Assign({"a", "b"});
  form.ListBox1.SetItemIndex(1);
  int downs = 0;
  int clicks = 0;
  form.ListBox1.OnMouseDown = [&](tk::MouseButton) { ++downs; };
  form.ListBox1.OnClick = [&] { ++clicks; };
  // Two items fill the top of the 150 pixel high list, so a point 5 pixels above its lower edge
  // lies on no item. The press is still told, but there is no click and item 1 stays selected.
  QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, QPoint(10, List()->viewport()->height() - 5));
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(form.ListBox1.ItemIndex(), 1);
  Press(0);
  EXPECT_EQ(clicks, 1);
}

TEST_F(QtListTest, ListStandsAtExactlyItsSizeAlsoZeroWide) {
  // A sliding list: 0 wide while shut, then 2 pixels wider at a time.
  form.ListBox1.SetWidth(0);
  // The widget has to take each width exactly as given; a least width of its own would leave a
  // strip of a shut list in the window.
  EXPECT_EQ(List()->width(), 0);
  EXPECT_EQ(List()->height(), 150);
  form.ListBox1.SetWidth(2);
  EXPECT_EQ(List()->width(), 2);
  form.ListBox1.SetWidth(120);
  EXPECT_EQ(List()->geometry(), QRect(150, 8, 120, 150));
}

TEST_F(QtListTest, HandlerThatMovesTheSelectionIsNotOverruled) {
  // The press has already selected row 9 when the handler chooses 2. Neither the rest of the press
  // nor the release may put 9 back, in the layer or in the view.
  form.ListBox1.OnMouseDown = [&](tk::MouseButton) { form.ListBox1.SetItemIndex(2); };
  Press(9);
  EXPECT_EQ(form.ListBox1.ItemIndex(), 2);
  EXPECT_EQ(List()->selectionModel()->selectedIndexes().first().row(), 2);
}

TEST_F(QtListTest, KeysMoveTheSelectionFromNoneToTheFirstItemAndClickOncePerMove) {
  std::vector<int> clicks;  // the selection each click saw
  int downs = 0;
  form.ListBox1.OnClick = [&] { clicks.push_back(form.ListBox1.ItemIndex()); };
  form.ListBox1.OnMouseDown = [&](tk::MouseButton) { ++downs; };
  Focus(List());
  // With nothing selected the first Down goes to row 0 and not to row 1. The moves then run 0, 1,
  // 2 and back to 1, with one click for each.
  QTest::keyClick(List(), Qt::Key_Down);
  EXPECT_EQ(form.ListBox1.ItemIndex(), 0);
  QTest::keyClick(List(), Qt::Key_Down);
  QTest::keyClick(List(), Qt::Key_Down);
  EXPECT_EQ(form.ListBox1.ItemIndex(), 2);
  QTest::keyClick(List(), Qt::Key_Up);
  EXPECT_EQ(form.ListBox1.ItemIndex(), 1);
  EXPECT_EQ(clicks, (std::vector<int>{0, 1, 2, 1}));

  clicks.clear();
  QTest::keyClick(List(), Qt::Key_End);
  EXPECT_EQ(form.ListBox1.ItemIndex(), 20000);
  QTest::keyClick(List(), Qt::Key_PageUp);
  // How far Page Up goes depends on the list's height and the font, so the row is read and not
  // written as a number.
  const int pageUp = form.ListBox1.ItemIndex();
  EXPECT_LT(pageUp, 20000);
  QTest::keyClick(List(), Qt::Key_Home);
  EXPECT_EQ(clicks, (std::vector<int>{20000, pageUp, 0}));

  // Keys that leave the selection where it is run nothing.
  clicks.clear();
  QTest::keyClick(List(), Qt::Key_Up);
  QTest::keyClick(List(), Qt::Key_Home);
  QTest::keyClick(List(), Qt::Key_Left);
  // In a Qt view Ctrl+Space switches the selection of the current item, so without care by the
  // backend it would leave nothing selected.
  QTest::keyClick(List(), Qt::Key_Space, Qt::ControlModifier);
  EXPECT_EQ(form.ListBox1.ItemIndex(), 0) << "the keyboard does not clear the selection";
  EXPECT_TRUE(List()->selectionModel()->isSelected(List()->model()->index(0, 0)));
  form.ListBox1.SetItemIndex(5);
  EXPECT_TRUE(clicks.empty()) << "the program's selection is no click";
  EXPECT_EQ(downs, 0) << "the keyboard presses no mouse button";
}

TEST_F(QtListTest, ProgramSelectionShowsInTheView) {
  form.ListBox1.SetItemIndex(20000);
  EXPECT_EQ(List()->currentIndex().row(), 20000);
  // Row 20000 is far below the visible part, so selecting it from the program must also scroll to
  // it.
  EXPECT_TRUE(List()->viewport()->rect().intersects(List()->visualRect(List()->currentIndex())));
  form.ListBox1.SetItemIndex(-1);
  EXPECT_FALSE(List()->selectionModel()->hasSelection());
}

TEST_F(QtListTest, EmptyingOrReplacingTheListClearsTheSelection) {
  // Both changes leave five items, so the old selection 3 would still be a valid row. It has to be
  // cleared because the list was renewed, and a mere check of the range would not do that.
  const std::vector<std::pair<const char*, std::function<void(ItemList&)>>> changes = {
      {"emptied and filled again",
       [](ItemList& items) {
         items.Clear();
         for (const char* text : {"a", "b", "c", "d", "e"}) items.Append(text);
       }},
      {"replaced", [](ItemList& items) { items.Assign({"a", "b", "c", "d", "e"}); }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    form.ListBox1.Items().Assign({"0", "1", "2", "3", "4", "5", "6"});
    Press(3);
    ASSERT_EQ(form.ListBox1.ItemIndex(), 3);
    change(form.ListBox1.Items());
    QApplication::processEvents();
    EXPECT_EQ(form.ListBox1.ItemIndex(), -1);
    EXPECT_FALSE(List()->selectionModel()->hasSelection());
    // Qt keeps the current item apart from the selection. If row 3 stayed current, the Down key
    // below would go on to row 4 instead of starting at row 0.
    EXPECT_FALSE(List()->currentIndex().isValid());
    // The keyboard starts again from the first item.
    Focus(List());
    QTest::keyClick(List(), Qt::Key_Down);
    EXPECT_EQ(form.ListBox1.ItemIndex(), 0);
  }
}

TEST_F(QtListTest, DisabledListTakesNoPress) {
  int downs = 0;
  form.ListBox1.OnMouseDown = [&](tk::MouseButton) { ++downs; };
  form.ListBox1.SetEnabled(false);
  Press(4);
  EXPECT_EQ(downs, 0);
  EXPECT_EQ(form.ListBox1.ItemIndex(), -1);
}

TEST_F(QtHostTest, KeyPreviewSeesEachKeyOnceBeforeTheFocusedControl) {
  std::vector<int> keys;
  form.SetKeyPreview(true);
  form.OnKeyDown = [&](int key) { keys.push_back(key); };
  Focus(Edit());
  // Enter is ignored by the edit and travels on to the window: still one key.
  Key(form, Qt::Key_Return);
  Key(form, Qt::Key_A);
  Key(form, Qt::Key_Down);
  Key(form, Qt::Key_Escape);
  // The handler gets the code of the key and not the typed character: the A key arrives as 'A'
  // although the edit receives a small "a".
  EXPECT_EQ(keys, (std::vector<int>{tk::VK_RETURN, 'A', tk::VK_DOWN, tk::VK_ESCAPE}));
  EXPECT_EQ(form.Edit1.Text(), "a") << "the edit gets the key as well";

  form.SetKeyPreview(false);
  Key(form, Qt::Key_B);
  EXPECT_EQ(keys.size(), 4u);
  EXPECT_EQ(form.Edit1.Text(), "ab");
}

TEST_F(QtHostTest, KeyPreviewHandlerThatTakesTheFocusAwaySeesTheKeyOnce) {
  // A message box in the handler moves the focus while the key is on its way.
  std::vector<int> keys;
  form.SetKeyPreview(true);
  form.OnKeyDown = [&](int key) {
    keys.push_back(key);
    // ShowMessage does not return until its box is closed, so the action that accepts the box has
    // to be set up before the call.
    OnModal<QMessageBox>([](QMessageBox* box) { box->accept(); });
    tk::ShowMessage("Проба");
  };
  Focus(Edit());
  Key(form, Qt::Key_Up);
  EXPECT_EQ(keys, (std::vector<int>{tk::VK_UP}));
}

TEST_F(QtHostTest, KeyPreviewWithoutAFocusedControlGoesToTheWindow) {
  std::vector<int> keys;
  form.SetKeyPreview(true);
  form.OnKeyDown = [&](int key) { keys.push_back(key); };
  // With every control hidden none can hold the keyboard, so the key has no control to pass
  // through on its way to the window.
  for (tk::Control* control : form.Controls()) control->SetVisible(false);
  QApplication::processEvents();
  Key(form, Qt::Key_Q);
  // The same key is pressed twice on purpose: the rule that a key is told once must not swallow a
  // second press that looks just like the first.
  Key(form, Qt::Key_Q);
  EXPECT_EQ(keys, (std::vector<int>{'Q', 'Q'}));
}

TEST_F(QtHostTest, MenuBarFollowsTheMainMenu) {
  QMenuBar* bar = host.Window(form)->findChild<QMenuBar*>("MainMenu1");
  const QList<QAction*> top = bar->actions();
  ASSERT_EQ(top.size(), 3);
  EXPECT_EQ(top[0]->text(), QString("Файл"));
  ASSERT_NE(top[0]->menu(), nullptr);
  const QList<QAction*> file = top[0]->menu()->actions();
  ASSERT_EQ(file.size(), 3);
  EXPECT_EQ(file[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
  EXPECT_TRUE(file[1]->isSeparator());
  EXPECT_EQ(file[2]->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));
  // This walks from the second title to its first item and on to that item's first item, that is
  // N5, N6 and N7.
  EXPECT_EQ(top[1]->menu()->actions()[0]->menu()->actions()[0]->text(), QString("Точку"));
  EXPECT_EQ(top[2]->menu(), nullptr) << "a top-level command";

  form.N2->SetEnabled(false);
  form.N7->SetCaption("Отрезок");
  EXPECT_FALSE(file[0]->isEnabled());
  // The action carries the name of its menu item, so findChild reaches it at any depth below the
  // window.
  EXPECT_EQ(host.Window(form)->findChild<QAction*>("N7")->text(), QString("Отрезок"));
}

TEST_F(QtHostTest, ShortCutAndMenuChoiceRunTheEnabledItem) {
  int news = 0, demos = 0;
  form.N2->OnClick = [&] { ++news; };
  form.N8->OnClick = [&] { ++demos; };
  Focus(Edit());
  Key(form, Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(news, 1);
  EXPECT_EQ(form.Edit1.Text(), "") << "the short-cut types nothing";
  form.N2->SetEnabled(false);
  // The count stays at 1 from the first press: the key still belongs to the item, but a disabled
  // item does not run.
  Key(form, Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(news, 1);
  // The action is triggered directly; N8 opens no menu, so choosing it in the bar has to run its
  // handler.
  host.Window(form)->findChild<QAction*>("N8")->trigger();
  EXPECT_EQ(demos, 1);
}

// A window whose menu has the short-cuts of the program's File menu.
class ShortCutForm : public tk::Form {
 public:
  ShortCutForm() : tk::Form("ShortCutForm") {
    SetBounds(40, 50, 400, 300);
    Edit1.SetBounds(8, 8, 120, 21);
    Button1.SetBounds(8, 40, 100, 25);
    Button1.SetCaption("Кнопка");
    CheckBox1.SetBounds(8, 70, 100, 17);
    CheckBox1.SetCaption("Флажок");
    ListBox1.SetBounds(150, 8, 200, 150);
    ListBox1.Items().Assign({"0| X=0| Y=0| Z=0| COL=clred", "1| X=0| Y=0| Z=0| COL=clred"});
    tk::MenuItem& file = Menu1.Add("N1", "Файл");
    for (const char* shortCut : {"Ctrl+N", "Ctrl+O", "Ctrl+S", "Ctrl+E", "Alt+F4"}) {
      tk::MenuItem& item = file.Add(std::string("Item") + shortCut, shortCut, shortCut);
      // The lambda copies the pointer and not the text. That holds because the short-cuts are
      // string literals, which live as long as the program.
      item.OnClick = [this, shortCut] { chosen.push_back(shortCut); };
    }
    SetMenu(&Menu1);
  }

  tk::Edit Edit1{this, "Edit1"};
  tk::Button Button1{this, "Button1"};
  tk::CheckBox CheckBox1{this, "CheckBox1"};
  tk::ListBox ListBox1{this, "ListBox1"};
  tk::MainMenu Menu1{"MainMenu1"};
  std::vector<std::string> chosen;
};

// A control that claims every key with a modifier for itself, as Qt's line edit
// does with Ctrl+E (end of line) and others under the X11 key scheme. The
// offscreen platform uses another scheme, so the tests give the claim.
class ClaimsKeys : public QObject {
 protected:
  // Before Qt tries its short-cuts, it sends ShortcutOverride to the focused widget, and accepting
  // that event makes the key an ordinary key press for the widget. Returning true also keeps the
  // event from the widget itself. Keys without Ctrl or Alt pass through untouched.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride) return false;
    if (!(static_cast<QKeyEvent*>(event)->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return false;
    event->accept();
    return true;
  }
};

class QtShortCutTest : public QtHostFixture {
 protected:
  void SetUp() override {
    host.FormCreated(form);
    ShowMain(form);
  }
  ShortCutForm form;
  // Declared after the form, so it is destroyed before the widgets it filters; Qt drops an event
  // filter that no longer exists.
  ClaimsKeys claimsKeys;
};

TEST_F(QtShortCutTest, MenuShortCutsWorkWhicheverControlHasTheFocus) {
  const std::vector<std::pair<Qt::Key, Qt::KeyboardModifier>> keys = {
      {Qt::Key_N, Qt::ControlModifier}, {Qt::Key_O, Qt::ControlModifier}, {Qt::Key_S, Qt::ControlModifier},
      {Qt::Key_E, Qt::ControlModifier}, {Qt::Key_F4, Qt::AltModifier}};
  const std::vector<std::string> all = {"Ctrl+N", "Ctrl+O", "Ctrl+S", "Ctrl+E", "Alt+F4"};
  form.Edit1.SetText("abc");
  for (const char* control : {"Edit1", "Button1", "CheckBox1", "ListBox1"}) {
    SCOPED_TRACE(control);
    // The filter is put on the control under test, so the menu has to win its keys even from a
    // control that claims them.
    Widget<QWidget>(form, control)->installEventFilter(&claimsKeys);
    Focus(Widget<QWidget>(form, control));
    ASSERT_TRUE(Widget<QWidget>(form, control)->hasFocus());
    // The list is emptied for each control, so every pass has to bring all five short-cuts anew
    // and in order.
    form.chosen.clear();
    for (const auto& [key, modifier] : keys) Key(form, key, modifier);
    EXPECT_EQ(form.chosen, all);
  }
  EXPECT_EQ(form.Edit1.Text(), "abc") << "the short-cuts type nothing";
  EXPECT_FALSE(form.CheckBox1.Checked());
  EXPECT_EQ(form.ListBox1.ItemIndex(), -1);
}

// A window whose one menu item, disabled, has the edits' undo key.
class DisabledUndoForm : public tk::Form {
 public:
  // The flag decides what happens to Ctrl+Z while the item is disabled. The handler counts its
  // runs, which must stay at 0 in both cases.
  explicit DisabledUndoForm(bool keepsKeys) : tk::Form("DisabledUndoForm") {
    SetBounds(40, 50, 400, 300);
    Edit1.SetBounds(8, 8, 120, 21);
    tk::MenuItem& undo = Menu1.Add("N1", "Правка").Add("N2", "Отменить", "Ctrl+Z");
    undo.OnClick = [this] { ++undone; };
    undo.SetEnabled(false);
    undo.SetKeepsKeysWhenDisabled(keepsKeys);
    SetMenu(&Menu1);
  }

  tk::Edit Edit1{this, "Edit1"};
  tk::MainMenu Menu1{"MainMenu1"};
  int undone = 0;
};

// A disabled item's key goes on to the control, unless the item keeps its keys.
TEST_F(QtHostFixture, ADisabledItemsKeyReachesTheControlUnlessTheItemKeepsIt) {
  for (const bool keepsKeys : {false, true}) {
    SCOPED_TRACE(keepsKeys ? "keeps its keys" : "lets its keys through");
    DisabledUndoForm form(keepsKeys);
    host.FormCreated(form);
    ShowMain(form);
    QLineEdit* edit = Widget<QLineEdit>(form, "Edit1");
    // Setting the text clears the line edit's undo history, so an undo after typing x leads back
    // to "abc" and not to an empty edit.
    form.Edit1.SetText("abc");
    Focus(edit);
    edit->setCursorPosition(3);
    Key(form, Qt::Key_X);
    ASSERT_EQ(form.Edit1.Text(), "abcx");
    // If the item lets the key through, the edit undoes its own typing and "abcx" becomes "abc";
    // if the item keeps the key, nothing happens and "abcx" stays.
    Key(form, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form.Edit1.Text(), keepsKeys ? "abcx" : "abc");
    EXPECT_EQ(form.undone, 0);
    // Called while the form still lives: it is a local of the loop and goes at the end of the
    // pass, while the same host serves the next form.
    host.Forget(form);
  }
}

TEST_F(QtShortCutTest, EditsKeepTheirOtherKeys) {
  QLineEdit* edit = Widget<QLineEdit>(form, "Edit1");
  form.Edit1.SetText("abc");
  Focus(edit);
  edit->setCursorPosition(3);
  Key(form, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(edit->selectedText(), QString("abc")) << "Ctrl+A selects the whole text";
  // Home drops the selection and moves the cursor to the front. Without it the x would replace the
  // whole selected text instead of giving "xabc".
  Key(form, Qt::Key_Home);
  Key(form, Qt::Key_X);
  EXPECT_EQ(form.Edit1.Text(), "xabc");
  Key(form, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(form.Edit1.Text(), "abc") << "Ctrl+Z undoes the typing";
  Key(form, Qt::Key_End);
  Key(form, Qt::Key_Backspace);
  EXPECT_EQ(form.Edit1.Text(), "ab");
  EXPECT_TRUE(form.chosen.empty());
}

TEST_F(QtHostTest, CloseBoxOfTheMainWindowAsksTheLayer) {
  bool allow = false;
  // The handler answers through the reference it is given. With false the window must stay and the
  // host must not be asked to quit; with true the same close goes through.
  form.OnCloseQuery = [&](bool& canClose) { canClose = allow; };
  QWidget* window = host.Window(form);
  window->close();
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(host.QuitRequested());
  allow = true;
  window->close();
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(host.QuitRequested());
}

TEST_F(QtHostTest, ActivationOfTheMainWindowRunsItsHandler) {
  int activations = 0;
  form.OnActivate = [&] { ++activations; };
  TestDialog dialog;
  host.FormCreated(dialog);
  OnModal<QWidget>([&](QWidget* modal) { QTest::mouseClick(modal->findChild<QPushButton*>("OkButton"), Qt::LeftButton); });
  dialog.ShowModal();
  // Activation comes through the event loop, possibly after ShowModal has returned, so the test
  // waits for it. It asks for at least one, since the number of activations is up to the window
  // system.
  EXPECT_TRUE(QTest::qWaitFor([&] { return activations >= 1; }))
      << "the main window becomes active again after the dialog";
}

TEST_F(QtHostTest, ModalWindowReturnsTheResultOfItsButton) {
  TestDialog dialog;
  host.FormCreated(dialog);
  bool wasModal = false;
  // The action is handed over before ShowModal, which blocks until the dialog closes. What can be
  // seen just while the dialog is up is stored in locals and checked afterwards.
  OnModal<QWidget>([&](QWidget* modal) {
    wasModal = modal->objectName() == "TestDialog" &&
               modal->windowModality() == Qt::ApplicationModal;
    // Centred on the screen.
    EXPECT_EQ(modal->pos(), QPoint((1024 - 200) / 2, (768 - 100) / 2));
    QTest::mouseClick(modal->findChild<QPushButton*>("OkButton"), Qt::LeftButton);
  });
  EXPECT_EQ(dialog.ShowModal(), tk::mrOk);
  EXPECT_TRUE(wasModal);
  // The window is hidden and not destroyed, so the same dialog can be shown a second time below.
  EXPECT_FALSE(host.Window(dialog)->isVisible());

  // Its close box gives mrCancel.
  OnModal<QWidget>([](QWidget* modal) { modal->close(); });
  EXPECT_EQ(dialog.ShowModal(), tk::mrCancel);
}

// Every showing of a window starts at the layer's place, wherever the window was
// moved while it was last shown or while it was hidden (the window manager's late
// answer to leaving full screen).
TEST_F(QtHostTest, EveryShowingStartsAtTheLayersPlace) {
  const QPoint centred((1024 - 200) / 2, (768 - 100) / 2);
  for (const bool whileShown : {true, false}) {
    SCOPED_TRACE(whileShown ? "moved while shown" : "moved while hidden");
    // A new dialog for each pass keeps a place left over from the first one out of the second.
    TestDialog dialog;
    host.FormCreated(dialog);
    OnModal<QWidget>([&](QWidget* modal) {
      if (whileShown) modal->move(30, 40);
      modal->close();
    });
    dialog.ShowModal();
    // This moves the widget behind the layer's back. The layer still holds its own place, and the
    // next showing has to go by that and not by where the widget stands.
    if (!whileShown) host.Window(dialog)->move(30, 40);
    QPoint shownAt;
    OnModal<QWidget>([&](QWidget* modal) {
      shownAt = modal->pos();
      modal->close();
    });
    dialog.ShowModal();
    EXPECT_EQ(shownAt, centred);
  }
}

TEST_F(QtHostTest, ModalWindowTurnsIntoABorderlessFullScreenWindowAndBack) {
  TestDialog dialog;
  host.FormCreated(dialog);
  QWidget* window = host.Window(dialog);
  OnModal<QWidget>([&](QWidget*) {
    // The frame is measured while there is one; once the window is borderless its margins would no
    // longer tell the size to come back to.
    const QMargins frame = window->windowHandle()->frameMargins();
    dialog.SetBorderStyle(tk::BorderStyle::None);
    dialog.SetFullScreen(true);
    EXPECT_EQ(window->geometry(), QRect(0, 0, 1024, 768));
    EXPECT_EQ(window->findChild<QWidget*>("ClientArea")->geometry(), QRect(0, 0, 1024, 768));
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    // Qt hides a window when its flags change, so the backend has to show it again and keep it
    // modal while ShowModal is still running.
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), window) << "still modal";
    dialog.SetFullScreen(false);
    dialog.SetBorderStyle(tk::BorderStyle::Single);
    // The inner size and the margins measured at the start must add up to the outer size of 200 x
    // 100 again.
    EXPECT_EQ(window->size().grownBy(frame), QSize(200, 100)) << "the frame it had before";
    EXPECT_FALSE(window->windowFlags() & Qt::FramelessWindowHint);
    QTest::mouseClick(window->findChild<QPushButton*>("OkButton"), Qt::LeftButton);
  });
  EXPECT_EQ(dialog.ShowModal(), tk::mrOk);
}

TEST_F(QtHostTest, MemoShowsItsLinesReadOnly) {
  class HelpForm : public tk::Form {
   public:
    HelpForm() : tk::Form("HelpForm") { Memo1.SetBounds(0, 0, 300, 200); }
    tk::Memo Memo1{this, "Memo1"};
  } help;
  host.FormCreated(help);
  help.Memo1.SetReadOnly(true);
  help.Memo1.SetLines({"Справка", "", "Строка 3"});
  auto* memo = Widget<QPlainTextEdit>(help, "Memo1");
  // The empty line between the two texts has to survive, so two line breaks follow each other.
  EXPECT_EQ(memo->toPlainText(), QString("Справка\n\nСтрока 3"));
  EXPECT_TRUE(memo->isReadOnly());
  EXPECT_EQ(memo->geometry(), QRect(0, 0, 300, 200));
}

TEST_F(QtHostTest, ConversionErrorOfAHandlerShowsTheMessageBoxAndGoesOn) {
  // An exception must not travel through Qt's event loop, so the backend has to catch it around
  // the handler and show it itself.
  form.Button1.OnClick = [] { throw ConvertError("12a"); };
  QString text, title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  OnModal<QMessageBox>([&](QMessageBox* box) {
    text = box->text();
    title = box->windowTitle();
    icon = box->icon();
    box->accept();
  });
  QTest::mouseClick(Widget<QPushButton>(form, "Button1"), Qt::LeftButton);
  EXPECT_EQ(text, QString("'12a' is not a valid integer value."));
  EXPECT_EQ(title, QString("Orvanta"));
  EXPECT_EQ(icon, QMessageBox::Critical);
  // The program goes on.
  int clicks = 0;
  form.Button1.OnClick = [&] { ++clicks; };
  QTest::mouseClick(Widget<QPushButton>(form, "Button1"), Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
}

TEST_F(QtHostTest, TimersTickByNumberUntilKilled) {
  std::vector<int> ticks;
  form.OnTimer = [&](int id) {
    ticks.push_back(id);
    // The timer is killed from within its own tick, at the third one, and the host has to bear
    // that.
    if (ticks.size() == 3) form.KillTimer(1);
  };
  form.SetTimer(1, 10);
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks.size() >= 3; }));
  // Three ticks of another timer of the same period: the one killed ticks no more.
  form.OnTimer = [&](int id) {
    ticks.push_back(id);
    if (std::count(ticks.begin(), ticks.end(), 2) == 3) form.KillTimer(2);
  };
  form.SetTimer(2, 10);
  ASSERT_TRUE(QTest::qWaitFor([&] { return std::count(ticks.begin(), ticks.end(), 2) == 3; }));
  // Both timers write to the same list, so a late tick of timer 1 would show up as a further 1
  // among the 2s.
  EXPECT_EQ(ticks, (std::vector<int>{1, 1, 1, 2, 2, 2}));
}

TEST_F(QtHostTest, ImageShowsItsBitmapAfterEveryEvent) {
  tk::Bitmap& picture = form.Image1.Picture();
  form.Button1.OnClick = [&] {
    // The layer's colours hold blue in the high byte and red in the low one, so 0x0000FF comes out
    // as QColor(255, 0, 0) and 0xFF0000 as QColor(0, 0, 255).
    picture.SetBrushColor(0x0000FF);  // red
    picture.FillRect(0, 0, 40, 40);
    picture.SetPixel(10, 20, 0xFF0000);  // blue
  };
  QTest::mouseClick(Widget<QPushButton>(form, "Button1"), Qt::LeftButton);
  QWidget* image = host.Window(form)->findChild<QWidget*>("Image1");
  // Grabbing draws the widget into a pixmap, so the test reads what the widget paints without
  // needing a real screen.
  const QImage shown = image->grab().toImage();
  EXPECT_EQ(shown.pixelColor(0, 0), QColor(255, 0, 0));
  EXPECT_EQ(shown.pixelColor(10, 20), QColor(0, 0, 255));

  // Stretched, a 2 x 2 picture fills the control.
  picture.SetSize(2, 2);
  picture.SetPixel(1, 1, 0x00FF00);
  picture.SetPixel(0, 0, 0x0000FF);
  form.Image1.SetStretch(true);
  const QImage stretched = image->grab().toImage();
  // Each pixel of the 2 x 2 picture covers 20 x 20 of the control, so 5, 5 lies in pixel 0, 0 and
  // 35, 35 in pixel 1, 1, both well away from the seam at 20.
  EXPECT_EQ(stretched.pixelColor(5, 5), QColor(255, 0, 0));
  EXPECT_EQ(stretched.pixelColor(35, 35), QColor(0, 255, 0));
}

// Sends a mouse event of the kind straight to the widget, with these buttons held.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
  // The button is the one that changes and the held ones are those down after the event. A release
  // therefore leaves its own button out, and a move names no button but still gives those held.
  QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held, Qt::NoModifier);
  // sendEvent delivers at once and bypasses Qt's queue, so any merging of moves seen by the tests
  // is done by the backend.
  QCoreApplication::sendEvent(widget, &event);
}

TEST_F(QtHostTest, ImageTellsTheMouseWithMovesMergedUntilTheEventLoopRuns) {
  std::vector<std::string> log;
  auto place = [](int x, int y) { return ' ' + std::to_string(x) + ',' + std::to_string(y); };
  auto name = [](tk::MouseButton b) { return b == tk::MouseButton::Left ? "left" : "right"; };
  form.Image1.OnMouseDown = [&](tk::MouseButton b, tk::ShiftState, int x, int y) {
    // The brackets matter: name gives a plain character pointer, so the string has to be built on
    // the right before the two can be joined.
    log.push_back(name(b) + (" down" + place(x, y)));
  };
  form.Image1.OnMouseMove = [&](int x, int y) { log.push_back("move" + place(x, y)); };
  form.Image1.OnMouseUp = [&](tk::MouseButton b, int x, int y) { log.push_back(name(b) + (" up" + place(x, y))); };
  form.Image1.OnDblClick = [&](int x, int y) { log.push_back("double" + place(x, y)); };
  QWidget* image = Widget<QWidget>(form, "Image1");

  SendMouse(image, QEvent::MouseMove, {3, 3}, Qt::NoButton, Qt::NoButton);  // no button held: no move
  SendMouse(image, QEvent::MouseButtonPress, {5, 6}, Qt::LeftButton, Qt::LeftButton);
  // These ten moves run from 6,11 to 15,56. None is told until the event loop runs, and then just
  // the last one is.
  for (int i = 1; i <= 10; ++i) SendMouse(image, QEvent::MouseMove, {5 + i, 6 + 5 * i}, Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(log, (std::vector<std::string>{"left down 5,6"}));
  QApplication::processEvents();
  // Beyond the image, while the button is held.
  SendMouse(image, QEvent::MouseMove, {-20, 70}, Qt::NoButton, Qt::LeftButton);
  // The event loop has not run since the move to -20,70, so the release has to bring out the
  // waiting move first; the handler must see the last place before the button goes up.
  SendMouse(image, QEvent::MouseButtonRelease, {-20, 70}, Qt::LeftButton, Qt::NoButton);
  QApplication::processEvents();
  SendMouse(image, QEvent::MouseButtonPress, {7, 8}, Qt::RightButton, Qt::RightButton);
  SendMouse(image, QEvent::MouseButtonRelease, {7, 8}, Qt::RightButton, Qt::NoButton);
  // A double click as the window system gives it: its second press comes as a double click.
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                            QEvent::MouseButtonRelease})
    SendMouse(image, type, {9, 9}, Qt::LeftButton, type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton);
  // The second press of the double click is told as "double" and not as another "left down", while
  // both releases are told.
  EXPECT_EQ(log, (std::vector<std::string>{"left down 5,6", "move 15,56", "move -20,70", "left up -20,70",
                                           "right down 7,8", "right up 7,8", "left down 9,9", "left up 9,9",
                                           "double 9,9", "left up 9,9"}));
}

TEST_F(QtHostTest, ImageTellsTheModifiersOfAPressAndTheWheelByWholeNotches) {
  std::vector<std::string> log;
  form.Image1.OnMouseDown = [&](tk::MouseButton, tk::ShiftState shift, int, int) {
    // Starting from a std::string makes the plus signs join texts; the rest are plain character
    // pointers, which cannot be added.
    log.push_back(std::string(shift.ctrl ? "ctrl" : "") + (shift.shift ? "shift" : "") + (shift.alt ? "alt" : "") +
                  " down");
  };
  form.Image1.OnMouseWheel = [&](int steps, int x, int y) {
    log.push_back("wheel " + std::to_string(steps) + " " + std::to_string(x) + "," + std::to_string(y));
  };
  QWidget* image = Widget<QWidget>(form, "Image1");
  for (Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::ControlModifier),
                                          Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::AltModifier)}) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(4, 4), QPointF(image->mapToGlobal(QPoint(4, 4))),
                      Qt::LeftButton, Qt::LeftButton, modifiers);
    QCoreApplication::sendEvent(image, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(4, 4), QPointF(image->mapToGlobal(QPoint(4, 4))),
                        Qt::LeftButton, Qt::NoButton, modifiers);
    QCoreApplication::sendEvent(image, &release);
  }
  // Fine steps of a touch pad add up to a notch; a turn towards the user is negative.
  auto wheel = [&](int delta) {
    QWheelEvent event(QPointF(10, 12), QPointF(image->mapToGlobal(QPoint(10, 12))), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(image, &event);
  };
  // One notch is 120, so 60 + 30 + 30 give a single step of 1, 240 gives 2 in one call and -120
  // gives -1. Five events make three calls.
  for (int delta : {60, 30, 30, 240, -120}) wheel(delta);
  EXPECT_EQ(log, (std::vector<std::string>{"ctrl down", "shiftalt down", "wheel 1 10,12", "wheel 2 10,12",
                                           "wheel -1 10,12"}));
}

TEST_F(QtHostTest, ImageShowsTheToolTipItsHandlerGives) {
  // An empty string from the handler means that there is nothing to tell at this place, and a tip
  // still showing is then taken down.
  form.Image1.OnToolTip = [](int x, int y) { return x < 20 && y < 20 ? std::string("Точка 3: 1, 2, 3") : std::string(); };
  QWidget* image = Widget<QWidget>(form, "Image1");
  QHelpEvent rest(QEvent::ToolTip, QPoint(5, 5), image->mapToGlobal(QPoint(5, 5)));
  QCoreApplication::sendEvent(image, &rest);
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), QString("Точка 3: 1, 2, 3"));
  QHelpEvent elsewhere(QEvent::ToolTip, QPoint(30, 30), image->mapToGlobal(QPoint(30, 30)));
  QCoreApplication::sendEvent(image, &elsewhere);
  // Qt hides a tool tip after a short delay and not at once, so the test waits for it.
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
}

TEST_F(QtHostTest, FormsGoneBeforeTheHostLeaveNothingBehind) {
  auto dialog = std::make_unique<TestDialog>();
  host.FormCreated(*dialog);
  // The timer is left running when the dialog is destroyed, so a tick could still be due for a
  // form that is gone.
  dialog->SetTimer(3, 10);
  // A QPointer turns null when its object is deleted, so it can show that the widget went with the
  // form; a plain pointer would just dangle.
  QPointer<QWidget> window = host.Window(*dialog);
  dialog.reset();
  EXPECT_TRUE(window.isNull());
  // No tick reaches the window that is gone while a window that stays ticks three times.
  int ticks = 0;
  form.OnTimer = [&](int) { ++ticks; };
  form.SetTimer(4, 10);
  // Timer 4 has the same period as the dialog's timer, so by its third tick a timer left behind
  // would have had its chance to fire.
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }));
  // The form outlives this test body, but the handler refers to the local counter, so the ticking
  // is stopped before the counter goes.
  form.KillTimer(4);
}

}  // namespace
