// The habits of dialog windows on the Qt backend: the keyboard starts on the first
// control at every opening with an edit's text selected, the Tab key selects the
// next edit's text, a click puts the caret where it is clicked, a picked colour
// leaves the keyboard in the colour edit, and Esc closes a dialog as its close box.
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <functional>
#include <memory>

#include "app/Program.h"
#include "tests/qt/QtProgramFixture.h"
#include "ui/BaseM.h"
#include "ui/Point.h"

namespace {

class QtDialogHabits : public QtProgramFixture {
 protected:
  // Opens the point dialog in create mode; `user` acts once it is shown and has the
  // keyboard, and leaves it open or closes it. As for a user, the next command comes
  // once the main window has the keyboard back.
  void WithPointDialog(const std::function<void(QWidget*)>& user) {
    OnModal<QWidget>([&](QWidget* dialog) {
      ASSERT_TRUE(WaitForKeyboard(dialog));
      user(dialog);
      if (Form5->GetModalResult() == tk::mrNone) dialog->close();
    });
    host.Run([&] { Main().N15Click(); });
    ASSERT_TRUE(WaitForKeyboard(host.Window(Main()))) << "the keyboard back in the main window";
  }
  static QLineEdit* FocusedEdit() { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }
};

TEST_F(QtDialogHabits, TypingIntoAFreshDialogReplacesItsTextAndTabSelectsTheNext) {
  WithPointDialog([&](QWidget*) {
    QLineEdit* x = FocusedEdit();
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->objectName(), QString("Edit1")) << "the first control of the window";
    EXPECT_EQ(x->selectedText(), QString("0"));
    QTest::keyClicks(x, "55");
    EXPECT_EQ(Form5->Edit1.Text(), "55");
    QTest::keyClick(x, Qt::Key_Tab);
    QLineEdit* y = FocusedEdit();
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(y->objectName(), QString("Edit2"));
    QTest::keyClicks(y, "7");
    EXPECT_EQ(Form5->Edit2.Text(), "7");
    // A click puts the caret where it is clicked and selects nothing.
    auto* z = Widget<QLineEdit>(*Form5, "Edit3");
    QTest::mouseClick(z, Qt::LeftButton, {}, QPoint(z->width() - 4, z->height() / 2));
    EXPECT_EQ(QApplication::focusWidget(), z);
    EXPECT_FALSE(z->hasSelectedText());
    EXPECT_EQ(z->cursorPosition(), 1);
  });
}

TEST_F(QtDialogHabits, EveryOpeningStartsOnTheFirstControl) {
  // The first time the dialog is left by "Отмена", pressed with the keyboard.
  WithPointDialog([&](QWidget* dialog) {
    auto* cancel = dialog->findChild<QPushButton*>("BitBtn2");
    cancel->setFocus(Qt::TabFocusReason);
    QTest::keyClick(cancel, Qt::Key_Space);
  });
  WithPointDialog([&](QWidget*) {
    ASSERT_NE(FocusedEdit(), nullptr) << "not on the button pressed last time";
    EXPECT_EQ(FocusedEdit()->objectName(), QString("Edit1"));
    EXPECT_TRUE(FocusedEdit()->hasSelectedText());
  });
}

TEST_F(QtDialogHabits, APickedColourLeavesTheKeyboardInTheColourEdit) {
  WithPointDialog([&](QWidget* dialog) {
    auto* list = dialog->findChild<QListView*>("ListBox1");
    QTest::mouseClick(dialog->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible() && list->width() >= 80; }, 5000));
    const QModelIndex red = list->model()->index(9, 0);
    list->scrollTo(red);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(red).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !list->isVisible(); }, 5000));
    ASSERT_NE(FocusedEdit(), nullptr);
    EXPECT_EQ(FocusedEdit()->objectName(), QString("Edit4"));
    QTest::keyClicks(FocusedEdit(), "clblue");
    EXPECT_EQ(Form5->Edit4.Text(), "clblue") << "the picked name was selected";
  });
}

TEST_F(QtDialogHabits, EscClosesTheDialogAsItsCloseBoxWhereverTheKeyboardIs) {
  for (const char* focus : {"Edit1", "BitBtn1", "Button1"}) {
    SCOPED_TRACE(focus);
    bool closed = false;
    WithPointDialog([&](QWidget* dialog) {
      QWidget* control = dialog->findChild<QWidget*>(focus);
      control->setFocus(Qt::TabFocusReason);
      QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
      closed = Form5->GetModalResult() == tk::mrCancel;
    });
    EXPECT_TRUE(closed);
    EXPECT_FALSE(Main().PreviewActive()) << "the closing ran";
    EXPECT_EQ(Main().PointList.Count(), 0) << "nothing was created";
  }
  // In delete mode the keyboard may be in the list.
  bool closed = false;
  OnModal<QWidget>([&](QWidget* dialog) {
    ASSERT_TRUE(WaitForKeyboard(dialog));
    dialog->findChild<QListView*>("ListBox2")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
    closed = Form5->GetModalResult() == tk::mrCancel;
    if (!closed) dialog->close();
  });
  host.Run([&] { Main().N21Click(); });
  EXPECT_TRUE(closed);
  EXPECT_FALSE(host.QuitRequested());
}

}  // namespace
