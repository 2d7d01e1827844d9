// What each mouse press on the view does, in every mode: the prologue, then the branch of its
// mode (AnswerPresses.h, CreationPresses.h). Points are client coordinates.
#pragma once

#include "draw/WindowServices.h"
#include "ui/board/EditorParts.h"
#include "ui/board/PressPrologue.h"

namespace tallix {

// Both return the press they handled.
Press PressLeft(EditorParts& parts, WindowServices& window, int clientX, int clientY);
Press PressRight(EditorParts& parts, WindowServices& window, int clientX, int clientY);
// Either button let go: the capture ends.
void ReleasePress(WindowServices& window);

}  // namespace tallix
