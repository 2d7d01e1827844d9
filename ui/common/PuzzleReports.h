// What the board, the file and the tool commands tell the session about the puzzle: a new one
// took the board's place, or it was saved under a name. The application answers both in one
// place (ui/app/PuzzleArrival.h): the caption, what can be redone, the view's sizes and repaint.
#pragma once

#include <QString>

namespace tallix {

struct ArrivedPuzzle {
    // The file it was read from; empty for an untitled puzzle (an import, a paste, a generated
    // puzzle, the new-puzzle command, or a command-line file that could not be read).
    QString path;
    // False when the board stayed as it was (the new-puzzle command): the window keeps its size
    // and undo (digits and marks) still works on it.
    bool boardChanged = true;
};

class PuzzleReports {
  public:
    virtual ~PuzzleReports() = default;
    // The puzzle (and, when the board changed, the view state) is already in place.
    virtual void PuzzleArrived(const ArrivedPuzzle& arrived) = 0;
    // The puzzle was written to path: the caption names that file from now on.
    virtual void PuzzleSaved(const QString& path) = 0;
};

}  // namespace tallix
