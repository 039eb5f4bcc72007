// The window module: the program's windows on Qt's widgets.
#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/CommandLine.h"
#include "app/Program.h"
#include "app/QtModules.h"
#include "toolkit/Host.h"
#include "toolkit/Resources.h"
#include "toolkit/qt/QtHost.h"
#include "ui/BaseM.h"

namespace {

// The program's cube, in the sizes drawn for the desktop.
QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 32, 48, 64, 128, 256}) {
    const std::string_view png = ResourceData("orvanta-" + std::to_string(size) + ".png");
    QPixmap picture;
    if (picture.loadFromData(reinterpret_cast<const uchar*>(png.data()), static_cast<uint>(png.size()), "PNG"))
      icon.addPixmap(picture);
  }
  return icon;
}

}  // namespace

int OrvantaRunWindow(int* argcPointer, char** argv, const char* fileName) {
  int& argc = *argcPointer;
  const std::string file = fileName;
  QApplication app(argc, argv);
  // The desktop finds the program's entry and icon by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral("orvanta"));
  QApplication::setWindowIcon(ProgramIcon());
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
