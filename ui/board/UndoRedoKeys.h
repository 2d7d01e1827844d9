// Ctrl+Z takes back the newest action, Ctrl+Y puts back the action undone last: entries, erases
// and marks while answering, the buttons' resets and cleared boards, creation edits. The back-one
// button stays the answer's alone. Both repaint everything when they change something.
#pragma once

#include "draw/WindowServices.h"
#include "ui/board/EditorParts.h"

namespace tallix::interaction {

void UndoByKey(EditorParts& parts, WindowServices& window);
void RedoByKey(EditorParts& parts, WindowServices& window);
// Whether the keys would change something now (for menu items to follow).
bool CanUndoByKey(const EditorParts& parts);
bool CanRedoByKey(const EditorParts& parts);

}  // namespace tallix::interaction
