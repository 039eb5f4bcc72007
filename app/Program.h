#pragma once
#include <memory>

class TForm1;

// The program's windows, created once in their order with their creation handlers
// run: the thirteen of the program's design, then the scale of an OBJ import, the
// measurements and the model information. Each other window is handed the main
// window's port, and the main window the windows it opens. The globals Form1 ..
// Form16 point at them while the program lives, as the table of the windows for the
// tests and the tools; no window reads them.
class Program {
 public:
  Program();
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  TForm1& MainForm();

 private:
  struct Windows;
  std::unique_ptr<Windows> windows_;
};
