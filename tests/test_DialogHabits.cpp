// What every dialog does as dialogs do: Esc closes it the way its close box does, and
// a colour picked from a sliding list leaves the keyboard in the colour edit.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/ProgramFixture.h"
#include "tools/WindowTour.h"

namespace {

// Gives each test a new project, made once the base SetUp has run.
class DialogHabits : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    NewProject();
  }
};

TEST_F(DialogHabits, EscClosesEveryDialogWithTheCloseBoxsResult) {
  for (const WindowOpening& opening : WindowTour()) {
    SCOPED_TRACE(opening.what);
    // Starting from mrNone makes a dialog that never opened fail the check for mrCancel below.
    tk::ModalResult result = tk::mrNone;
    // The answer is set before the opening because it runs while the dialog is up, inside
    // opening.open().
    host.AnswerModal(opening.form->Name(), [&](tk::Form& form) {
      host.PressKey(form, tk::VK_ESCAPE);
      result = form.GetModalResult();
    });
    opening.open();
    // The answer refers to this round's result, so it is withdrawn before that variable goes away.
    host.AnswerModal(opening.form->Name(), nullptr);
    EXPECT_EQ(result, tk::mrCancel);
    EXPECT_FALSE(Main().PreviewActive()) << "the closing of a dialog with a preview ran";
    EXPECT_FALSE(host.QuitRequested());
  }
  // The main window is no dialog.
  host.PressKey(Main(), tk::VK_ESCAPE);
  EXPECT_FALSE(host.QuitRequested());
}

TEST_F(DialogHabits, EscInTheExitAndCloseConfirmationsIsNo) {
  // The point leaves the project with an unsaved change, which must still be unsaved after both
  // refusals.
  ApplyPoint("NewPoint(0,0,0,clred)");
  host.AnswerModal("TForm3", [&](tk::Form& form) { host.PressKey(form, tk::VK_ESCAPE); });
  Choose("N7");
  EXPECT_FALSE(host.QuitRequested()) << "leaving was refused";
  host.AnswerModal("TForm4", [&](tk::Form& form) { host.PressKey(form, tk::VK_ESCAPE); });
  // This relies on the first refusal: the project has to be open still for its closing to be asked
  // about.
  Choose("N6");
  EXPECT_TRUE(Main().ProjectOpen) << "closing was refused";
  EXPECT_FALSE(Main().ProjectSaved);
  EXPECT_EQ(Main().PointList.Get(0), "0| X=0| Y=0| Z=0| COL=clred");
}

TEST_F(DialogHabits, APickedColourLeavesTheKeyboardInTheColourEdit) {
  // The form and its controls are reached through functions, so the global form pointers are read
  // when a case runs, not when the table is built. c.form() is called before c.open(), so the form
  // must exist before its dialog is shown.
  struct Case {
    const char* what;
    std::function<void()> open;
    std::function<tk::Form&()> form;
    std::function<tk::ListBox&()> list;
    std::function<tk::Edit&()> colour;
  };
  TForm1& main = Main();
  const Case cases[] = {
      {"point dialog", [&] { main.N15Click(); }, []() -> tk::Form& { return *Form5; },
       []() -> tk::ListBox& { return Form5->ListBox1; }, []() -> tk::Edit& { return Form5->Edit4; }},
      {"line dialog", [&] { main.N16Click(); }, []() -> tk::Form& { return *Form6; },
       []() -> tk::ListBox& { return Form6->ListBox1; }, []() -> tk::Edit& { return Form6->Edit4; }},
      {"plane-figure constructor", [&] { main.FigureClick(1); }, []() -> tk::Form& { return *Form9; },
       []() -> tk::ListBox& { return Form9->ListBox1; }, []() -> tk::Edit& { return Form9->Edit6; }},
      {"solid constructor", [&] { main.SolidClick(1); }, []() -> tk::Form& { return *Form10; },
       []() -> tk::ListBox& { return Form10->ListBox1; }, []() -> tk::Edit& { return Form10->Edit8; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tk::Control* focused = nullptr;
    host.AnswerModal(c.form().Name(), [&](tk::Form& form) {
      Click(Find<tk::Button>(form, "Button1"));  // "..."
      while (host.TimerActive(form, 0)) host.Tick(form, 0);
      // The list is pressed only once timer 0 has stopped, so the ticks above must run it out
      // first.
      host.MouseDown(c.list(), 9);
      // The focus is noted while the dialog is still up, since closing it may move the keyboard
      // elsewhere.
      focused = host.Focused();
    });
    c.open();
    host.AnswerModal(c.form().Name(), nullptr);
    // The text is read after the dialog has closed, so the form has to outlive its showing.
    EXPECT_EQ(c.colour().Text(), "clred");
    EXPECT_EQ(focused, &c.colour());
  }
}

}  // namespace
