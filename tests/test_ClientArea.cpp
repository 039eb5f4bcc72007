// The windows' sizes are outer sizes: under a window manager's frame, caption and
// menu bar, every control still lies inside the client area that is left.
#include <gtest/gtest.h>

#include <string>

#include "tests/ProgramFixture.h"
#include "ui/Measure.h"
#include "tools/WindowTour.h"

namespace {

// Frames as window managers draw them: a thin one with a caption bar (openbox), and
// a thick one with a tall caption.
constexpr tk::NonClientArea kFrames[] = {{1, 23, 1, 1}, {4, 30, 4, 4}};

void ExpectInside(const tk::Form& form, const std::string& what) {
  for (const tk::Control* control : form.Controls()) {
    if (!control->Visible() || control->Width() <= 0) continue;
    // The picture reaches the window's outer right edge by its rule (window width -
    // its left).
    if (&form == Form1 && control == &Form1->Image1) continue;
    SCOPED_TRACE(what + ": " + control->Name());
    EXPECT_LE(control->Left() + control->Width(), form.ClientWidth());
    EXPECT_LE(control->Top() + control->Height(), form.ClientHeight());
  }
}

class ClientArea : public ProgramFixture {};

TEST_F(ClientArea, HoldsEveryControlUnderAFrame) {
  for (const tk::NonClientArea& frame : kFrames) {
    SCOPED_TRACE("frame " + std::to_string(frame.left) + ", " + std::to_string(frame.top));
    host.SetFrame(frame);
    StartProgram();
    NewProject();
    ExpectInside(Main(), "main window");
    for (const WindowOpening& opening : WindowTour()) {
      host.AnswerModal(opening.form->Name(), [&](tk::Form& form) { ExpectInside(form, opening.what); });
      opening.open();
    }
    // The measurements, beside the main window.
    Main().N111Click();
    ExpectInside(*Form15, "measurements");
    Form15->Hide();
    // The demonstration's settings view as it comes back after a demonstration.
    host.AnswerModal("TForm7", [&](tk::Form& form) {
      form.SetBounds(form.Left(), form.Top(), 497, 426);
      ExpectInside(form, "demonstration settings, restored");
    });
    Main().N23Click();
  }
}

}  // namespace
