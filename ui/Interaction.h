// What each mouse press on the view does, in every mode. Points are client coordinates; the
// scroll position comes from the window services at the press.
#pragma once

#include "draw/Rect.h"
#include "draw/WindowServices.h"
#include "model/PuzzleState.h"

namespace tallix {

// Where a press landed: the logical point (the client point plus the scroll position) and the
// scroll position read at the press, which shifts logical rectangles back to client ones.
struct Press {
    int x = 0;
    int y = 0;
    int scrollX = 0;
    int scrollY = 0;
};

// Both return the press they handled.
Press PressLeft(PuzzleState& state, WindowServices& window, int clientX, int clientY);
Press PressRight(PuzzleState& state, WindowServices& window, int clientX, int clientY);
// Either button let go: the capture ends.
void ReleasePress(WindowServices& window);

// The pieces the handlers above are made of.
namespace interaction {

// Captures the mouse and reads the scroll position into the press.
Press PressPrologue(WindowServices& window, int clientX, int clientY);

// Invalidates a rectangle given in logical pixels, shifted back by the press's scroll position.
void InvalidateLogical(const Press& press, WindowServices& window, const Rect& logical);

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
bool HitBoard(const PuzzleState& state, const Press& press, BoardHit& hit);

void CreationLeftPress(PuzzleState& state, WindowServices& window, const Press& press);
void CreationRightPress(PuzzleState& state, WindowServices& window, const Press& press);
void AnswerLeftPress(PuzzleState& state, WindowServices& window, const Press& press);
void AnswerRightPress(PuzzleState& state, WindowServices& window, const Press& press);

// The two buttons beside the board; what they do depends on the mode. The caller has already
// hit-tested the press.
void PressSwitchButton(PuzzleState& state, WindowServices& window);
void PressActionButton(PuzzleState& state, WindowServices& window);

}  // namespace interaction
}  // namespace tallix
