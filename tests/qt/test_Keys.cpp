// Key codes of Qt's key presses.
#include <gtest/gtest.h>

#include <QKeyEvent>

#include "toolkit/Controls.h"
#include "toolkit/qt/Keys.h"

namespace {

// Builds QKeyEvent objects by hand from a table and compares tk::qt::VirtualKey with the expected
// code, with no window or real keyboard involved.
TEST(VirtualKey, GivesTheWindowsCodes) {
  struct Case {
    const char* name;
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    // Stays 0 in rows where the Qt key and its modifiers decide the code. The Cyrillic rows need
    // it: the same letter gives 'Q' with 24 and 0 without a scan code.
    quint32 scanCode;
    int expected;
  };
  // The keypad modifier separates keys Qt names alike: 5 gives '5' or 101, and minus gives 189 or
  // VK_SUBTRACT. Shift does not change the code, since the key counts and not the character: an
  // opening parenthesis gives '9'.
  const Case cases[] = {
      {"Return", Qt::Key_Return, Qt::NoModifier, 0, tk::VK_RETURN},
      {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, 0, tk::VK_RETURN},
      {"Left", Qt::Key_Left, Qt::NoModifier, 0, tk::VK_LEFT},
      {"Up", Qt::Key_Up, Qt::NoModifier, 0, tk::VK_UP},
      {"Right", Qt::Key_Right, Qt::NoModifier, 0, tk::VK_RIGHT},
      {"Down", Qt::Key_Down, Qt::NoModifier, 0, tk::VK_DOWN},
      {"Esc", Qt::Key_Escape, Qt::NoModifier, 0, tk::VK_ESCAPE},
      {"Space", Qt::Key_Space, Qt::NoModifier, 0, tk::VK_SPACE},
      {"F4", Qt::Key_F4, Qt::NoModifier, 0, tk::VK_F4},
      {"F1", Qt::Key_F1, Qt::NoModifier, 0, tk::VK_F1},
      {"Q", Qt::Key_Q, Qt::NoModifier, 0, 'Q'},
      {"shifted Y", Qt::Key_Y, Qt::ShiftModifier, 0, 'Y'},
      {"digit 5", Qt::Key_5, Qt::NoModifier, 0, '5'},
      {"keypad 5", Qt::Key_5, Qt::KeypadModifier, 0, 101},
      {"keypad plus", Qt::Key_Plus, Qt::KeypadModifier, 0, tk::VK_ADD},
      {"keypad minus", Qt::Key_Minus, Qt::KeypadModifier, 0, tk::VK_SUBTRACT},
      {"minus", Qt::Key_Minus, Qt::NoModifier, 0, 189},
      {"opening parenthesis", Qt::Key_ParenLeft, Qt::ShiftModifier, 0, '9'},
      {"Delete", Qt::Key_Delete, Qt::NoModifier, 0, tk::VK_DELETE},
      // A Cyrillic layout: the key of Q gives "й"; its position gives Q.
      {"Cyrillic short i on the Q key", 0x0419 /* Й */, Qt::NoModifier, 24, 'Q'},
      {"Cyrillic ya on the Z key", 0x042F /* Я */, Qt::NoModifier, 52, 'Z'},
      {"Cyrillic without a key code", 0x0419 /* Й */, Qt::NoModifier, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The last three arguments are the native scan code, native virtual key and native modifiers;
    // the latter two stay 0, so the result cannot come from them.
    const QKeyEvent event(QEvent::KeyPress, c.qtKey, c.modifiers, c.scanCode, 0, 0);
    EXPECT_EQ(tk::qt::VirtualKey(event), c.expected);
  }
}

}  // namespace
