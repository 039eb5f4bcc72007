// The text module: Qt's fonts, on Qt's offscreen platform, with no window, and the
// PNG writer for the pictures of the command line.
#include <QGuiApplication>
#include <memory>

#include "app/QtModules.h"
#include "toolkit/LibPngEncoder.h"
#include "toolkit/qt/QtFontEngine.h"

namespace {

// Qt keeps the arguments it is given for the life of the application.
int applicationArgc = 1;
char applicationName[] = "orvanta";
char* applicationArgv[] = {applicationName, nullptr};

QtMessageHandler qtHandler = nullptr;

// Standard error carries the program's messages: Qt's notes about its setting (no
// runtime folder, no screen) stay out; its errors get through.
void OnlyQtErrors(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) qtHandler(type, context, message);
}

std::unique_ptr<QGuiApplication> MakeApplicationIfNone() {
  if (QCoreApplication::instance()) return nullptr;
  // Never a display: the fonts come from the font files whatever screen there is.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qtHandler = qInstallMessageHandler(OnlyQtErrors);
  return std::make_unique<QGuiApplication>(applicationArgc, applicationArgv);
}

struct TextParts : QtTextParts {
  // Made first: the fonts need the application.
  std::unique_ptr<QGuiApplication> application = MakeApplicationIfNone();
  tk::qt::QtFontEngine qtFonts;
  tk::LibPngEncoder libPng;

  TextParts() {
    fonts = &qtFonts;
    png = &libPng;
  }
};

}  // namespace

QtTextParts* OrvantaStartTextDrawing() { return new TextParts; }

void OrvantaEndTextDrawing(QtTextParts* parts) { delete static_cast<TextParts*>(parts); }
