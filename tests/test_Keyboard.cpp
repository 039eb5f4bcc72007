// The main window's keys (Enter, the arrows) and the presses on its three lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Colors.h"
#include "tests/ProgramFixture.h"

namespace {

// At the start view a point (0, Y, Z) lands at (229 + Y, 229 - Z), with or without
// perspective.
class Keyboard : public ProgramFixture {
 protected:
  // The base setup goes first, and each test then begins with an open project without points or
  // lines.
  void SetUp() override {
    ProgramFixture::SetUp();
    NewProject();
  }
};

// ---------------------------------------------------------------------------
// Enter.

TEST_F(Keyboard, EnterAppliesThePointProcedureOfEdit1) {
  ApplyPoint("NewPoint(10,-20,30,clred)");
  ASSERT_EQ(Main().PointList.Count(), 1);
  EXPECT_EQ(Main().PointList.Get(0), "0| X=10| Y=-20| Z=30| COL=clred");
  EXPECT_EQ(Status(), "Процедура принята");
  EXPECT_EQ(Main().ActiveEdit, "edit1");
}

// Enter follows ActiveEdit, which a click sets, and not the keyboard focus. The point count
// staying at 2 shows that the procedure typed into Edit1 was not run.
TEST_F(Keyboard, EnterAppliesTheEditLastClickedNotTheFocusedOne) {
  ApplyPoint("NewPoint(0,0,0,clred)");
  ApplyPoint("NewPoint(0,50,0,clred)");
  Retype(Main().Edit2, "NewLine(0,1,clwhite)");
  // Tab to Edit1 and type there: the focus moves, the clicked edit stays.
  host.SetFocus(&Main().Edit1);
  host.Replace(Main().Edit1, "NewPoint(0,0,90,clred)");
  Press(tk::VK_RETURN);
  EXPECT_EQ(Main().ActiveEdit, "edit2");
  EXPECT_EQ(Main().LineList.Count(), 1);
  EXPECT_EQ(Main().PointList.Count(), 2);
}

// ActiveEdit is set directly here, so the result depends on that name alone and not on what a
// click does besides. The empty name stands for no edit at all.
TEST_F(Keyboard, EnterOnAViewEditOrNoneRedrawsInInterpretativeModeOnly) {
  for (const char* edit : {"", "edit4", "edit5", "edit6", "edit7"}) {
    SCOPED_TRACE(edit);
    Main().ActiveEdit = edit;
    // The stamp has to go in just before the key press: ImageRebuilt then answers for that press
    // only and not for an earlier redraw.
    StampImage();
    Press(tk::VK_RETURN);
    EXPECT_TRUE(ImageRebuilt());
  }
  Click(Main().BitBtn2);  // compilative
  for (const char* edit : {"", "edit4", "edit5", "edit6", "edit7"}) {
    SCOPED_TRACE(edit);
    Main().ActiveEdit = edit;
    StampImage();
    Press(tk::VK_RETURN);
    EXPECT_FALSE(ImageRebuilt());
  }
}

TEST_F(Keyboard, EnterBeforeAnyClickRedrawsTheImage) {
  // Starts over so that no click has happened yet, which the empty ActiveEdit confirms.
  StartProgram();
  NewProject();
  ASSERT_EQ(Main().ActiveEdit, "");
  StampImage();
  Press(tk::VK_RETURN);
  EXPECT_TRUE(ImageRebuilt());
  EXPECT_EQ(Main().PointList.Count(), 0);
}

TEST_F(Keyboard, ClickingAnEditMakesItTheActiveOne) {
  TForm1& w = Main();
  const std::vector<std::pair<tk::Edit*, const char*>> edits = {
      {&w.Edit1, "edit1"}, {&w.Edit2, "edit2"}, {&w.Edit4, "edit4"},
      {&w.Edit5, "edit5"}, {&w.Edit6, "edit6"}, {&w.Edit7, "edit7"},
  };
  for (auto [edit, name] : edits) {
    Click(*edit);
    EXPECT_EQ(w.ActiveEdit, name);
  }
}

// ---------------------------------------------------------------------------
// Arrows.

TEST_F(Keyboard, ArrowsStepTheActiveViewEdit) {
  // Up and Right add one, Down and Left subtract one. The old text is converted first and the
  // result written in plain decimal, so $10 stepped down is 16 - 1 and shows as 15. At the ends of
  // the 32-bit range the value wraps: 2147483647 steps up to -2147483648, and $FFFFFFFF, which is
  // -1, steps up to 0.
  struct Step {
    const char* edit;
    const char* before;
    int key;
    const char* after;
  };
  const std::vector<Step> steps = {
      {"Edit5", "30", tk::VK_UP, "31"},
      {"Edit5", "30", tk::VK_RIGHT, "31"},
      {"Edit6", "30", tk::VK_DOWN, "29"},
      {"Edit6", "30", tk::VK_LEFT, "29"},
      {"Edit4", "+5", tk::VK_RIGHT, "6"},
      {"Edit4", "$10", tk::VK_DOWN, "15"},
      {"Edit4", " 7", tk::VK_UP, "8"},
      {"Edit5", "0x1f", tk::VK_UP, "32"},
      {"Edit6", "-1", tk::VK_UP, "0"},
      {"Edit5", "0", tk::VK_LEFT, "-1"},
      {"Edit6", "719", tk::VK_UP, "720"},  // angles do not wrap at a full turn
      {"Edit7", "2147483647", tk::VK_UP, "-2147483648"},
      {"Edit7", "-2147483648", tk::VK_DOWN, "2147483647"},
      {"Edit5", "$FFFFFFFF", tk::VK_UP, "0"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.edit) + " '" + s.before + "'");
    tk::Edit& edit = Find<tk::Edit>(Main(), s.edit);
    Retype(edit, s.before);
    // Set by hand so that the check below can see the step turn it off.
    Main().ProjectSaved = true;
    Press(s.key);
    EXPECT_EQ(edit.Text(), s.after);
    EXPECT_FALSE(Main().ProjectSaved);
    // Wrapping at the limits is not an error and must not show a box.
    EXPECT_TRUE(host.Messages().empty());
  }
}

