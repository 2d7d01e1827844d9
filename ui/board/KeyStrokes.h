// Qt's key events as strokes of the board's keys.
#pragma once

#include <QKeyEvent>
#include <optional>

#include "ui/board/BoardKeys.h"

namespace tallix {

// The stroke of a key with its modifiers, or nothing when it is no board key: Ctrl goes only
// with the arrows, Home and End; Alt and Meta go with none (they belong to the menus and the
// window's shortcuts). The keypad changes nothing; Shift+Tab turns the side as Tab does.
// Shift with a digit key (main row or keypad) is a pencil mark, whatever symbol the layout
// gives it: Qt's key when it is Key_1..9, else the key's native scan code (X11 and Wayland key
// codes of the main row and the keypad), else the shifted symbol of the Japanese layout (when
// japaneseLayout) or the US layout. Without marksTaken (creation and auto-solved mode) Shift
// with a digit key and M are what they were before the marks: a digit or moving key, or none.
std::optional<KeyStroke> StrokeOf(int key, Qt::KeyboardModifiers modifiers,
                                  quint32 nativeScanCode = 0, bool japaneseLayout = false,
                                  bool marksTaken = true);

}  // namespace tallix
