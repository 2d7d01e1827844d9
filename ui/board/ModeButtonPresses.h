// The two buttons beside the board; what they do depends on the mode. The caller has already
// hit-tested the press.
#pragma once

#include "ui/board/BoardChanges.h"
#include "ui/board/EditorParts.h"

namespace tallix::interaction {

void PressSwitchButton(EditorParts& parts, BoardChanges& changes);
void PressActionButton(EditorParts& parts, BoardChanges& changes);

}  // namespace tallix::interaction
