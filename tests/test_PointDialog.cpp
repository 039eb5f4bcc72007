// The point dialog: its three modes, the list of points, the preview and closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include <string>
#include <vector>

#include "tests/EditDialogFixture.h"
#include "tests/ProcedureMessages.h"

namespace {

// The one table row that expects this text compares it in full, so rewording the message in the
// program breaks that row. The other error checks mostly look for the leading word alone.
const std::string kError13 =
    "Ошибка13: превышение индекса (процедура NewNumericPoint служит для создания точек, вместо удалённых)";

class PointDialog : public EditDialogFixture {
 protected:
  // Points 0, 1 and 3 in use, point 2 deleted.
  void FourPointsWithTwoDeleted() {
    // The order matters: deleting afterwards leaves an empty row at index 2, and point 3 keeps its
    // number. The list therefore still has four rows.
    AddPoints(4);
    ApplyPoint("DeletePoint(2)");
  }
  // The parameters follow the order of the procedure's arguments, not the numbering of the edits:
  // the number goes to Edit5 and the colour to Edit4. All five are written whatever the mode,
  // including those the mode hides.
  static void Fill(TForm5& d, const std::string& number, const std::string& x, const std::string& y,
                   const std::string& z, const std::string& color) {
    d.Edit5.SetText(number);
    d.Edit1.SetText(x);
    d.Edit2.SetText(y);
    d.Edit3.SetText(z);
    d.Edit4.SetText(color);
  }
};

// Runs a table of dialog inputs. For each row it checks the procedure text left in the main form's
// Edit1, then the status and the point list that result from it.
TEST_F(PointDialog, EachModeComposesItsProcedureAndTheInterpreterAnswers) {
  struct Case {
    const char* name;
    const char* menuItem;
    const char* number;
    const char* x;
    const char* y;
    const char* z;
    const char* color;
    const char* procedure;
    // Empty means that the exact message is left open and it is enough that the status starts with
    // the error word.
    std::string status;
    // Index of the row that must change, or -1 when the list must stay exactly as it was.
    int changedItem;
    const char* itemAfter;
  };
  // Create ignores the number 9 and reuses the deleted number 2 instead of appending row 4. Spaces
  // reach the procedure as typed but are gone from the stored item, while "+0" keeps its sign and
  // the colour becomes lower case. Edit yields editpoint for point 1, which is in use, and
  // newnumericpoint for 2 and 7, which are not. Text that is no number from 0 to 20000 goes
  // through editpoint and is refused by the interpreter.
  const Case cases[] = {
      {"create", "N15", "9", "10", "-5", "0", "clred", "newpoint(10,-5,0,clred)", kAccepted, 2,
       "2| X=10| Y=-5| Z=0| COL=clred"},
      {"create with the fields as typed", "N15", "9", " 10", "-5 ", "+0", "ClRed", "newpoint( 10,-5 ,+0,ClRed)",
       kAccepted, 2, "2| X=10| Y=-5| Z=+0| COL=clred"},
      {"edit a point in use", "N18", "1", "7", "8", "9", "clgreen", "editpoint(1,7,8,9,clgreen)", kAccepted, 1,
       "1| X=7| Y=8| Z=9| COL=clgreen"},
      {"edit a deleted point makes it anew", "N18", "2", "7", "8", "9", "clgreen",
       "newnumericpoint(2,7,8,9,clgreen)", kAccepted, 2, "2| X=7| Y=8| Z=9| COL=clgreen"},
      {"edit a free number beyond the list", "N18", "7", "1", "2", "3", "clblue", "newnumericpoint(7,1,2,3,clblue)",
       kError13, -1, ""},
      {"edit a number that is no number", "N18", "abc", "7", "8", "9", "clgreen", "editpoint(abc,7,8,9,clgreen)",
       "", -1, ""},
      {"edit a number above the range", "N18", "20001", "7", "8", "9", "clgreen",
       "editpoint(20001,7,8,9,clgreen)", "", -1, ""},
      {"edit a negative number", "N18", "-1", "7", "8", "9", "clgreen", "editpoint(-1,7,8,9,clgreen)", "", -1, ""},
      {"edit with no number", "N18", "", "7", "8", "9", "clgreen", "editpoint(,7,8,9,clgreen)", "", -1, ""},
      {"delete", "N21", "1", "", "", "", "", "deletepoint(1)", kAccepted, 1, ""},
      {"delete a deleted point", "N21", "2", "", "", "", "", "deletepoint(2)", kError10, -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every row needs a new start, because an accepted row alters the points: the first one fills
    // point 2, which later rows expect to find deleted.
    StartProgram();
    NewProject();
    FourPointsWithTwoDeleted();
    // Held by value, so that it still shows the old rows after the procedure has run.
    const std::vector<std::string> before = Main().PointList.Items();
    WithPointDialog(c.menuItem, [&](TForm5& d) {
      Fill(d, c.number, c.x, c.y, c.z, c.color);
      Click(d.BitBtn1);
      // Either sign of closing is enough: the form is hidden, or a modal result has been set.
      EXPECT_FALSE(d.Visible() && d.GetModalResult() == tk::mrNone) << "the button closes the dialog";
    });
    EXPECT_EQ(Main().Edit1.Text(), c.procedure);
    if (c.changedItem < 0) {
      EXPECT_EQ(Main().PointList.Items(), before);
      EXPECT_NE(Status(), kAccepted);
      // Searching backwards from position 0 can match at the very start alone, so this is a prefix
      // test.
      EXPECT_EQ(Status().rfind("Ошибка", 0), 0u) << Status();
      if (!c.status.empty()) { EXPECT_EQ(Status(), c.status); }
    } else {
      EXPECT_EQ(Status(), c.status);
      // For the delete row the expected text is empty: deletion blanks the row and does not shift
      // the later points.
      EXPECT_EQ(Main().PointList.Get(c.changedItem), c.itemAfter);
    }
  }
}

TEST_F(PointDialog, ListShowsACopyOfThePointsWithTheEmptyLinesOfDeletedOnes) {
  FourPointsWithTwoDeleted();
  for (const char* menuItem : {"N21", "N18"}) {
    SCOPED_TRACE(menuItem);
    WithPointDialog(menuItem, [&](TForm5& d) {
      EXPECT_TRUE(d.ListBox2.Visible());
      // Compares the texts row by row, while the address check below shows that the two lists are
      // separate objects. Both are needed to prove a copy.
      EXPECT_EQ(d.ListBox2.Items().Items(), Main().PointList.Items());
      EXPECT_EQ(d.ListBox2.Items().Get(2), "");
      EXPECT_EQ(d.ListBox2.ItemIndex(), -1);
      EXPECT_NE(&d.ListBox2.Items(), &Main().PointList) << "a copy, not the model itself";
    });
  }
  WithPointDialog("N15", [&](TForm5& d) { EXPECT_FALSE(d.ListBox2.Visible()); });
}

// Fills the model directly with the highest permitted number of points and checks that the last
// row can still be picked.
TEST_F(PointDialog, ListOpensWithTheLargestModel) {
  std::vector<std::string> items;
  // The bound is inclusive because numbers start at 0, so the list gets kMaxNumber + 1 rows.
  for (int i = 0; i <= kMaxNumber; ++i) {
    items.push_back(std::to_string(i) + "| X=0| Y=0| Z=" + std::to_string(i % 100) + "| COL=clwhite");
    // Assigning the list directly runs no procedure, so the test marks the numbers as used itself.
    Main().PointUsed.Set(i, true);
  }
  Main().PointList.Assign(items);
  WithPointDialog("N18", [&](TForm5& d) {
    ASSERT_EQ(d.ListBox2.Items().Count(), kNumberCount);
    host.MouseDown(d.ListBox2, kMaxNumber);
    EXPECT_EQ(d.Edit5.Text(), "20000");
    // Z was stored as the number modulo 100, and 20000 % 100 is 0.
    EXPECT_EQ(d.Edit3.Text(), "0");
    EXPECT_EQ(Main().SelectedPoint, kMaxNumber);
  });
}

TEST_F(PointDialog, ClickOnAPointFillsTheFieldsAndRingsIt) {
  AddPoints(3);  // point 2 at (0, -20, 0): 20 pixels left of the centre
  AxesOff();
  for (const char* menuItem : {"N21", "N18"}) {
    SCOPED_TRACE(menuItem);
    // Reset for each mode, otherwise the selection left by the first pass would satisfy the check
    // in the second.
    Main().SelectedPoint = 0;
    WithPointDialog(menuItem, [&](TForm5& d) {
      d.Edit4.SetText("nocolour");  // no preview over the ring
      host.MouseDown(d.ListBox2, 2);
      EXPECT_EQ(d.Edit5.Text(), "2");
      EXPECT_EQ(d.Edit1.Text(), "20");
      EXPECT_EQ(d.Edit2.Text(), "-20");
      EXPECT_EQ(d.Edit3.Text(), "0");
      EXPECT_EQ(d.Edit4.Text(), "clwhite");
      EXPECT_EQ(Main().SelectedPoint, 2);
      // Y runs horizontally in this view, so Y = -20 puts the ring 20 pixels left of the centre,
      // in the point's own white.
      EXPECT_TRUE(RingOutline(kCentre - 20, kCentre, kWhite));
    });
    EXPECT_EQ(Main().SelectedPoint, 2) << "the selection outlives the dialog";
  }
}

// The four fields and the ring each ask for a rebuild; the last picture alone is drawn.
TEST_F(PointDialog, AClickInTheListDrawsOnce) {
  AddPoints(3);
  WithPointDialog("N18", [&](TForm5& d) {
    // The second click replaces an existing selection, so both the first pick and a change of pick
    // are counted.
    for (int point : {2, 1}) {
      const std::uint64_t before = Main().ImageDrawings();
      host.MouseDown(d.ListBox2, point);
      EXPECT_EQ(Main().ImageDrawings(), before + 1);
      // The pixels must be copied, because the rebuild below draws into the same picture. Equal
      // pixels afterwards show that the single drawing already held the final state of fields and
      // ring.
      const std::vector<std::uint32_t> drawn(Picture().Bits(), Picture().Bits() + Picture().Width() * Picture().Height());
      Main().RebuildObject();
      EXPECT_TRUE(std::equal(drawn.begin(), drawn.end(), Picture().Bits()));
    }
  });
}

TEST_F(PointDialog, ClickOnADeletedPointEmptiesTheFieldsAndRingsNothing) {
  FourPointsWithTwoDeleted();
  // A selection other than 2 makes it visible that the click on the empty row leaves it alone.
  Main().SelectedPoint = 1;
  WithPointDialog("N18", [&](TForm5& d) {
    StampImage();
    host.MouseDown(d.ListBox2, 2);
    EXPECT_EQ(d.Edit5.Text(), "2");
    for (tk::Edit* edit : {&d.Edit1, &d.Edit2, &d.Edit3, &d.Edit4}) EXPECT_EQ(edit->Text(), "");
    EXPECT_EQ(Main().SelectedPoint, 1);
    // Point 2 is not in use, so the button composes newnumericpoint with four empty arguments. The
    // interpreter refuses it and the row stays empty.
    Click(d.BitBtn1);
  });
  EXPECT_EQ(Main().Edit1.Text(), "newnumericpoint(2,,,,)");
  EXPECT_EQ(Status().rfind("Ошибка", 0), 0u) << Status();
  EXPECT_EQ(Main().PointList.Get(2), "");
}

TEST_F(PointDialog, ClickBelowTheLastPointOrWithoutSelectionChangesNothing) {
  AddPoints(3);
  WithPointDialog("N18", [&](TForm5& d) {
    // Row -1 stands for a click that hits no item. The fields keep the "0" they start with.
    host.MouseDown(d.ListBox2, -1);  // nothing selected yet
    EXPECT_EQ(d.Edit1.Text(), "0");
    host.MouseDown(d.ListBox2, 1);
    // A text that differs from the stored one shows whether the next click loads point 1 again.
    d.Edit1.SetText("55");
    host.MouseDown(d.ListBox2, -1);
    EXPECT_EQ(d.Edit1.Text(), "55");
    EXPECT_EQ(d.Edit5.Text(), "1");
  });
}

TEST_F(PointDialog, KeysInTheListMoveTheNumberThatIsDeleted) {
  FourPointsWithTwoDeleted();
  WithPointDialog("N21", [&](TForm5& d) {
    // Setting the index from code selects a row without filling the number field, unlike a click
    // or a key.
    d.ListBox2.SetItemIndex(1);
    EXPECT_EQ(d.Edit5.Text(), "0") << "the program's selection is no click";
    // Back to no selection, so that the first Down in the table lands on row 0.
    d.ListBox2.SetItemIndex(-1);
    // The presses build on one another: Down goes from none to 0 and then 1, End to 3, Up to 2,
    // Home to 0. Page Down and Page Up then jump between 0 and 3, as the four rows fit in one
    // page.
    const struct {
      int key;
      const char* number;
    } presses[] = {{tk::VK_DOWN, "0"}, {tk::VK_DOWN, "1"}, {tk::VK_END, "3"}, {tk::VK_UP, "2"},
                   {tk::VK_HOME, "0"}, {tk::VK_NEXT, "3"}, {tk::VK_PRIOR, "0"}, {tk::VK_DOWN, "1"}};
    for (const auto& press : presses) {
      SCOPED_TRACE(press.key);
      host.PressKey(d.ListBox2, press.key);
      EXPECT_EQ(d.Edit5.Text(), press.number);
    }
    // A key that leaves the selection where it is runs nothing.
    host.PressKey(d.ListBox2, tk::VK_END);
    // With the field emptied, any handler that ran for the keys below would show by writing a
    // number back.
    d.Edit5.SetText("");
    for (int key : {tk::VK_END, tk::VK_DOWN, tk::VK_NEXT, tk::VK_LEFT}) host.PressKey(d.ListBox2, key);
    EXPECT_EQ(d.Edit5.Text(), "");
    // Up moves from row 3 to row 2 and writes "2". That point is already deleted, hence the error
    // status below.
    host.PressKey(d.ListBox2, tk::VK_UP);
    Click(d.BitBtn1);
  });
  EXPECT_EQ(Main().Edit1.Text(), "deletepoint(2)") << "the highlighted row is the one deleted";
  EXPECT_EQ(Status(), kError10);
}

// The form keeps its texts from one opening to the next, and opening in delete mode resets just
// the number. The test passes values from mode to mode to show both.
TEST_F(PointDialog, DeleteModeOpensWithZeroAndTheOtherModesKeepTheirTexts) {
  AddPoints(3);
  WithPointDialog("N18", [&](TForm5& d) { Fill(d, "2", "11", "12", "13", "clred"); });
  WithPointDialog("N15", [&](TForm5& d) {
    EXPECT_EQ(d.Edit1.Text(), "11");
    EXPECT_EQ(d.Edit4.Text(), "clred");
  });
  WithPointDialog("N21", [&](TForm5& d) {
    EXPECT_EQ(d.Edit5.Text(), "0");
    // Typed in delete mode, this number must still be there when edit mode opens next.
    d.Edit5.SetText("1");
  });
  WithPointDialog("N18", [&](TForm5& d) {
    EXPECT_EQ(d.Edit5.Text(), "1");
    EXPECT_EQ(d.Edit2.Text(), "12");
    EXPECT_EQ(d.Edit3.Text(), "13");
  });
  WithPointDialog("N21", [&](TForm5& d) { EXPECT_EQ(d.Edit5.Text(), "0"); });
  // None of the openings pressed the action button, so the three points are untouched.
  EXPECT_EQ(Main().PointList.Count(), 3);
}

TEST_F(PointDialog, StartTexts) {
  // Edit mode is used because delete mode writes "0" into the number itself and would hide a wrong
  // start text.
  WithPointDialog("N18", [&](TForm5& d) {
    for (tk::Edit* edit : {&d.Edit1, &d.Edit2, &d.Edit3, &d.Edit5}) EXPECT_EQ(edit->Text(), "0");
    EXPECT_EQ(d.Edit4.Text(), "clwhite");
  });
}

TEST_F(PointDialog, CancelRemovesThePreviewAndRebuildsExceptInDeleteMode) {
  AddPoints(1);
  enum class By { Button, CloseBox };
  for (By by : {By::Button, By::CloseBox}) {
    for (const char* menuItem : {"N15", "N18", "N21"}) {
      SCOPED_TRACE(std::string(menuItem) + (by == By::Button ? " by Отмена" : " by the close box"));
      const bool deleteMode = std::string(menuItem) == "N21";
      WithPointDialog(menuItem, [&](TForm5& d) {
        EXPECT_EQ(Main().PreviewActive(), !deleteMode);
        // Stamped after opening, so the drawing done by the opening does not count and
        // ImageRebuilt reports what closing did.
        StampImage();
        if (by == By::Button)
          Click(d.BitBtn2);
        else
          host.CloseBox(d);
      });
      EXPECT_FALSE(Main().PreviewActive());
      EXPECT_EQ(ImageRebuilt(), !deleteMode);
      EXPECT_EQ(Main().PointList.Count(), 1);
    }
  }
}

// Checks positions and captions per mode, first the rules shared by all three and then the details
// of each.
TEST_F(PointDialog, LayoutOfEachMode) {
  struct Case {
    const char* menuItem;
    const char* caption;
    int width, height;
    const char* action;
    int buttonLeft, buttonTop;
    int firstRowTop;  // the number row in delete and edit modes, X in create mode
  };
  // The button positions are left as sums to show how they arise: 95, 35 and 90 from the left.
  const Case cases[] = {
      {"N15", "Orvanta - Новая точка", 370, 226, "Создать", (340 - 150) / 2, 164, 58},
      {"N21", "Orvanta - Удалить точку", 250, 340, "Удалить", (250 - 150 - 30) / 2, 278, 58},
      {"N18", "Orvanta - Редактор точки", 370, 436, "Изменить", (330 - 150) / 2, 372, 58},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    WithPointDialog(c.menuItem, [&](TForm5& d) {
      EXPECT_EQ(d.Caption(), c.caption);
      EXPECT_EQ(d.Width(), c.width);
      EXPECT_EQ(d.Height(), c.height);
      EXPECT_EQ(d.BitBtn1.Caption(), c.action);
      EXPECT_EQ(d.BitBtn1.Left(), c.buttonLeft);
      EXPECT_EQ(d.BitBtn1.Top(), c.buttonTop);
      EXPECT_EQ(d.BitBtn2.Left(), d.BitBtn1.Left() + d.BitBtn1.Width() + 20);
      EXPECT_EQ(d.BitBtn2.Top(), d.BitBtn1.Top());
      EXPECT_EQ(d.BitBtn2.Caption(), "Отмена");
      EXPECT_FALSE(d.ListBox1.Visible());
      // The dialog's right edge meets the left edge of the image, so the preview is not covered.
      EXPECT_EQ(d.Left() + d.Width(), Main().Left() + Main().Image1.Left());
      // Centred vertically in a height of 768: 271 for create, 214 for delete and 166 for edit.
      EXPECT_EQ(d.Top(), (768 - c.height) / 2);
      // Create mode hides the number field, so there the X field takes the first row.
      const tk::Edit& firstRow = std::string(c.menuItem) == "N15" ? d.Edit1 : d.Edit5;
      EXPECT_EQ(firstRow.Top(), c.firstRowTop);
      for (const tk::Label* label : {&d.Label1, &d.Label2, &d.Label3, &d.Label5, &d.Label6, &d.Label4, &d.Label7})
        EXPECT_EQ(label->Left(), 10);
      // The first pair fixes the element type and the braces after it are converted to it. Each
      // field must stand level with its label.
      for (auto [label, edit] : {std::pair{&d.Label1, &d.Edit1}, {&d.Label2, &d.Edit2}, {&d.Label3, &d.Edit3},
                                 {&d.Label5, &d.Edit4}})
        EXPECT_EQ(edit->Top(), label->Top());
      EXPECT_EQ(d.Button1.Left(), d.Edit4.Left() + d.Edit4.Width() + 8);
      EXPECT_EQ(d.Button1.Top(), d.Edit4.Top());
      EXPECT_EQ(d.Button1.Height(), d.Edit4.Height());
    });
  }
  WithPointDialog("N18", [&](TForm5& d) {
    EXPECT_EQ(d.Edit5.Left(), d.Edit1.Left());
    EXPECT_EQ(d.Edit5.Width(), d.Edit1.Width());
    // The number row pushes the colour down by 24, from 130 in create mode to 154, and the list
    // follows another 24 below, at 178.
    EXPECT_EQ(d.Edit4.Top(), 154);
    EXPECT_EQ(d.ListBox2.Top(), 178);
    EXPECT_EQ(d.ListBox2.Width(), 342);
    EXPECT_EQ(d.Label7.Caption(), "её номер в таблице, нажмите кнопку \"Изменить\".");
  });
  WithPointDialog("N21", [&](TForm5& d) {
    EXPECT_EQ(d.Edit5.Width(), 141);
    EXPECT_FALSE(d.Edit1.Visible());
    EXPECT_FALSE(d.Button1.Visible());
    EXPECT_EQ(d.Label4.Caption(), "Для удаления точки выберите её из списка");
  });
  WithPointDialog("N15", [&](TForm5& d) {
    EXPECT_FALSE(d.Edit5.Visible());
    EXPECT_EQ(d.Edit4.Top(), 130);
    EXPECT_EQ(d.Label7.Caption(), "нажмите кнопку \"Создать\" и запись появится в конце списка.");
  });
}

TEST_F(PointDialog, StoredNumberThatIsNoNumberIsReportedOnceAnActionAndTheDialogStillWorks) {
  // Item texts from a file reach the image unchecked.
  Main().PointList.Assign({"0| X=1a| Y=0| Z=0| COL=clred"});
  Main().PointUsed.Set(0, true);
  // Dropped here so that the counts below start with the opening of the dialog.
  host.ClearMessages();
  WithPointDialog("N15", [&](TForm5& d) {
    EXPECT_EQ(host.Messages().size(), 1u) << "opening";
    host.Type(d.Edit1, "5");
    EXPECT_EQ(host.Messages().size(), 2u) << "one keystroke";
    // Replacing the whole text of a field must also add just one message.
    Retype(d.Edit2, "7");
    EXPECT_EQ(host.Messages().size(), 3u);
    // Cancelling in create mode rebuilds the image, which reads the bad item again and gives the
    // fourth message.
    Click(d.BitBtn2);
  });
  ASSERT_EQ(host.Messages().size(), 4u) << "closing";
  for (const auto& message : host.Messages()) EXPECT_EQ(message.text, "'1a' is not a valid integer value.");
  EXPECT_FALSE(Main().PreviewActive());
  EXPECT_FALSE(Form5->Visible());
  // The typed 5 went after the initial "0", so the messages did not swallow the keystroke.
  EXPECT_EQ(Form5->Edit1.Text(), "05");
}

// ---------------------------------------------------------------------------
// The preview.

TEST_F(PointDialog, PreviewRingFollowsTheTyping) {
  AxesOff();
  WithPointDialog("N15", [&](TForm5& d) {
    Retype(d.Edit1, "0");
    Retype(d.Edit2, "0");
    Retype(d.Edit3, "0");
    Retype(d.Edit4, "clred");
    EXPECT_TRUE(RingAround(kCentre, kCentre, kRed));

    // Text that is no number removes the ring instead of leaving it at the last good place.
    // Backspace then makes it 12, and the ring returns 12 pixels to the right.
    Retype(d.Edit2, "12a");
    EXPECT_FALSE(AnythingLitNear(kCentre, kCentre));
    host.Backspace(d.Edit2);
    EXPECT_TRUE(RingAround(kCentre + 12, kCentre, kRed));

    Retype(d.Edit4, "red");
    EXPECT_FALSE(AnythingLitNear(kCentre + 12, kCentre));
    Retype(d.Edit4, "clblue");
    EXPECT_TRUE(RingAround(kCentre + 12, kCentre, kBlue));
    // Unfinished input while typing must not put anything in the status; errors belong to the
    // action button.
    EXPECT_EQ(Status(), "");
  });
  EXPECT_FALSE(AnythingLitNear(kCentre + 12, kCentre)) << "the preview goes with the dialog";
}

TEST_F(PointDialog, PreviewTurnsWithTheViewWhileTheDialogIsOpen) {
  AxesOff();
  WithPointDialog("N18", [&](TForm5& d) {
    Fill(d, "0", "0", "20", "0", "clred");
    EXPECT_TRUE(RingAround(kCentre + 20, kCentre, kRed));
    // This is the main form's Edit5, not the number field of the dialog. The ring moves from 20
    // right of the centre to 20 above it, since rows count downwards.
    host.Replace(Main().Edit5, "90");  // about X: Y turns into Z
    EXPECT_TRUE(RingAround(kCentre, kCentre - 20, kRed));
  });
}

TEST_F(PointDialog, PreviewOnlyInCreateAndEditModes) {
  AxesOff();
  // Leaves valid texts in the form, so that the openings below must show the ring at once, without
  // any typing.
  WithPointDialog("N15", [&](TForm5& d) { Fill(d, "0", "0", "0", "0", "clred"); });
  for (const char* menuItem : {"N15", "N18"}) {
    SCOPED_TRACE(menuItem);
    WithPointDialog(menuItem, [&](TForm5&) { EXPECT_TRUE(RingAround(kCentre, kCentre, kRed)); });
  }
  // Removes what is already drawn, so anything lit near the centre could come from delete mode
  // alone.
  Main().ClearImage();
  WithPointDialog("N21", [&](TForm5& d) {
    // Edit1 is hidden in this mode, but changing its text still must not start a preview.
    Retype(d.Edit1, "1");
    EXPECT_FALSE(Main().PreviewActive());
    EXPECT_FALSE(AnythingLitNear(kCentre, kCentre));
  });
}

}  // namespace
