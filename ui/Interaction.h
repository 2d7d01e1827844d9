// What each mouse press on the view does, in every mode. Points are client coordinates; the
// scroll position comes from the window services at the press.
#pragma once

#include "model/PuzzleState.h"
#include "platform/WindowServices.h"

namespace tallix {

void OnLButtonDown(PuzzleState& state, WindowServices& window, int clientX, int clientY);
void OnRButtonDown(PuzzleState& state, WindowServices& window, int clientX, int clientY);
void OnLButtonUp(WindowServices& window);
void OnRButtonUp(WindowServices& window);

// Sets status 0 when selectedNumber may go into the empty white cell (x, y), else 6.
void CheckPlacement(PuzzleState& state, int x, int y);

}  // namespace tallix
