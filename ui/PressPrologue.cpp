// What every press shares: the prologue, the board hit test and invalidation in logical pixels.
#include "ui/Interaction.h"
#include "ui/Layout.h"

namespace tallix::interaction {

void PressPrologue(PuzzleState& state, WindowServices& window, int clientX, int clientY) {
    window.SetCapture();
    state.scrollX = window.ScrollX();
    state.scrollY = window.ScrollY();
    state.clickX = clientX + state.scrollX;
    state.clickY = clientY + state.scrollY;
}

void InvalidateLogical(const PuzzleState& state, WindowServices& window, const Rect& logical) {
    window.InvalidateRect(logical.shifted(-state.scrollX, -state.scrollY));
}

bool HitBoard(const PuzzleState& state, BoardHit& hit) {
    const Rect board = layout::BoardHitArea(layout::BoardPixelWidth(state.width),
                                            layout::BoardPixelHeight(state.height));
    if (!layout::StrictlyInside(board, state.clickX, state.clickY)) {
        return false;
    }
    // Strictly inside the board, so both offsets from the top-left grid line are positive.
    const int fromLeft = state.clickX - layout::kBoardOrigin;
    const int fromTop = state.clickY - layout::kBoardOrigin;
    hit.x = fromLeft / layout::kCellPitch;
    hit.y = fromTop / layout::kCellPitch;
    hit.dx = fromLeft - layout::kCellPitch * hit.x;
    hit.dy = fromTop - layout::kCellPitch * hit.y;
    // A size out of range (only a damaged file brings one) must not lead outside the grid.
    return state.inGrid(hit.x, hit.y);
}

}  // namespace tallix::interaction
