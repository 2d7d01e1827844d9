// The combination view: a small tool window beside the main window that shows, for the cell at
// the board's cursor, its runs and the combinations that can still fill them
// (CombinationFacts.h). A tool window rather than a panel or an overlay: it covers no part of
// the board, the main window keeps its size rule, and it stays with its owner without taking
// the keyboard focus from the board, so the cursor keys move it along.
#pragma once

#include <QWidget>

#include "model/board/Puzzle.h"

class QLabel;

namespace tallix {

class CombinationWindow : public QWidget {
  public:
    explicit CombinationWindow(QWidget* owner);

    // Shows the window beside its owner (to its right, or to its left where the screen ends).
    void ShowBesideOwner();
    // The text for the cell (x, y) of the puzzle; nothing is repainted when it is the same.
    void ShowCell(const Puzzle& state, int x, int y);
    QString Text() const;

  private:
    QLabel* label_;
};

}  // namespace tallix
