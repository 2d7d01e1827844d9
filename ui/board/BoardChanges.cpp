/*
 * Turns each change an input names into one InvalidateRect on the window: the layout gives the
 * part's rectangle on the canvas, and CanvasToScreen shifts it by the scroll offsets read at that
 * moment. The status is recorded when a BoardChanges is made, so Finish can repaint the message
 * line once the input is over.
 */
#include "ui/board/BoardChanges.h"

#include "draw/Layout.h"

namespace tallix {

Rect CanvasToScreen(const Rect& canvas, const WindowServices& window) {
    return canvas.shifted(-window.ScrollX(), -window.ScrollY());
}

BoardChanges::BoardChanges(const Puzzle& puzzle, WindowServices& window)
    : puzzle_(puzzle), window_(window), shownStatus_(puzzle.status) {}

void BoardChanges::Cell(int x, int y) {
    CanvasArea(layout::CellRect(x, y));
}

void BoardChanges::DigitBarCell(int digit) {
    CanvasArea(layout::DigitBarCell(layout::BoardPixelWidth(puzzle_.width), digit));
}

void BoardChanges::SumBarCell(int number) {
    CanvasArea(layout::SumBarCell(layout::BoardPixelWidth(puzzle_.width), number));
}

void BoardChanges::Buttons() {
    CanvasArea(layout::ButtonColumn(layout::BoardPixelWidth(puzzle_.width)));
}

void BoardChanges::DigitBarSwitch() {
    CanvasArea(layout::DigitBarSwitch(layout::BoardPixelWidth(puzzle_.width)));
}

void BoardChanges::CanvasArea(const Rect& canvas) {
    window_.InvalidateRect(CanvasToScreen(canvas, window_));
}

void BoardChanges::All() {
    allRepainted_ = true;
    window_.InvalidateAll();
}

void BoardChanges::AllNow() {
    window_.RepaintAllNow();
}

void BoardChanges::Finish() {
    // Example: the status was None when the input began and is Contradiction now, with no All
    // call: the message line alone is invalidated. After All, everything is already invalid, so
    // nothing is added.
    if (!allRepainted_ && puzzle_.status != shownStatus_) {
        CanvasArea(layout::MessageLineArea());
    }
    // Taking the status again means a second Finish repaints the line only on a further change.
    shownStatus_ = puzzle_.status;
}

}  // namespace tallix
