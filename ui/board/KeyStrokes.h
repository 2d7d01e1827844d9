// Qt's key events as strokes of the board's keys.
#pragma once

#include <QKeyEvent>
#include <optional>

#include "ui/board/BoardKeys.h"

namespace tallix {

// The stroke of a key with its modifiers, or nothing when it is no board key: Ctrl goes only
// with the arrows, Home and End; Alt and Meta go with none (they belong to the menus and the
// window's shortcuts). Shift and the keypad change nothing; Shift+Tab turns the side as Tab does.
std::optional<KeyStroke> StrokeOf(int key, Qt::KeyboardModifiers modifiers);

}  // namespace tallix
