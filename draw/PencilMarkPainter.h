// The player's pencil marks in the answer modes: small blue digits in the 3 x 3 slots of an
// empty white cell (the analyser's candidates, in red, show only in auto-solved mode); and the
// switch under the digit bar that turns the bar between entering and marking.
#pragma once

#include "draw/Canvas.h"
#include "draw/Rect.h"
#include "model/board/Puzzle.h"

namespace tallix {

// The marks of an empty white cell whose interior starts at (left, top), over its white.
void PaintPencilMarks(const Cell& cell, Canvas& canvas, int left, int top);

// The switch under the digit bar of a board W pixels wide: 「ﾒﾓ」 in black on white, or white on
// blue while the bar marks.
void PaintDigitBarSwitch(Canvas& canvas, int W, bool marking);

}  // namespace tallix