TEST_F(Keyboard, EachStepRedrawsInInterpretativeMode) {
  Retype(Main().Edit5, "30");
  for (const char* expected : {"31", "32"}) {
    StampImage();
    Press(tk::VK_UP);
    EXPECT_EQ(Main().Edit5.Text(), expected);
    EXPECT_TRUE(ImageRebuilt());
  }
  // In compilative mode the text still steps, from 32 to 33, but the picture waits.
  Click(Main().BitBtn2);  // compilative
  StampImage();
  Press(tk::VK_UP);
  EXPECT_EQ(Main().Edit5.Text(), "33");
  EXPECT_FALSE(ImageRebuilt());
}

// The conversion comes before any change, so a failed one leaves both the text and ProjectSaved as
// they were. 2147483648 is refused as text, although stepping up from 2147483647 wraps without a
// message.
TEST_F(Keyboard, SteppingANonNumberShowsTheConversionErrorAndKeepsTheText) {
  struct Bad {
    const char* text;
    const char* message;
  };
  const std::vector<Bad> cases = {
      {"", "'' is not a valid integer value."},
      {"12a", "'12a' is not a valid integer value."},
      {"2147483648", "'2147483648' is not a valid integer value."},
  };
  for (const Bad& c : cases) {
    SCOPED_TRACE(c.text);
    // Cleared for each case, since exactly one message is expected from one key press.
    host.ClearMessages();
    Retype(Main().Edit5, c.text);
    Main().ProjectSaved = true;
    Press(tk::VK_UP);
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text, c.message);
    EXPECT_EQ(host.Messages()[0].title, "Orvanta");
    EXPECT_EQ(host.Messages()[0].icon, tk::MessageIcon::Error);
    EXPECT_EQ(Main().Edit5.Text(), c.text);
    EXPECT_TRUE(Main().ProjectSaved);
  }
  // The program goes on.
  Retype(Main().Edit5, "1");
  Press(tk::VK_UP);
  EXPECT_EQ(Main().Edit5.Text(), "2");
}

