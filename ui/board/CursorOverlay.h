// The cell cursor on the screen. The view draws it over the canvas's picture while it has the
// keyboard focus; it never goes into the canvas, so the canvas's pixels and size stay as they
// are. Scrolling keeps it in sight.
#pragma once

#include <QColor>
#include <QPoint>

#include "model/board/Puzzle.h"

class QPainter;

namespace tallix {

struct KeyboardState;

// Magenta: it stands out on white cells, on black cells and their white clues, beside the green
// digits and against the teal background, and it is neither the red of the error circles nor
// the yellow of the message line.
QColor CursorColour();

// Draws the cursor's frame on a painter of the viewport, whose logical origin is at -scroll. In
// creation mode the frame is thick only on the side typed clues go to (the upper and right
// edges for across, the left and lower ones for down), and a typed clue shows on that side.
void PaintCursor(QPainter& painter, const KeyboardState& keys, Mode mode, QPoint scroll);

// The scroll value that shows the span [low, high) in a view `visible` pixels long, moving as
// little as it can; a span longer than the view shows its start.
int ScrollToShow(int scroll, int visible, int low, int high);

}  // namespace tallix
