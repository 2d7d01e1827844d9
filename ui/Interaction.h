// What each mouse press on the view does, in every mode. Points are client coordinates; the
// scroll position comes from the window services at the press.
#pragma once

#include "model/PuzzleState.h"
#include "platform/Rect.h"
#include "platform/WindowServices.h"

namespace tallix {

void PressLeft(PuzzleState& state, WindowServices& window, int clientX, int clientY);
void PressRight(PuzzleState& state, WindowServices& window, int clientX, int clientY);
// Either button let go: the capture ends.
void ReleasePress(WindowServices& window);

// Sets status 0 when selectedNumber may go into the empty white cell (x, y), else 6.
void CheckPlacement(PuzzleState& state, int x, int y);

// The pieces the handlers above are made of. Each takes the press point from clickX and clickY,
// which the press prologue has set.
namespace interaction {

// Captures the mouse, reads the scroll position and sets the logical press point.
void PressPrologue(PuzzleState& state, WindowServices& window, int clientX, int clientY);

// Invalidates a rectangle given in logical pixels, shifted back by the scroll position that the
// press prologue read.
void InvalidateLogical(const PuzzleState& state, WindowServices& window, const Rect& logical);

// The board cell under the press point, with the offsets of the point inside the cell.
struct BoardHit {
    int x = 0;
    int y = 0;
    int dx = 0;  // 0..23
    int dy = 0;  // 0..23
    // Below 20: the upper right part (across clue); above 20: the lower left part (down clue).
    int side() const { return 24 - dx + dy; }
};
// True when the press point lies strictly inside the board and the cell inside the grid.
bool HitBoard(const PuzzleState& state, BoardHit& hit);

void CreationLeftPress(PuzzleState& state, WindowServices& window);
void CreationRightPress(PuzzleState& state, WindowServices& window);
void AnswerLeftPress(PuzzleState& state, WindowServices& window);
void AnswerRightPress(PuzzleState& state, WindowServices& window);

// The two buttons beside the board; what they do depends on the mode. The caller has already
// hit-tested the press.
void PressSwitchButton(PuzzleState& state, WindowServices& window);
void PressActionButton(PuzzleState& state, WindowServices& window);

// Appends the entry (x, y, value) to the answer history. A full history drops its oldest entry
// to make room, so a large board can still be solved by hand to the end.
void RecordHistoryEntry(PuzzleState& state, int x, int y, int value);
// Takes back the last entry of the history; false (and nothing changed) when there is none.
bool UndoLastEntry(PuzzleState& state);

}  // namespace interaction
}  // namespace tallix