TEST_F(Keyboard, ArrowsDoNothingUnlessAViewEditIsActive) {
  TForm1& w = Main();
  // Gives Edit1 a text that a stray step would alter; ActiveEdit is then overwritten in the loop.
  Retype(w.Edit1, "NewPoint(0,0,0,clred)");
  for (const char* active : {"", "edit1", "edit2"}) {
    SCOPED_TRACE(active);
    w.ActiveEdit = active;
    for (int key : {tk::VK_UP, tk::VK_DOWN, tk::VK_LEFT, tk::VK_RIGHT}) Press(key);
    // These edits still hold their starting values, 0 for the three and 1000 for Edit4, so any
    // step would show.
    for (tk::Edit* edit : {&w.Edit5, &w.Edit6, &w.Edit7}) EXPECT_EQ(edit->Text(), "0");
    EXPECT_EQ(w.Edit4.Text(), "1000");
    EXPECT_EQ(w.Edit1.Text(), "NewPoint(0,0,0,clred)");
  }
  EXPECT_TRUE(host.Messages().empty());
}

TEST_F(Keyboard, OtherKeysDoNothing) {
  Click(Main().Edit5);
  Main().ProjectSaved = true;
  StampImage();
  // The casts give the braced list a single element type, as 'A' is a char.
  for (int key : {int(tk::VK_SPACE), int(tk::VK_ESCAPE), int(tk::VK_TAB), int(tk::VK_PRIOR), int(tk::VK_ADD), int('A')}) Press(key);
  EXPECT_EQ(Main().Edit5.Text(), "0");
  EXPECT_TRUE(Main().ProjectSaved);
  EXPECT_FALSE(ImageRebuilt());
}

// ---------------------------------------------------------------------------
// List presses.

class ListPresses : public Keyboard {
 protected:
  // Deleting leaves an empty item in place, so point 2 keeps its number and item 1 of both lists
  // is the empty one the tests press. Edit5 is clicked last because applying procedures makes
  // other edits active, and several tests watch edit5 being cleared or kept.
  void SetUp() override {
    Keyboard::SetUp();
    ApplyPoint("NewPoint(0,0,0,clred)");      // 0
    ApplyPoint("NewPoint(0,100,0,cllime)");   // 1, deleted below
    ApplyPoint("NewPoint(0,-100,50,clblue)"); // 2 at (129, 179)
    ApplyLine("NewLine(0,2,clwhite)");        // 0
    ApplyLine("NewLine(0,1,clwhite)");        // 1, deleted below
    ApplyPoint("DeletePoint(1)");
    ApplyLine("DeleteLine(1)");
    ASSERT_EQ(Main().PointList.Get(1), "");
    ASSERT_EQ(Main().LineList.Get(1), "");
    Click(Main().Edit5);
  }
};

// Addresses are compared, not contents: each list box works on the model list itself, so a change
// to the model needs no copying into the box.
TEST_F(ListPresses, ListsShowTheModelItself) {
  TForm1& w = Main();
  EXPECT_EQ(&w.ListBox1.Items(), &w.PointList);
  EXPECT_EQ(&w.ListBox2.Items(), &w.LineList);
  EXPECT_EQ(&w.ListBox3.Items(), &w.GroupList);
}

// A press in the list redraws even in the mode where Enter and the arrows do not, because the mark
// would otherwise stay invisible.
TEST_F(ListPresses, PressOnAPointMarksItAndRedrawsEvenInCompilativeMode) {
  TForm1& w = Main();
  Click(w.BitBtn2);  // compilative
  StampImage();
  host.MouseDown(w.ListBox1, 2);
  EXPECT_EQ(w.SelectedPoint, 2);
  EXPECT_EQ(w.ActiveEdit, "");
  EXPECT_TRUE(ImageRebuilt());
  // The ring around point 2 at (129, 179), in its colour.
  EXPECT_EQ(Pixel(129, 179), ColorByName("clblue"));
  // The ring passes 5 pixels left of the point; the pixel 2 to its right lies between dot and ring
  // and stays black.
  EXPECT_EQ(Pixel(124, 179), ColorByName("clblue"));
  EXPECT_EQ(Pixel(131, 179), tk::clBlack);
}

