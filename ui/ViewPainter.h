// The view's paint: draws the whole canvas from the puzzle state, after the deferred layout work
// (board rebuild, window resize, scroll extent) that paintStage and resizePending ask for.
#pragma once

#include "model/PuzzleState.h"
#include "platform/Canvas.h"
#include "platform/WindowServices.h"

namespace tallix {

void OnDraw(PuzzleState& state, Canvas& canvas, WindowServices& window);

}  // namespace tallix
