#pragma once
// The whole program on the Qt backend, its main window shown and a new project
// open, as a user finds it after Ctrl+N.
#include <memory>

#include "app/Program.h"
#include "tests/qt/QtTestSupport.h"
#include "ui/BaseM.h"

class QtProgramFixture : public QtHostFixture {
 protected:
  void SetUp() override {
    program = std::make_unique<Program>();
    ShowMain(Main());
    Key(Main(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(Main().ProjectOpen);
  }
  void TearDown() override { program.reset(); }

  TForm1& Main() { return program->MainForm(); }

  std::unique_ptr<Program> program;
};
