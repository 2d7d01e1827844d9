// What every press shares: the prologue and the board hit test.
#include "ui/board/PressPrologue.h"

#include "draw/Layout.h"

namespace tallix::interaction {

Press PressPrologue(WindowServices& window, int clientX, int clientY) {
    window.SetCapture();
    Press press;
    press.scrollX = window.ScrollX();
    press.scrollY = window.ScrollY();
    press.x = clientX + press.scrollX;
    press.y = clientY + press.scrollY;
    return press;
}

bool HitBoard(const Puzzle& state, const Press& press, BoardHit& hit) {
    const Rect board = layout::BoardHitArea(layout::BoardPixelWidth(state.width),
                                            layout::BoardPixelHeight(state.height));
    if (!layout::StrictlyInside(board, press.x, press.y)) {
        return false;
    }
    // Strictly inside the board, so both offsets from the top-left grid line are positive.
    const int fromLeft = press.x - layout::kBoardOrigin;
    const int fromTop = press.y - layout::kBoardOrigin;
    hit.x = fromLeft / layout::kCellPitch;
    hit.y = fromTop / layout::kCellPitch;
    hit.dx = fromLeft - layout::kCellPitch * hit.x;
    hit.dy = fromTop - layout::kCellPitch * hit.y;
    // Whatever the board size, a hit never leads outside the grid.
    return state.inGrid(hit.x, hit.y);
}

}  // namespace tallix::interaction
