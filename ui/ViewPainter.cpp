// Placeholder until the painter lands: teal canvas.
#include "ui/ViewPainter.h"

#include <QPainter>

namespace tallix {

void OnDraw(PuzzleState& state, Canvas& canvas, WindowServices& window) {
    if (state.paintStage == 0) {
        ClearBoard(state);
    }
    (void)window;
    canvas.painter().fillRect(0, 0, 1024, 1000, QColor(0, 128, 128));
    state.paintStage = 2;
}

}  // namespace tallix
