// What an input changed on the board, said in the board's words (cells, the digit bar, the sum
// bar, the buttons, the message line, everything, or a place on the canvas). The one mapping from
// the canvas to the screen (CanvasToScreen) turns each into a rectangle to repaint, through the
// layout of the board shown and the view's scroll position at that moment; a zoom belongs there
// too.
#pragma once

#include "draw/Rect.h"
#include "draw/WindowServices.h"
#include "model/board/Puzzle.h"

namespace tallix {

// The one mapping from canvas pixels to the view's client pixels.
Rect CanvasToScreen(const Rect& canvas, const WindowServices& window);

// One input's changes, repainted as they are said, in order.
class BoardChanges {
  public:
    // puzzle: the board the input works on; the message line shows its status as it is now.
    BoardChanges(const Puzzle& puzzle, WindowServices& window);
    BoardChanges(const BoardChanges&) = delete;
    BoardChanges& operator=(const BoardChanges&) = delete;

    void Cell(int x, int y);
    void DigitBarCell(int digit);
    void SumBarCell(int number);
    void Buttons();  // the two buttons beside the board
    void DigitBarSwitch();
    void CanvasArea(const Rect& canvas);
    void All();
    // Everything, painted before this returns: a long analysis shows its waiting message first.
    void AllNow();
    // The input is over: the message line follows the status it shows, unless everything was
    // repainted already.
    void Finish();

  private:
    const Puzzle& puzzle_;
    WindowServices& window_;
    Status shownStatus_;
    bool allRepainted_ = false;
};

}  // namespace tallix
