#pragma once
// The point and line dialogs driven as a user drives them: a menu item opens the
// dialog, the user acts while it is shown, and closes it by a button or the close box.
#include <functional>
#include <string>

#include "tests/ProgramFixture.h"
#include "ui/Line.h"
#include "ui/Point.h"

class EditDialogFixture : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    NewProject();
  }

  // Opens a dialog by its menu item; `user` acts while it is shown. A dialog that
  // `user` leaves open is closed by its close box.
  void WithDialog(const std::string& menuItem, tk::Form& dialog, const std::function<void()>& user) {
    host.AnswerModal(dialog.Name(), [user](tk::Form&) {
      if (user) user();
    });
    Choose(menuItem);
    host.AnswerModal(dialog.Name(), nullptr);
  }
  void WithPointDialog(const std::string& menuItem, const std::function<void(TForm5&)>& user) {
    WithDialog(menuItem, *Form5, [&] { user(*Form5); });
  }
  void WithLineDialog(const std::string& menuItem, const std::function<void(TForm6&)>& user) {
    WithDialog(menuItem, *Form6, [&] { user(*Form6); });
  }

  // Points and lines entered through the main window's procedure edits.
  void AddPoints(int count) {
    for (int i = 0; i < count; ++i)
      ApplyPoint("NewPoint(" + std::to_string(10 * i) + "," + std::to_string(-10 * i) + ",0,clwhite)");
  }

  // The image: its centre is the model origin at the start view.
  static constexpr int kCentre = 229;
  // A ring of radius 5 around (x, y) in the colour.
  bool RingOutline(int x, int y, tk::Color color) {
    return Pixel(x - 5, y) == color && Pixel(x, y - 5) == color && Pixel(x + 4, y) == color &&
           Pixel(x, y + 4) == color && Pixel(x - 2, y + 1) == tk::clBlack;
  }
  // The preview's ring: its black inside covers the centre too.
  bool RingAround(int x, int y, tk::Color color) { return RingOutline(x, y, color) && Pixel(x, y) == tk::clBlack; }
  bool AnythingLitNear(int x, int y) {
    for (int row = y - 6; row <= y + 6; ++row)
      for (int column = x - 6; column <= x + 6; ++column)
        if (Pixel(column, row) != tk::clBlack) return true;
    return false;
  }
  void AxesOff() { Click(Main().BitBtn1); }
  // The mode toggle twice: interpretative again, its caption now with a Latin "C".
  void ToggleModeTwice() {
    Click(Main().BitBtn2);
    Click(Main().BitBtn2);
  }

  static constexpr tk::Color kRed = 255;
  static constexpr tk::Color kBlue = 16711680;
  static constexpr tk::Color kWhite = 16777215;
};
