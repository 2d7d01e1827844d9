// The view's paint: draws the whole canvas from the puzzle state, after the deferred layout work
// (board rebuild, window resize, scroll extent) that paintStage and resizePending ask for.
#pragma once

#include <QFont>

#include "model/PuzzleState.h"
#include "platform/Canvas.h"
#include "platform/WindowServices.h"

class QImage;

namespace tallix {

// Paints the canvas (0, 0)-(1024, 1000) in logical pixels; the canvas must be on a raster
// target. Reads the state, except for the deferred layout work.
void PaintView(PuzzleState& state, Canvas& canvas, WindowServices& window);

// The sprite sheet as painting copies from it (32-bit pixels); a null image if it is missing.
const QImage& SpriteSheetImage();

// The message line's font: every status text, the stars and the status-5 character fit above
// the board.
QFont MessageFont();
// The variant label's font: the Windows gothic face, a 10-pixel bold cell.
QFont LabelFont();

}  // namespace tallix
