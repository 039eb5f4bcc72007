// The line dialog: its three modes, the list of lines, the preview and closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/EditDialogFixture.h"
#include "tests/ProcedureMessages.h"

namespace {

// Points 0 .. 3 at 50 pixels left, right, above and below the centre; lines 0 .. 5
// joining them, line 4 deleted.
class LineDialog : public EditDialogFixture {
 protected:
  void SetUp() override {
    EditDialogFixture::SetUp();
    SixLinesWithLine4Deleted();
  }
  void SixLinesWithLine4Deleted() {
    ApplyPoint("NewPoint(0,-50,0,clwhite)");
    ApplyPoint("NewPoint(0,50,0,clwhite)");
    ApplyPoint("NewPoint(0,0,50,clwhite)");
    ApplyPoint("NewPoint(0,0,-50,clwhite)");
    for (const char* line : {"NewLine(0,1,clwhite)", "NewLine(1,2,clwhite)", "NewLine(2,3,clwhite)",
                             "NewLine(3,0,clwhite)", "NewLine(0,2,clwhite)", "NewLine(1,3,clwhite)"})
      ApplyLine(line);
    ApplyLine("DeleteLine(4)");
    ASSERT_EQ(Main().LineList.Count(), 6);
  }
  static void Fill(TForm6& d, const std::string& number, const std::string& first, const std::string& second,
                   const std::string& color) {
    d.Edit1.SetText(number);
    d.Edit2.SetText(first);
    d.Edit3.SetText(second);
    d.Edit4.SetText(color);
  }
  // The five rows of a 5-pixel horizontal segment through the centre row at x.
  bool ThickAt(int x, tk::Color color) {
    for (int y = kCentre - 2; y <= kCentre + 2; ++y)
      if (Pixel(x, y) != color) return false;
    // The rows just outside must not have the colour, so a segment thicker than five pixels fails
    // as well as a thinner one.
    return Pixel(x, kCentre - 3) != color && Pixel(x, kCentre + 3) != color;
  }
};

TEST_F(LineDialog, EachModeComposesItsProcedureAndTheInterpreterAnswers) {
  // A changedItem of -1 says that the list must stay as it was. An empty status then asks only for
  // some error message, while a given one must match exactly.
  struct Case {
    const char* name;
    const char* menuItem;
    const char* number;
    const char* first;
    const char* second;
    const char* color;
    const char* procedure;
    std::string status;
    int changedItem;
    const char* itemAfter;
  };
  // A new line takes the first free place, so it becomes item 4, the deleted one, and not item 6;
  // the 9 in the number field plays no part. Blanks and capitals reach the procedure as typed, but
  // the stored item is in the plain form.
  const Case cases[] = {
      {"create", "N16", "9", "3", "1", "clblue", "newline(3,1,clblue)", kAccepted, 4, "4| P1=3| P2=1| COL=clblue"},
      {"create with the fields as typed", "N16", "9", " 3", "1 ", "ClBlue", "newline( 3,1 ,ClBlue)", kAccepted, 4,
       "4| P1=3| P2=1| COL=clblue"},
      {"create to a point that does not exist", "N16", "9", "0", "7", "clblue", "newline(0,7,clblue)", "", -1, ""},
      {"edit a line in use", "N19", "1", "3", "2", "clred", "editline(1,3,2,clred)", kAccepted, 1,
       "1| P1=3| P2=2| COL=clred"},
      {"edit a deleted line", "N19", "4", "3", "2", "clred", "editline(4,3,2,clred)", kError12, -1, ""},
      {"edit a line beyond the list", "N19", "6", "3", "2", "clred", "editline(6,3,2,clred)", kError12, -1, ""},
      {"edit a number that is no number", "N19", "abc", "3", "2", "clred", "editline(abc,3,2,clred)", "", -1, ""},
      {"edit a number above the range", "N19", "20001", "3", "2", "clred", "editline(20001,3,2,clred)", "", -1,
       ""},
      {"delete", "N22", "5", "", "", "", "deleteline(5)", kAccepted, 5, ""},
      {"delete a deleted line", "N22", "4", "", "", "", "deleteline(4)", kError10, -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case begins with a new program, because the case before may have changed the lines and
    // the status.
    StartProgram();
    NewProject();
    SixLinesWithLine4Deleted();
    const std::vector<std::string> before = Main().LineList.Items();
    WithLineDialog(c.menuItem, [&](TForm6& d) {
      Fill(d, c.number, c.first, c.second, c.color);
      Click(d.BitBtn1);
    });
    EXPECT_EQ(Main().Edit2.Text(), c.procedure);
    if (c.changedItem < 0) {
      EXPECT_EQ(Main().LineList.Items(), before);
      // A result of 0 from rfind with position 0 means that the status begins with this word.
      EXPECT_EQ(Status().rfind("Ошибка", 0), 0u) << Status();
      if (!c.status.empty()) { EXPECT_EQ(Status(), c.status); }
    } else {
      EXPECT_EQ(Status(), c.status);
      EXPECT_EQ(Main().LineList.Get(c.changedItem), c.itemAfter);
    }
  }
}

TEST_F(LineDialog, ListShowsACopyOfTheLinesWithTheEmptyLinesOfDeletedOnes) {
  for (const char* menuItem : {"N22", "N19"}) {
    SCOPED_TRACE(menuItem);
    WithLineDialog(menuItem, [&](TForm6& d) {
      EXPECT_TRUE(d.ListBox2.Visible());
      EXPECT_EQ(d.ListBox2.Items().Items(), Main().LineList.Items());
      // The deleted line keeps an empty row, so the row number in the box is also the line number.
      EXPECT_EQ(d.ListBox2.Items().Get(4), "");
      EXPECT_EQ(d.ListBox2.ItemIndex(), -1);
    });
  }
  WithLineDialog("N16", [&](TForm6& d) { EXPECT_FALSE(d.ListBox2.Visible()); });
}

TEST_F(LineDialog, ClickOnALineFillsTheFieldsAndThickensIt) {
  AxesOff();
  // Starts on a line that neither click picks, so that the selection seen later must come from the
  // clicks.
  Main().SelectedLine = 2;
  for (const char* menuItem : {"N22", "N19"}) {
    SCOPED_TRACE(menuItem);
    WithLineDialog(menuItem, [&](TForm6& d) {
      d.Edit4.SetText("nocolour");  // no preview over the line
      host.MouseDown(d.ListBox2, 0);
      EXPECT_EQ(d.Edit1.Text(), "0");
      EXPECT_EQ(d.Edit2.Text(), "0");
      EXPECT_EQ(d.Edit3.Text(), "1");
      EXPECT_EQ(d.Edit4.Text(), "clwhite");
      EXPECT_EQ(Main().SelectedLine, 0);
      EXPECT_TRUE(ThickAt(kCentre + 20, kWhite));
      // Puts other texts into the fields first, so that the values checked below can only come
      // from the click.
      Fill(d, "5", "", "", "");
      host.MouseDown(d.ListBox2, 5);
      EXPECT_EQ(d.Edit1.Text(), "5");
      EXPECT_EQ(d.Edit2.Text(), "1");
      EXPECT_EQ(d.Edit3.Text(), "3");
      EXPECT_EQ(Main().SelectedLine, 5);
      EXPECT_FALSE(ThickAt(kCentre + 20, kWhite));
    });
    EXPECT_EQ(Main().SelectedLine, 5) << "the selection outlives the dialog";
  }
}

TEST_F(LineDialog, KeysInTheListFillTheFieldsAsAClickDoes) {
  Main().SelectedLine = 2;
  WithLineDialog("N19", [&](TForm6& d) {
    // The presses build on one another: Down goes from no selection to row 0, then to row 1, End
    // goes to row 5, Up to the deleted row 4 with empty ends, and Home back to row 0. Changing one
    // row of the table changes what the later ones should expect.
    const struct {
      int key;
      const char* number;
      const char* first;
      const char* second;
    } presses[] = {{tk::VK_DOWN, "0", "0", "1"}, {tk::VK_DOWN, "1", "1", "2"}, {tk::VK_END, "5", "1", "3"},
                   {tk::VK_UP, "4", "", ""}, {tk::VK_HOME, "0", "0", "1"}};
    for (const auto& press : presses) {
      SCOPED_TRACE(press.key);
      host.PressKey(d.ListBox2, press.key);
      EXPECT_EQ(d.Edit1.Text(), press.number);
      EXPECT_EQ(d.Edit2.Text(), press.first);
      EXPECT_EQ(d.Edit3.Text(), press.second);
    }
    EXPECT_EQ(Main().SelectedLine, 0);
    Fill(d, "0", "2", "3", "clred");
    Click(d.BitBtn1);
  });
  EXPECT_EQ(Main().Edit2.Text(), "editline(0,2,3,clred)");
}

TEST_F(LineDialog, ClickOnADeletedLineEmptiesTheFieldsAndMarksNothing) {
  // A line other than the clicked one is selected beforehand, so that a click which cleared or
  // moved the selection would show.
  Main().SelectedLine = 1;
  WithLineDialog("N19", [&](TForm6& d) {
    host.MouseDown(d.ListBox2, 4);
    EXPECT_EQ(d.Edit1.Text(), "4");
    for (tk::Edit* edit : {&d.Edit2, &d.Edit3, &d.Edit4}) EXPECT_EQ(edit->Text(), "");
    EXPECT_EQ(Main().SelectedLine, 1);
  });
}

TEST_F(LineDialog, ClickBelowTheLastLineOrWithoutSelectionChangesNothing) {
  WithLineDialog("N19", [&](TForm6& d) {
    // Row -1 stands for a click that hits no row. Nothing is selected yet, so the fields keep the
    // texts the dialog opened with.
    host.MouseDown(d.ListBox2, -1);
    EXPECT_EQ(d.Edit2.Text(), "0");
    host.MouseDown(d.ListBox2, 1);
    d.Edit2.SetText("3");
    host.MouseDown(d.ListBox2, -1);
    EXPECT_EQ(d.Edit2.Text(), "3");
    EXPECT_EQ(d.Edit1.Text(), "1");
  });
}

// The dialogs are opened in a fixed order, since each one finds the texts the one before left. The
// 3 left in the number field by the edit mode is what the delete mode must replace with 0, while
// the create mode still shows the 1 left in the second field.
TEST_F(LineDialog, DeleteModeOpensWithZeroAndTheOtherModesKeepTheirTexts) {
  WithLineDialog("N19", [&](TForm6& d) {
    for (tk::Edit* edit : {&d.Edit1, &d.Edit2, &d.Edit3}) EXPECT_EQ(edit->Text(), "0");
    EXPECT_EQ(d.Edit4.Text(), "clwhite");
    Fill(d, "3", "1", "2", "clred");
  });
  WithLineDialog("N16", [&](TForm6& d) { EXPECT_EQ(d.Edit2.Text(), "1"); });
  WithLineDialog("N22", [&](TForm6& d) { EXPECT_EQ(d.Edit1.Text(), "0"); });
  WithLineDialog("N22", [&](TForm6& d) {
    host.MouseDown(d.ListBox2, 5);
    EXPECT_EQ(d.Edit1.Text(), "5");
    Click(d.BitBtn1);
  });
  EXPECT_EQ(Main().Edit2.Text(), "deleteline(5)");
  EXPECT_EQ(Main().LineList.Get(5), "");
}

// Both ways of closing must act alike. Delete mode shows no preview, so closing it has nothing to
// take off the picture and no rebuild is expected.
TEST_F(LineDialog, CancelRemovesThePreviewAndRebuildsExceptInDeleteMode) {
  enum class By { Button, CloseBox };
  for (By by : {By::Button, By::CloseBox}) {
    for (const char* menuItem : {"N16", "N19", "N22"}) {
      SCOPED_TRACE(std::string(menuItem) + (by == By::Button ? " by Отмена" : " by the close box"));
      const bool deleteMode = std::string(menuItem) == "N22";
      WithLineDialog(menuItem, [&](TForm6& d) {
        EXPECT_EQ(Main().PreviewActive(), !deleteMode);
        EXPECT_EQ(Main().PreviewKind(), 1);
        // Stamped once the dialog is open and just before it closes, so that only a rebuild caused
        // by closing counts.
        StampImage();
        if (by == By::Button)
          Click(d.BitBtn2);
        else
          host.CloseBox(d);
      });
      EXPECT_FALSE(Main().PreviewActive());
      EXPECT_EQ(ImageRebuilt(), !deleteMode);
    }
  }
}

TEST_F(LineDialog, LayoutOfEachMode) {
  struct Case {
    const char* menuItem;
    const char* caption;
    int width, height;
    const char* action;
    int buttonLeft, buttonTop;
    const char* firstLine;
    const char* secondLine;
  };
  // The button positions are written as sums because their bases differ: the create and edit modes
  // are both 370 wide, yet the first centres in 340 and gives 95, the second in 330 and gives 90.
  // Delete mode gives 35.
  const Case cases[] = {
      {"N16", "Orvanta - Новый отрезок прямой", 370, 206, "Создать", (340 - 150) / 2, 144,
       "Для создания отрезка прямой введите номера концов отрезка,",
       "нажмите кнопку \"Создать\" и запись появится в конце списка."},
      {"N22", "Orvanta - Удалить отрезок прямой", 250, 340, "Удалить", (250 - 150 - 30) / 2, 278,
       "Для удаления отрезка прямой выберите его", "из списка и нажмите кнопку \"Удалить\"."},
      {"N19", "Orvanta - Редактор отрезка прямой", 370, 420, "Изменить", (330 - 150) / 2, 356,
       "Для изменения отрезка прямой введите номера концов отрезка,",
       "цвет и его номер в таблице, нажмите кнопку \"Изменить\"."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    WithLineDialog(c.menuItem, [&](TForm6& d) {
      EXPECT_EQ(d.Caption(), c.caption);
      EXPECT_EQ(d.Width(), c.width);
      EXPECT_EQ(d.Height(), c.height);
      EXPECT_EQ(d.Label1.Caption(), c.firstLine);
      EXPECT_EQ(d.Label2.Caption(), c.secondLine);
      EXPECT_EQ(d.BitBtn1.Caption(), c.action);
      EXPECT_EQ(d.BitBtn1.Left(), c.buttonLeft);
      EXPECT_EQ(d.BitBtn1.Top(), c.buttonTop);
      EXPECT_EQ(d.BitBtn2.Left(), d.BitBtn1.Left() + d.BitBtn1.Width() + 20);
      EXPECT_EQ(d.BitBtn2.Top(), d.BitBtn1.Top());
      EXPECT_FALSE(d.ListBox1.Visible());
      // The right edge of the dialog meets the left edge of the picture, so the preview is not
      // covered.
      EXPECT_EQ(d.Left() + d.Width(), Main().Left() + Main().Image1.Left());
      // Centred on a screen 768 pixels high: the create mode with its height of 206 lies at 281.
      EXPECT_EQ(d.Top(), (768 - c.height) / 2);
      // The first entry names std::pair so that the element type can be deduced; bare braces alone
      // would not compile.
      for (auto [label, edit] : {std::pair{&d.Label3, &d.Edit1}, {&d.Label4, &d.Edit2}, {&d.Label5, &d.Edit3},
                                 {&d.Label6, &d.Edit4}}) {
        EXPECT_EQ(label->Left(), 10);
        EXPECT_EQ(edit->Top(), label->Top());
        EXPECT_EQ(edit->Left(), label->Left() + label->Width() + 8);
      }
      EXPECT_EQ(d.Button1.Left(), d.Edit4.Left() + d.Edit4.Width() + 8);
      EXPECT_EQ(d.Button1.Top(), d.Edit4.Top());
    });
  }
  // Rows are 24 pixels apart, and in edit mode the three fields sit exactly one row lower than in
  // create mode.
  const std::pair<const char*, std::vector<int>> rows[] = {
      {"N16", {58, 82, 106}}, {"N19", {82, 106, 130}}};
  for (const auto& [menuItem, tops] : rows)
    WithLineDialog(menuItem, [&](TForm6& d) {
      EXPECT_EQ(d.Edit2.Top(), tops[0]);
      EXPECT_EQ(d.Edit3.Top(), tops[1]);
      EXPECT_EQ(d.Edit4.Top(), tops[2]);
    });
  WithLineDialog("N19", [&](TForm6& d) {
    EXPECT_EQ(d.Edit1.Width(), 77);
    EXPECT_EQ(d.ListBox2.Top(), 162);
  });
  WithLineDialog("N22", [&](TForm6& d) {
    EXPECT_EQ(d.Edit1.Width(), 141);
    EXPECT_FALSE(d.Edit2.Visible());
    EXPECT_FALSE(d.Button1.Visible());
    EXPECT_EQ(d.ListBox2.Left(), 10);
    EXPECT_EQ(d.ListBox2.Top(), 82);
  });
}

// ---------------------------------------------------------------------------
// The preview.

TEST_F(LineDialog, PreviewIsAFivePixelSegmentAlsoWithSegmentsHidden) {
  // With axes, segments and points all off, what is lit near the centre can only be the preview.
  AxesOff();
  Click(Main().BitBtn5);  // segments hidden
  Click(Main().BitBtn4);  // points hidden
  WithLineDialog("N16", [&](TForm6& d) {
    EXPECT_FALSE(AnythingLitNear(kCentre, kCentre)) << "0 to 0 draws no segment";
    Retype(d.Edit3, "1");
    Retype(d.Edit4, "clblue");
    // Both sides of the centre are checked, so a segment drawn only half way from point 0 to point
    // 1 fails.
    EXPECT_TRUE(ThickAt(kCentre - 30, kBlue));
    EXPECT_TRUE(ThickAt(kCentre + 30, kBlue));
    // The pen must be back at one pixel, or whatever is drawn next on the picture would come out
    // thick.
    EXPECT_EQ(Main().Image1.Picture().PenWidth(), 1);
    // Each text fails in its own way: below the range, above it, within it but with no such point,
    // not a number, and empty. The preview must vanish each time instead of keeping the last good
    // segment.
    for (const char* bad : {"-1", "20001", "7", "1a", ""}) {
      SCOPED_TRACE(bad);
      Retype(d.Edit3, bad);
      EXPECT_FALSE(ThickAt(kCentre + 30, kBlue));
    }
    // The status is still the one of the last procedure carried out before the dialog opened.
    EXPECT_EQ(Status(), kAccepted) << "the preview says nothing";
    Retype(d.Edit3, "1");
    EXPECT_TRUE(ThickAt(kCentre + 30, kBlue));
  });
  EXPECT_FALSE(ThickAt(kCentre + 30, kBlue)) << "the preview goes with the dialog";
}

TEST_F(LineDialog, PreviewNeedsBothPointsInUse) {
  AxesOff();
  ApplyPoint("DeletePoint(3)");
  WithLineDialog("N19", [&](TForm6& d) {
    Fill(d, "0", "0", "1", "clred");
    EXPECT_TRUE(ThickAt(kCentre, kRed));
    Retype(d.Edit2, "3");
    EXPECT_FALSE(ThickAt(kCentre, kRed));
    // Point 0 is put back before the colour changes, so that both ends are good again and the
    // unknown colour name alone keeps the segment away.
    Retype(d.Edit2, "0");
    Retype(d.Edit4, "red");
    EXPECT_FALSE(ThickAt(kCentre, kRed));
  });
}

}  // namespace
