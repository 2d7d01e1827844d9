// The session's answer to "a new puzzle took the board's place", whoever brought it (open,
// import, paste, the generator, the new-puzzle command, the command line), and to a save under
// a new name.
#pragma once

#include "ui/common/PuzzleReports.h"

namespace tallix {

class BoardView;
class MainWindow;
struct Session;

class PuzzleArrival : public PuzzleReports {
  public:
    PuzzleArrival(Session& session, MainWindow& window, BoardView& view);

    // Forgets what could be redone (and, when the board changed, the marks' undo steps), names
    // the puzzle in the caption, takes the view's marks away, resets the scroll sizes, has the
    // next paint size the window when the board changed, and repaints.
    void PuzzleArrived(const ArrivedPuzzle& arrived) override;
    void PuzzleSaved(const QString& path) override;

  private:
    void ShowCaption();

    Session& session_;
    MainWindow& window_;
    BoardView& view_;
};

}  // namespace tallix
