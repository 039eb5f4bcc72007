// Desktop habits of the whole program on the Qt backend, with real keys: Enter presses
// a dialog's action button from an edit, a check box or a list of items, a focused
// button takes Enter for itself; F10 opens the first menu and the menus show their
// access keys; the question before replacing a file starts on "Нет".
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <functional>

#include "demo/Demo.h"
#include "tests/qt/QtProgramFixture.h"
#include "toolkit/Dialogs.h"
#include "ui/BaseM.h"
#include "ui/Point.h"

namespace {

class QtDesktopHabits : public QtProgramFixture {
 protected:
  // Runs the menu command; `user` acts in the modal window once it has the keyboard
  // and leaves it open or closes it. As for a user, the next command comes once the
  // main window has the keyboard back.
  void InDialog(const std::function<void()>& command, const std::function<void(QWidget*)>& user) {
    OnModal<QWidget>([&](QWidget* dialog) {
      ASSERT_TRUE(WaitForKeyboard(dialog));
      user(dialog);
      if (dialog->isVisible() && QApplication::activeModalWidget() == dialog) dialog->close();
    });
    host.Run(command);
    ASSERT_TRUE(WaitForKeyboard(host.Window(Main()))) << "the keyboard back in the main window";
  }
  static void Enter(QWidget* widget) {
    Focus(widget);
    QTest::keyClick(widget, Qt::Key_Return);
  }
};

TEST_F(QtDesktopHabits, EnterInAnEditPressesTheActionButtonAndOnAButtonThatButton) {
  InDialog([this] { Main().N15Click(); }, [&](QWidget* dialog) {
    auto* cancel = dialog->findChild<QPushButton*>("BitBtn2");
    Enter(cancel);
  });
  EXPECT_EQ(Main().PointList.Count(), 0) << "Enter on \"Отмена\" cancels";
  InDialog([this] { Main().N15Click(); }, [&](QWidget* dialog) {
    auto* x = dialog->findChild<QLineEdit*>("Edit1");
    Focus(x);
    x->selectAll();
    QTest::keyClicks(x, "40");
    QTest::keyClick(x, Qt::Key_Return);
  });
  ASSERT_EQ(Main().PointList.Count(), 1);
  EXPECT_EQ(Main().PointList.Get(0), "0| X=40| Y=0| Z=0| COL=clwhite");
}

TEST_F(QtDesktopHabits, EnterInAListOfItemsPressesTheActionButtonInTheColourListNothing) {
  host.Run([this] {
    Main().Edit1Click();
    Main().Edit1.SetText("NewPoint(1,2,3,clred)");
  });
  Key(Main(), Qt::Key_Return);
  ASSERT_EQ(Main().PointList.Count(), 1);
  // The sliding colour list of the new point dialog keeps Enter.
  InDialog([this] { Main().N15Click(); }, [&](QWidget* dialog) {
    QTest::mouseClick(dialog->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    auto* colours = dialog->findChild<QListView*>("ListBox1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return colours->isVisible(); }));
    Enter(colours);
    EXPECT_TRUE(dialog->isVisible());
  });
  EXPECT_EQ(Main().PointList.Count(), 1);
  // In the delete dialog, Enter in the list deletes the point chosen there.
  InDialog([this] { Main().N21Click(); }, [&](QWidget* dialog) {
    auto* points = dialog->findChild<QListView*>("ListBox2");
    Focus(points);
    QTest::keyClick(points, Qt::Key_Down);
    QTest::keyClick(points, Qt::Key_Return);
  });
  EXPECT_EQ(Main().PointList.Get(0), "");
}

TEST_F(QtDesktopHabits, EnterOnACheckBoxOfTheSettingsStartsTheDemonstration) {
  bool running = false;
  InDialog([this] { Main().N23Click(); }, [&](QWidget* dialog) {
    Enter(dialog->findChild<QCheckBox*>("CheckBox2"));
    running = Form7->Running();
    QTest::keyClick(host.Window(*Form7)->windowHandle(), Qt::Key_Escape);
  });
  EXPECT_TRUE(running);
  EXPECT_FALSE(Form7->Running());
}

TEST_F(QtDesktopHabits, TheMenusUnderlineTheirAccessKeysAndF10OpensTheFirst) {
  auto* bar = Widget<QMenuBar>(Main(), "MainMenu1");
  const QList<QAction*> titles = bar->actions();
  ASSERT_FALSE(titles.isEmpty());
  EXPECT_EQ(titles.first()->text(), QString("&Файл"));
  auto* file = Widget<QMenu>(Main(), "N1");
  QStringList items;
  for (QAction* action : file->actions())
    if (!action->isSeparator()) items.append(action->text());
  EXPECT_EQ(items, QStringList({"&Создать", "&Открыть...", "Со&хранить", "Сохранить &как...",
                                "&Экспорт изображения...", "Экс&порт в OBJ...", "&Импорт из OBJ...", "&Закрыть",
                                "В&ыход"}));
  EXPECT_EQ(Main().N1->Caption(), "Файл");
  // F10 with the keyboard in an edit.
  Focus(Widget<QLineEdit>(Main(), "Edit1"));
  Key(Main(), Qt::Key_F10);
  EXPECT_TRUE(QTest::qWaitFor([&] { return file->isVisible(); }));
  EXPECT_EQ(bar->activeAction(), titles.first());
  QTest::keyClick(file, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !file->isVisible(); }));
}

TEST_F(QtDesktopHabits, TheQuestionStartsOnNoAndEscAnswersNo) {
  struct Case {
    const char* name;
    std::function<void(QMessageBox*)> answer;
    bool yes;
  };
  const Case cases[] = {
      {"Enter", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); }, false},
      {"Esc", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }, false},
      {"Да", [](QMessageBox* box) { QTest::mouseClick(box->findChild<QPushButton*>("Yes"), Qt::LeftButton); },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QStringList buttons;
    QString focused, text;
    OnModal<QMessageBox>([&](QMessageBox* box) {
      ASSERT_TRUE(WaitForKeyboard(box));
      for (QAbstractButton* button : box->buttons()) buttons.append(button->text());
      if (QApplication::focusWidget()) focused = static_cast<QPushButton*>(QApplication::focusWidget())->text();
      text = box->text();
      c.answer(box);
    });
    EXPECT_EQ(tk::AskYesNo("Файл «a.txt» уже существует. Заменить его?"), c.yes);
    EXPECT_EQ(buttons, QStringList({"Да", "Нет"}));
    EXPECT_EQ(focused, QString("Нет"));
    EXPECT_EQ(text, QString("Файл «a.txt» уже существует. Заменить его?"));
  }
}

}  // namespace
