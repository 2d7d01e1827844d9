// Ctrl+Z does what the back-one button does, while it is there (answering). Ctrl+Y puts back
// the entry undone last, while answering. Both repaint everything when they change something.
#pragma once

#include "draw/WindowServices.h"
#include "ui/board/EditorParts.h"

namespace tallix::interaction {

void UndoByKey(EditorParts& parts, WindowServices& window);
void RedoByKey(EditorParts& parts, WindowServices& window);

}  // namespace tallix::interaction
