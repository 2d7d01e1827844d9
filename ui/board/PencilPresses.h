// What the pencil marks do on the board, for a press and a key alike: a mark toggled or a
// cell's marks cleared at one place, every empty cell filled, and the digit bar's switch between
// entering and marking. Each repaints the cells it changed (and the message line when the
// status changes).
#pragma once

#include "draw/WindowServices.h"
#include "ui/board/BoardChanges.h"
#include "ui/board/EditorParts.h"
#include "ui/board/PressPrologue.h"

namespace tallix::interaction {

// False when the cell or the mode takes no marks (nothing changes).
bool ToggleMarkAt(EditorParts& parts, BoardChanges& changes, int x, int y, int digit);
bool ClearMarksAt(EditorParts& parts, BoardChanges& changes, int x, int y);
// False outside the answer modes, or when every empty cell already has its marks.
bool FillAllMarks(EditorParts& parts, WindowServices& window);
// The digit bar between entering and marking; only in the answer modes.
void SwitchDigitBar(EditorParts& parts, BoardChanges& changes);
void SwitchDigitBar(EditorParts& parts, WindowServices& window);

}  // namespace tallix::interaction
