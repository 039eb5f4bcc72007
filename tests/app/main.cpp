// The command line's tests run its commands in this process. They share one Qt
// application on the offscreen platform, which the commands use for their fonts.
#include <gtest/gtest.h>

#include <QGuiApplication>

int main(int argc, char* argv[]) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
