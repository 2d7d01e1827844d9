// What every press shares: the prologue and the board hit test. Points are client coordinates;
// the scroll position comes from the window services at the press. What a press changed is
// repainted through BoardChanges (BoardChanges.h), at the scroll position of that moment.
#pragma once

#include "draw/Rect.h"
#include "draw/WindowServices.h"
#include "model/board/Puzzle.h"

namespace tallix {
namespace interaction {

// The board cell under the press point, with the offsets of the point inside the cell.
struct BoardHit {
    int x = 0;
    int y = 0;
    int dx = 0;  // 0..23
    int dy = 0;  // 0..23
    // Below 20: the upper right part (across clue); above 20: the lower left part (down clue).
    int side() const { return 24 - dx + dy; }
};

}  // namespace interaction

// Where a press landed: the logical point (the client point plus the scroll position) and the
// scroll position read at the press.
struct Press {
    int x = 0;
    int y = 0;
    int scrollX = 0;
    int scrollY = 0;
    // The board cell under the point, found once when the press is made (PressLeft, PressRight)
    // for the mode's handler and the view's cursor alike.
    bool onBoard = false;
    interaction::BoardHit cell;
};

namespace interaction {

// Captures the mouse and reads the scroll position into the press.
Press PressPrologue(WindowServices& window, int clientX, int clientY);
// True when the press point lies strictly inside the board and the cell inside the grid.
bool HitBoard(const Puzzle& state, const Press& press, BoardHit& hit);

}  // namespace interaction
}  // namespace tallix
