// The sliding colour list, in the point and line dialogs and on its own with a list
// that stays in place while it is shut, as the constructors have it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Colors.h"
#include "tests/EditDialogFixture.h"
#include "ui/common/ColorPicker.h"

namespace {

// One dialog's colour list: the edit it opens beside and the edit of its first row
// in that mode.
struct PickerControls {
  // The pointers refer to controls owned by the dialog, so they are valid only as long as it is.
  tk::Form* dialog;
  tk::Edit* anchor;    // the list opens 8 pixels right of it
  tk::Edit* firstRow;  // the list's top
  tk::Edit* color;     // the list's bottom, and the picked name
  tk::Button* dots;
  tk::ListBox* list;
};
struct PickerCase {
  const char* name;
  const char* menuItem;
  PickerControls (*controls)();  // the windows exist only once the program runs
};

// The create and edit modes share the anchor but not the first row: the list's left edge stays the
// same while its top and height follow the mode.
const PickerCase kPickerCases[] = {
    {"point dialog, create", "N15",
     [] { return PickerControls{Form5, &Form5->Edit1, &Form5->Edit1, &Form5->Edit4, &Form5->Button1, &Form5->ListBox1}; }},
    {"point dialog, edit", "N18",
     [] { return PickerControls{Form5, &Form5->Edit1, &Form5->Edit5, &Form5->Edit4, &Form5->Button1, &Form5->ListBox1}; }},
    {"line dialog, create", "N16",
     [] { return PickerControls{Form6, &Form6->Edit2, &Form6->Edit2, &Form6->Edit4, &Form6->Button1, &Form6->ListBox1}; }},
    {"line dialog, edit", "N19",
     [] { return PickerControls{Form6, &Form6->Edit2, &Form6->Edit1, &Form6->Edit4, &Form6->Button1, &Form6->ListBox1}; }},
};

class ColorPickerInDialogs : public EditDialogFixture {
 protected:
  // Both timers belong to the dialog and are told apart by number, so a tick has to name the form
  // and the timer.
  bool OpenTimer(tk::Form& d) { return host.TimerActive(d, ColorPicker::kOpenTimer); }
  bool ShutTimer(tk::Form& d) { return host.TimerActive(d, ColorPicker::kShutTimer); }
  // Ticks the running timer until it stops; returns the number of ticks.
  int TickUntilStopped(tk::Form& d, int timer) {
    int ticks = 0;
    // The limit of 1000 ends the loop if a timer fails to stop; the returned count then fails the
    // caller's comparison instead of hanging the run.
    while (host.TimerActive(d, timer) && ticks < 1000) {
      host.Tick(d, timer);
      ++ticks;
    }
    return ticks;
  }
};

TEST_F(ColorPickerInDialogs, SlidesOpenByDotsAndShutByAPick) {
  for (const PickerCase& c : kPickerCases) {
    SCOPED_TRACE(c.name);
    const PickerControls p = c.controls();
    WithDialog(c.menuItem, *p.dialog, [&] {
      tk::Form& d = *p.dialog;
      tk::ListBox& list = *p.list;
      ASSERT_EQ(list.Items().Count(), kColorCount);
      for (int i = 0; i < kColorCount; ++i) EXPECT_EQ(list.Items().Get(i), ColorLabels[i]);
      EXPECT_FALSE(list.Visible()) << "hidden until \"...\"";
      EXPECT_FALSE(OpenTimer(d));

      Click(*p.dots);
      const int anchorRight = p.anchor->Left() + p.anchor->Width();
      EXPECT_TRUE(list.Visible());
      // The click only shows the list and starts the timer. The width grows with the ticks, so it
      // is still 0 here.
      EXPECT_EQ(list.Width(), 0);
      EXPECT_EQ(list.Left(), anchorRight + 8);
      EXPECT_EQ(list.Top(), p.firstRow->Top());
      EXPECT_EQ(list.Top() + list.Height(), p.color->Top() + p.color->Height());
      EXPECT_TRUE(OpenTimer(d));
      EXPECT_EQ(host.TimerPeriod(d, ColorPicker::kOpenTimer), 10);

      // The list starts 8 pixels right of the anchor, so at this width its right edge is 16 pixels
      // short of the dialog's outer width.
      const int target = d.Width() - anchorRight - 24;
      // Runs while another tick would still fall short, and leaves the last tick to the lines
      // below. With a target of 101 it stops at 100, and the last tick gives 102: an odd target is
      // passed by one pixel, hence the range checked there.
      for (int tick = 1; list.Width() + 2 < target; ++tick) {
        host.Tick(d, ColorPicker::kOpenTimer);
        ASSERT_EQ(list.Width(), 2 * tick);
        ASSERT_TRUE(OpenTimer(d));
      }
      host.Tick(d, ColorPicker::kOpenTimer);
      EXPECT_GE(list.Width(), target);
      EXPECT_LT(list.Width(), target + 2);
      EXPECT_FALSE(OpenTimer(d)) << "stops on the tick that reaches the target";
      const int openWidth = list.Width();

      Click(*p.dots);
      EXPECT_FALSE(OpenTimer(d)) << "\"...\" while open does nothing";
      EXPECT_EQ(list.Width(), openWidth);

      host.MouseDown(list, 9);
      EXPECT_EQ(p.color->Text(), "clred");
      EXPECT_TRUE(ShutTimer(d));
      EXPECT_EQ(host.TimerPeriod(d, ColorPicker::kShutTimer), 10);
      host.Tick(d, ColorPicker::kShutTimer);
      EXPECT_EQ(list.Width(), openWidth - 2);
      // Shutting also takes 2 pixels a tick and stops on the tick that reaches 0. From a width of
      // 100, the tick above leaves 98, and 49 more are needed, which is 100 / 2 - 1.
      EXPECT_EQ(TickUntilStopped(d, ColorPicker::kShutTimer), openWidth / 2 - 1);
      EXPECT_EQ(list.Width(), 0);
      EXPECT_FALSE(list.Visible());
    });
  }
}

TEST_F(ColorPickerInDialogs, PickWhileOpeningStopsTheOpening) {
  WithPointDialog("N15", [&](TForm5& d) {
    Click(d.Button1);
    // Three ticks make the list 6 wide. The first shutting tick below brings it to 4, and two more
    // to 0.
    for (int i = 0; i < 3; ++i) host.Tick(d, ColorPicker::kOpenTimer);
    host.MouseDown(d.ListBox1, 12);
    EXPECT_EQ(d.Edit4.Text(), "clblue");
    // Real timers of one period tick in the order they were started: an opening tick
    // still to come would stop the shutting.
    EXPECT_FALSE(OpenTimer(d));
    host.Tick(d, ColorPicker::kShutTimer);
    EXPECT_EQ(d.ListBox1.Width(), 4);
    EXPECT_EQ(TickUntilStopped(d, ColorPicker::kShutTimer), 2);
    EXPECT_FALSE(d.ListBox1.Visible());
    // Ticks of numbers that are no timer of the list change nothing.
    Click(d.Button1);
    d.OnTimer(2);
    d.OnTimer(-1);
    // The click has just opened the list again with its timer running, so a tick taken for the
    // opening one would have made it 2 wide.
    EXPECT_EQ(d.ListBox1.Width(), 0);
  });
}

TEST_F(ColorPickerInDialogs, PickedColourShowsInThePreview) {
  AxesOff();
  WithPointDialog("N15", [&](TForm5& d) {
    // Checked before the pick as well, so that the red ring afterwards can only come from the
    // picked colour.
    EXPECT_TRUE(RingAround(kCentre, kCentre, kWhite));
    Click(d.Button1);
    host.MouseDown(d.ListBox1, 9);  // "Красный"
    EXPECT_TRUE(RingAround(kCentre, kCentre, kRed));
  });
}

TEST_F(ColorPickerInDialogs, SameTargetWidthWhicheverModeTheLineDialogWasLastIn) {
  std::vector<int> widths;
  // The dialog is used again and again, so the order matters: edit and create each come after a
  // different mode, and a width left over from the mode before would show as a difference.
  for (const char* menuItem : {"N19", "N22", "N16", "N19", "N16"}) {
    SCOPED_TRACE(menuItem);
    WithLineDialog(menuItem, [&](TForm6& d) {
      EXPECT_FALSE(d.ListBox1.Visible());
      EXPECT_EQ(d.ListBox1.Width(), 0);
      if (!d.Button1.Visible()) return;  // delete mode has no colour
      Click(d.Button1);
      TickUntilStopped(d, ColorPicker::kOpenTimer);
      widths.push_back(d.ListBox1.Width());
    });
  }
  // Five openings less the one in delete mode, which returns before adding a width. Without this
  // check, an empty list would make the access to front() below invalid.
  ASSERT_EQ(widths.size(), 4u);
  for (int width : widths) EXPECT_EQ(width, widths.front());
}

TEST_F(ColorPickerInDialogs, ClosingWhileTheListSlidesShutsItForTheNextOpening) {
  WithPointDialog("N15", [&](TForm5& d) {
    Click(d.Button1);
    // Leaves the list 2 pixels wide with its opening timer running when the dialog closes. The
    // next opening has to find both cleared, and its first click has to start from 0 again.
    host.Tick(d, ColorPicker::kOpenTimer);
  });
  WithPointDialog("N15", [&](TForm5& d) {
    EXPECT_FALSE(d.ListBox1.Visible());
    EXPECT_FALSE(OpenTimer(d));
    Click(d.Button1);
    EXPECT_EQ(d.ListBox1.Width(), 0);
    EXPECT_TRUE(OpenTimer(d));
  });
}

// A list that keeps its place while shut, 0 pixels wide.
class ZeroWidthPicker : public ::testing::Test {
 protected:
  ZeroWidthPicker() {
    // Gives the list its full bounds first; Reset then takes only the width down to 0, while the
    // place and height stay as set here.
    list.SetBounds(272, 120, 145, 193);
    picker.AddLabels();
    picker.Reset();
  }
  // Members are built from top to bottom and destroyed in reverse. The host therefore outlives the
  // form whose timers it reports on, and the picker comes last because it works on the form, list
  // and edit above it.
  tk::HeadlessHost host;
  tk::Form form{"TForm10"};
  tk::Edit edit{&form, "Edit8"};
  tk::ListBox list{&form, "ListBox1"};
  ColorPicker picker{form, list, edit, ColorPicker::Shut::ZeroWidth};
};

TEST_F(ZeroWidthPicker, OpensOnlyWhenShutAndStaysInPlace) {
  EXPECT_EQ(list.Width(), 0);
  EXPECT_FALSE(list.Visible()) << "hidden while 0 wide";
  EXPECT_TRUE(picker.IsShut());
  // The target is 7, but the width grows in steps of 2, so it ends at 8, the first width that is
  // not below it.
  picker.Open(7);
  for (int width : {2, 4, 6, 8}) {
    picker.Tick(ColorPicker::kOpenTimer);
    EXPECT_EQ(list.Width(), width);
    EXPECT_TRUE(list.Visible());
  }
  EXPECT_TRUE(host.TimerActive(form, ColorPicker::kOpenTimer)) << "stops on the tick after the target";
  // In this mode the tick that finds the target reached only stops the timer, so a fifth tick
  // leaves the width at 8. The dialogs' lists stop on the reaching tick itself.
  picker.Tick(ColorPicker::kOpenTimer);
  EXPECT_EQ(list.Width(), 8);
  EXPECT_FALSE(host.TimerActive(form, ColorPicker::kOpenTimer));
  EXPECT_EQ(list.Left(), 272);
  EXPECT_EQ(list.Top(), 120);
  EXPECT_EQ(list.Height(), 193);

  list.SetItemIndex(15);
  picker.Pick();
  EXPECT_EQ(edit.Text(), "clwhite");
  picker.Open(7);
  EXPECT_FALSE(host.TimerActive(form, ColorPicker::kOpenTimer)) << "\"...\" while not shut does nothing";
  for (int width : {6, 4, 2, 0}) {
    picker.Tick(ColorPicker::kShutTimer);
    EXPECT_EQ(list.Width(), width);
  }
  // The width is already 0; as with opening, one more tick is needed to stop the timer.
  picker.Tick(ColorPicker::kShutTimer);
  EXPECT_FALSE(host.TimerActive(form, ColorPicker::kShutTimer));
  EXPECT_FALSE(list.Visible());
  EXPECT_TRUE(picker.IsShut());
}

TEST_F(ZeroWidthPicker, PickWithoutASelectionEmptiesTheColour) {
  edit.SetText("clred");
  // Nothing has been selected since the labels were added. The old name is cleared, not kept, and
  // the shutting timer starts even though the list is already 0 wide.
  picker.Pick();
  EXPECT_EQ(edit.Text(), "");
  EXPECT_TRUE(host.TimerActive(form, ColorPicker::kShutTimer));
}

}  // namespace
