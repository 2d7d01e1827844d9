// The view's paint in two steps: the deferred layout work (board rebuild, window resize, scroll
// extent) before the painter exists, then drawing the whole canvas from the puzzle and what the
// view shows beside it.
#pragma once

#include <QFont>

#include "draw/Canvas.h"
#include "draw/WindowServices.h"
#include "model/board/Puzzle.h"
#include "model/play/ViewState.h"

class QImage;

namespace tallix {

// What a paint draws besides the puzzle and the view state.
struct PaintPlan {
    bool fillCanvas = false;  // the first paint of a board fills the whole canvas teal first
};

// Runs right before a paint, outside the painter. A board whose size changed (paintStage 0) is
// rebuilt; then, or when resizeWindow asks for it (after a load), the main window takes the
// board's size and the scroll extent follows. A board's first paint (paintStage 1) becomes 2.
PaintPlan PrepareForPaint(Puzzle& puzzle, WindowServices& window, bool resizeWindow);

// Paints the canvas (0, 0)-(1024, 1000) in logical pixels; the canvas must be on a raster
// target. nonConsecutive: the session's variant switch, which the label shows.
void PaintView(const Puzzle& puzzle, const ViewState& view, bool nonConsecutive,
               const PaintPlan& plan, Canvas& canvas);

// The sprite sheet as painting copies from it (32-bit pixels); a null image if it is missing.
const QImage& SpriteSheetImage();

// The message line's font: every status text, the stars and the status-5 character fit above
// the board.
QFont MessageFont();
// The variant label's font: the Windows gothic face, a 10-pixel bold cell.
QFont LabelFont();

}  // namespace tallix