TEST_F(ListPresses, PressOnALineMarksIt) {
  TForm1& w = Main();
  StampImage();
  host.MouseDown(w.ListBox2, 0);
  EXPECT_EQ(w.SelectedLine, 0);
  EXPECT_EQ(w.ActiveEdit, "");
  EXPECT_TRUE(ImageRebuilt());
}

TEST_F(ListPresses, PressOnAnEmptyItemOnlyClearsTheActiveEdit) {
  TForm1& w = Main();
  struct Press {
    tk::ListBox* list;
    int* selected;
  };
  // Item 1 is empty in both lists, so one loop covers both, each with the selection variable it
  // would have changed.
  for (Press p : {Press{&w.ListBox1, &w.SelectedPoint}, Press{&w.ListBox2, &w.SelectedLine}}) {
    SCOPED_TRACE(p.list->Name());
    *p.selected = 0;
    w.ActiveEdit = "edit5";
    StampImage();
    host.MouseDown(*p.list, 1);
    EXPECT_EQ(w.ActiveEdit, "");
    EXPECT_EQ(*p.selected, 0);
    EXPECT_FALSE(ImageRebuilt());
  }
}

// The left press makes item 2 current. SelectedPoint is then put back to 0, and the right press
// aims at item 0. Getting 2 again shows that the handler uses the list's ItemIndex and not the
// place under the pointer.
TEST_F(ListPresses, RightButtonWorksOnTheCurrentSelection) {
  TForm1& w = Main();
  host.MouseDown(w.ListBox1, 2);
  w.SelectedPoint = 0;
  host.MouseDown(w.ListBox1, 0, tk::MouseButton::Right);
  EXPECT_EQ(w.ListBox1.ItemIndex(), 2);
  EXPECT_EQ(w.SelectedPoint, 2);
}

// With items in the list but none selected, the press still clears the active edit; only the
// marking is left out.
TEST_F(ListPresses, PressBelowTheItemsWithNoSelectionMarksNothing) {
  TForm1& w = Main();
  ASSERT_EQ(w.ListBox1.ItemIndex(), -1);
  StampImage();
  host.MouseDown(w.ListBox1, -1);
  EXPECT_EQ(w.ActiveEdit, "");
  EXPECT_EQ(w.SelectedPoint, 0);
  EXPECT_FALSE(ImageRebuilt());
}

// Unlike a press below existing items, a press on a list with no items keeps even the active edit.
TEST_F(ListPresses, PressOnAnEmptyListChangesNothing) {
  TForm1& w = Main();
  w.PointList.Clear();
  w.LineList.Clear();
  // The used flags are cleared along with the texts, so the two do not disagree about which
  // numbers exist.
  w.PointUsed.ClearAll();
  w.LineUsed.ClearAll();
  for (tk::ListBox* list : {&w.ListBox1, &w.ListBox2, &w.ListBox3}) {
    SCOPED_TRACE(list->Name());
    StampImage();
    host.MouseDown(*list, -1);
    EXPECT_EQ(w.ActiveEdit, "edit5");
    EXPECT_FALSE(ImageRebuilt());
  }
}

