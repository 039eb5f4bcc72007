#pragma once

class QKeyEvent;

namespace tk::qt {

// The key code (tk::Key, the Windows virtual-key numbering) of a key press, or 0
// for a key the program has no code for. Letter keys give their code by position
// when the keyboard layout produces no Latin letter (a Cyrillic layout).
int VirtualKey(const QKeyEvent& event);

}  // namespace tk::qt
