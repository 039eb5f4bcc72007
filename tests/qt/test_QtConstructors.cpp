// The constructors on the Qt backend: their labels sized by Qt's font show their
// whole texts, and the colour list slides open and shut on real timers.
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <memory>

#include "app/Program.h"
#include "constructor/Constructor_2D.h"
#include "constructor/Constructor_3D.h"
#include "tests/qt/QtProgramFixture.h"
#include "ui/BaseM.h"

namespace {

class QtConstructorTest : public QtProgramFixture {
 protected:
  // Every label shown in the dialog is at least as wide as Qt draws its text.
  static void ExpectWholeLabels(QWidget* dialog) {
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
      if (!label->isVisible()) continue;
      EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
    }
  }
};

TEST_F(QtConstructorTest, LabelsShowTheirWholeTexts) {
  for (int kind = 1; kind <= 9; ++kind) {
    SCOPED_TRACE(kind);
    bool shown = false;
    OnModal<QWidget>([&](QWidget* dialog) {
      shown = true;
      ExpectWholeLabels(dialog);
      // The window is as wide as its second line and a margin, its frame included.
      EXPECT_EQ(dialog->frameGeometry().width(), Form10->Label01.Left() + Form10->Label01.Width() + 16);
      dialog->close();
    });
    host.Run([&] { Main().SolidClick(kind); });
    EXPECT_TRUE(shown);
  }
  for (int kind = 1; kind <= 4; ++kind) {
    SCOPED_TRACE(kind);
    OnModal<QWidget>([&](QWidget* dialog) {
      ExpectWholeLabels(dialog);
      dialog->close();
    });
    host.Run([&] { Main().FigureClick(kind); });
  }
  EXPECT_FALSE(Main().PreviewActive()) << "the close box ends the preview";
}

TEST_F(QtConstructorTest, ColourListSlidesOpenAndShut) {
  OnModal<QWidget>([&](QWidget* dialog) {
    auto* list = dialog->findChild<QListView*>("ListBox1");
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isVisible()) << "a shut list is not shown at a width of its own";
    QTest::mouseClick(dialog->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    const int target = dialog->frameGeometry().width() - 272 - 24;
    // The user picks once the list is open all the way.
    EXPECT_TRUE(QTest::qWaitFor([&] { return list->isVisible() && list->width() >= target; }, 5000));
    const QModelIndex red = list->model()->index(9, 0);
    list->scrollTo(red);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(red).center());
    EXPECT_EQ(dialog->findChild<QLineEdit*>("Edit8")->text(), QString("clred"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !list->isVisible(); }, 5000));
    dialog->close();
  });
  host.Run([&] { Main().SolidClick(1); });
}

// On real timers the opening timer ticks next after a pick, before the shutting one.
TEST_F(QtConstructorTest, APickWhileTheListOpensShutsIt) {
  OnModal<QWidget>([&](QWidget* dialog) {
    auto* list = dialog->findChild<QListView*>("ListBox1");
    QTest::mouseClick(dialog->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible() && list->width() >= 60; }, 5000));
    const QModelIndex red = list->model()->index(9, 0);
    list->scrollTo(red);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(red).center());
    EXPECT_EQ(Form10->Edit8.Text(), "clred");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !list->isVisible(); }, 5000));
    dialog->close();
  });
  host.Run([&] { Main().SolidClick(2); });
}

}  // namespace
