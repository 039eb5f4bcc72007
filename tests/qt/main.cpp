// The Qt backend tests run on Qt's offscreen platform with a 1024 x 768 screen at
// 96 dots per inch, the screen the program is made for.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char* argv[]) {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (platform.isEmpty() || platform == "offscreen")
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ORVANTA_SOURCE_DIR "/tests/qt/screen-1024x768.json");
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
