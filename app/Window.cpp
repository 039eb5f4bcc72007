#include <QApplication>
#include <filesystem>

#include "app/CommandLine.h"
#include "app/Program.h"
#include "toolkit/Host.h"
#include "toolkit/qt/QtHost.h"
#include "ui/BaseM.h"

int RunWindow(int& argc, char* argv[], const std::string& file) {
  QApplication app(argc, argv);
  tk::qt::QtHost host;
  Program program;
  host.ShowMainWindow(program.MainForm());
  // The main window may have ended the program already (the screen check).
  if (host.QuitRequested()) return kExitSuccess;
  if (!file.empty()) {
    // The open dialog gives whole paths; so does the command line.
    std::error_code error;
    std::filesystem::path path = std::filesystem::absolute(file, error);
    host.Run([&] { program.MainForm().OpenGivenFile(error ? file : path.string()); });
  }
  return QApplication::exec();
}
