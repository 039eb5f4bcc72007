#include <QApplication>

#include "toolkit/qt/QtHost.h"
#include "ui/BaseM.h"
#include "ui/Program.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  tk::qt::QtHost host;
  Program program;
  host.ShowMainWindow(program.MainForm());
  // The main window may have ended the program already (the screen check).
  if (host.QuitRequested()) return 0;
  return QApplication::exec();
}
