/*
 * Translates a Qt key press into a single key code by trying a chain of lookups, each returning 0
 * to pass the key on to the next. The number block comes first, then Latin letters and digits,
 * named keys and punctuation. The key's physical position is the last resort, and 0 from that
 * means the key has no code.
 */
#include "toolkit/qt/Keys.h"

#include <QKeyEvent>
#include <string_view>

#include "toolkit/Controls.h"

namespace tk::qt {

namespace {

// Codes of the punctuation keys of a US keyboard, by the character either of
// their two levels gives.
int PunctuationKey(int qtKey) {
  // With Shift held Qt reports the character typed, not the key: Shift+1 on a US keyboard arrives
  // as Key_Exclam and is turned back into '1', code 49.
  switch (qtKey) {
    case Qt::Key_Exclam: return '1';
    case Qt::Key_At: return '2';
    case Qt::Key_NumberSign: return '3';
    case Qt::Key_Dollar: return '4';
    case Qt::Key_Percent: return '5';
    case Qt::Key_AsciiCircum: return '6';
    case Qt::Key_Ampersand: return '7';
    case Qt::Key_Asterisk: return '8';
    case Qt::Key_ParenLeft: return '9';
    case Qt::Key_ParenRight: return '0';
    case Qt::Key_Semicolon: case Qt::Key_Colon: return 186;
    case Qt::Key_Equal: case Qt::Key_Plus: return 187;
    case Qt::Key_Comma: case Qt::Key_Less: return 188;
    case Qt::Key_Minus: case Qt::Key_Underscore: return 189;
    case Qt::Key_Period: case Qt::Key_Greater: return 190;
    case Qt::Key_Slash: case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft: case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft: case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash: case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight: case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe: case Qt::Key_QuoteDbl: return 222;
    default: return 0;
  }
}

// The number block gives its own codes.
int KeypadKey(int qtKey) {
  // Digit 7 on the block gives 96 + 7 = 103, while the 7 of the top row gives 55.
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return 96 + (qtKey - Qt::Key_0);
  switch (qtKey) {
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Plus: return VK_ADD;
    case Qt::Key_Minus: return VK_SUBTRACT;
    case Qt::Key_Period: case Qt::Key_Comma: return 110;
    case Qt::Key_Slash: return 111;
    case Qt::Key_Enter: return VK_RETURN;
    default: return 0;
  }
}

int NamedKey(int qtKey) {
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return VK_F1 + (qtKey - Qt::Key_F1);
  switch (qtKey) {
    case Qt::Key_Backspace: return VK_BACK;
    // Qt reports Shift+Tab as Key_Backtab, so both must lead to the same code.
    case Qt::Key_Tab: case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return: case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Print: return 44;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Meta: return 91;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    default: return 0;
  }
}

// Letter and digit keys by their key code on X11 and Wayland (evdev numbering
// plus 8), for layouts whose letters are not Latin; 0 where there is no code.
int KeyByPosition(quint32 x11KeyCode) {
  // The two arrays run in parallel. Code 40 falls in the third row, which starts at 38, so offset
  // 2 gives 'D'. Codes between rows, such as 20 to 23, match nothing.
  static constexpr const char* kRows[] = {"1234567890", "QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
  static constexpr quint32 kFirstCodes[] = {10, 24, 38, 52};
  for (int row = 0; row < 4; ++row) {
    const std::string_view keys = kRows[row];
    if (x11KeyCode >= kFirstCodes[row] && x11KeyCode < kFirstCodes[row] + keys.size())
      return keys[x11KeyCode - kFirstCodes[row]];
  }
  return 0;
}

}  // namespace

int VirtualKey(const QKeyEvent& event) {
  const int qtKey = event.key();
  // Must come before the digit test below, which would give block digits the top row's codes. With
  // Num Lock off the block sends arrows and the like; KeypadKey returns 0 for those and NamedKey
  // handles them.
  if (event.modifiers() & Qt::KeypadModifier) {
    if (int code = KeypadKey(qtKey)) return code;
  }
  // Qt numbers these keys by their ASCII capitals and digits, which are also their virtual-key
  // codes.
  if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
    return qtKey;
  if (int code = NamedKey(qtKey)) return code;
  if (int code = PunctuationKey(qtKey)) return code;
  // Kept last so that a Latin layout's own letters win: on a French keyboard scan code 24 arrives
  // as Key_A and has already been returned, though its position would give 'Q'.
  return KeyByPosition(event.nativeScanCode());
}

}  // namespace tk::qt
