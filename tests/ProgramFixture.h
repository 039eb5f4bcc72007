#pragma once
// The whole program on the headless host, driven as a user drives it: menus,
// clicks, typing, keys and list presses. Window tests derive from it.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "app/Program.h"
#include "toolkit/HeadlessHost.h"
#include "ui/BaseM.h"

class ProgramFixture : public ::testing::Test {
 protected:
  void SetUp() override { StartProgram(); }

  // Ends a running program and starts a new one on a screen of this size. The host's
  // logs and answers stay; its focus, which was a control of the old program, goes.
  void StartProgram(int screenWidth = 1024, int screenHeight = 768) {
    host.SetFocus(nullptr);
    program.reset();
    host.SetScreenSize(screenWidth, screenHeight);
    program = std::make_unique<Program>();
  }

  TForm1& Main() { return program->MainForm(); }

  // The control of that name in a window; a missing one fails the test.
  template <class T>
  static T& Find(const tk::Form& form, const std::string& name) {
    T* control = form.Find<T>(name);
    if (!control) throw std::logic_error("no control " + name + " of that kind in " + form.Name());
    return *control;
  }
  tk::MenuItem& Menu(const std::string& name) {
    tk::MenuItem* item = Main().MainMenu1.Find(name);
    if (!item) throw std::logic_error("no menu item " + name);
    return *item;
  }

  // The user's actions.
  void Choose(const std::string& menuItem) { host.Choose(Menu(menuItem)); }
  void NewProject() { Choose("N2"); }
  void Click(tk::Button& button) { host.Click(button); }
  void Click(tk::CheckBox& box) { host.Click(box); }
  void Click(tk::Edit& edit) { host.Click(edit); }
  // A key pressed in the main window.
  void Press(int key) { host.PressKey(Main(), key); }
  // Clicks into the edit, selects its whole text and types a new one.
  void Retype(tk::Edit& edit, const std::string& text) {
    host.Click(edit);
    host.Replace(edit, text);
  }
  // Types a procedure into the point or the line edit and presses Enter.
  void ApplyPoint(const std::string& procedure) {
    Retype(Main().Edit1, procedure);
    Press(tk::VK_RETURN);
  }
  void ApplyLine(const std::string& procedure) {
    Retype(Main().Edit2, procedure);
    Press(tk::VK_RETURN);
  }
  // The host shows the main window and makes it active.
  void Activate() { tk::Dispatch(Main().OnActivate); }

  // The object image.
  const tk::Bitmap& Picture() { return Main().Image1.Picture(); }
  tk::Color Pixel(int x, int y) { return Picture().Pixel(x, y); }
  // A rebuild clears the whole image: a stamp in a corner tells whether one ran.
  void StampImage() { Main().Image1.Picture().SetPixel(0, 0, kStamp); }
  bool ImageRebuilt() { return Pixel(0, 0) != kStamp; }
  static constexpr tk::Color kStamp = 0x123456;

  const std::string& Status() { return Main().StatusText(); }

  tk::HeadlessHost host;
  std::unique_ptr<Program> program;
};