// A selection does not outlive its list: after Close and New, a press below the
// new items marks nothing although an item of the old list was selected.
TEST_F(ListPresses, CloseAndNewClearTheSelections) {
  TForm1& w = Main();
  host.MouseDown(w.ListBox1, 2);
  host.MouseDown(w.ListBox2, 0);
  // Answers the dialog that closing brings up; it must be registered before the menu item is
  // chosen.
  host.AnswerModal("TForm4", [this](tk::Form& f) { host.Click(Find<tk::Button>(f, "Button2")); });  // "Да"
  Choose("N6");
  ASSERT_FALSE(w.ProjectOpen);
  EXPECT_EQ(w.ListBox1.ItemIndex(), -1);
  EXPECT_EQ(w.ListBox2.ItemIndex(), -1);
  NewProject();
  // Five points make the old index 2 valid in the new list, so a selection left over from the old
  // project would mark a point here and be noticed.
  for (int i = 0; i < 5; ++i) ApplyPoint("NewPoint(0,0,0,clred)");
  ApplyLine("NewLine(0,1,clred)");
  ApplyLine("NewLine(1,2,clred)");
  // Differs from 0, the line picked in the old project, so a leftover selection would show as a
  // change.
  w.SelectedLine = 1;
  StampImage();
  host.MouseDown(w.ListBox1, -1);
  host.MouseDown(w.ListBox2, -1);
  EXPECT_EQ(w.ListBox1.ItemIndex(), -1);
  EXPECT_EQ(w.SelectedPoint, 0);
  EXPECT_EQ(w.SelectedLine, 1);
  EXPECT_FALSE(ImageRebuilt());
}

TEST_F(ListPresses, PressOnTheGroupListOnlyClearsTheActiveEdit) {
  TForm1& w = Main();
  w.GroupList.Append("cube.txt| X=0| Y=0| Z=0| A=0| B=0| G=0");
  StampImage();
  host.MouseDown(w.ListBox3, 0);
  EXPECT_EQ(w.ActiveEdit, "");
  EXPECT_FALSE(ImageRebuilt());
  w.GroupList.Clear();
}

// The press clears ActiveEdit, so the second Up leaves the angle at 1 until Edit5 is clicked
// again.
TEST_F(ListPresses, AfterAListPressTheArrowsNoLongerStepAnAngle) {
  TForm1& w = Main();
  Press(tk::VK_UP);
  ASSERT_EQ(w.Edit5.Text(), "1");
  host.MouseDown(w.ListBox1, 0);
  Press(tk::VK_UP);
  EXPECT_EQ(w.Edit5.Text(), "1");
  Click(w.Edit5);
  Press(tk::VK_UP);
  EXPECT_EQ(w.Edit5.Text(), "2");
}

// The arrow key also goes to the list that the press focused. Item 1 is an empty one, and the
// selection moves onto it all the same.
TEST_F(ListPresses, ArrowsInAFocusedListMoveItsSelectionToo) {
  TForm1& w = Main();
  host.MouseDown(w.ListBox1, 0);
  Press(tk::VK_DOWN);
  EXPECT_EQ(w.ListBox1.ItemIndex(), 1);
}

// The largest model: a press on the last of 20001 points marks it.
TEST_F(Keyboard, ListOfTwentyThousandAndOnePoints) {
  TForm1& w = Main();
  Click(w.BitBtn2);  // compilative: the filling below draws nothing
  // Items go straight into the list instead of through 20000 procedures, so the used flag of each
  // number has to be set beside it.
  for (int i = 0; i < kMaxNumber; ++i) {
    w.PointList.Append(std::to_string(i) + "| X=0| Y=-150| Z=-150| COL=clred");
    w.PointUsed.Set(i, true);
  }
  // This item has the highest number, kMaxNumber, which brings the count to kNumberCount.
  w.PointList.Append(std::to_string(kMaxNumber) + "| X=0| Y=100| Z=100| COL=clred");
  w.PointUsed.Set(kMaxNumber, true);
  ASSERT_EQ(w.ListBox1.Items().Count(), kNumberCount);
  host.MouseDown(w.ListBox1, kMaxNumber);
  EXPECT_EQ(w.SelectedPoint, kMaxNumber);
  // Point 20000 at (329, 129), ringed.
  EXPECT_EQ(Pixel(329, 129), ColorByName("clred"));
  EXPECT_EQ(Pixel(324, 129), ColorByName("clred"));
  // All the other points share one place: Y and Z of -150 give (229 - 150, 229 + 150), or (79,
  // 379).
  EXPECT_EQ(Pixel(79, 379), ColorByName("clred"));
}

}  // namespace
