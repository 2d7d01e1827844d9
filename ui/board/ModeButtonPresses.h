// The two buttons beside the board; what they do depends on the mode. The caller has already
// hit-tested the press.
#pragma once

#include "draw/WindowServices.h"
#include "ui/board/EditorParts.h"

namespace tallix::interaction {

void PressSwitchButton(EditorParts& parts, WindowServices& window);
void PressActionButton(EditorParts& parts, WindowServices& window);

}  // namespace tallix::interaction
