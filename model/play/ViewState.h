// What the view shows beside the puzzle: the red circle of a contradiction or a second solution,
// the character after the second-solution message and the stars after the solved message. The
// painter (draw/ViewPainter.h) draws each while the puzzle's status asks for it; none of them is
// stored in the .sum file. The editor owns one for its window, tallix-cli render one per picture.
#pragma once

#include <cstdint>

#include "model/board/BoardPlace.h"
#include "model/board/Puzzle.h"
#include "model/play/AnswerHistory.h"

namespace tallix {

struct ViewState {
    // The red circle, drawn while the status is Contradiction or SecondSolution: circleKind 0 on
    // the white cell (circleColumn, circleRow), 1 on the across clue, 2 on the down clue of that
    // black cell. The editor's analysis starts from this place and leaves its error place here;
    // the uniqueness check puts its place here.
    std::int16_t circleColumn = 0;
    std::int16_t circleRow = 0;
    std::int16_t circleKind = 0;
    // After the second-solution message: the second solution's digit in the circled cell.
    std::int16_t messageNumber = 0;
    // The trial rounds of the last analysis shown: the stars after the solved message.
    std::int16_t trialRounds = 0;
    // The digit bar marks (a press on a cell toggles the chosen digit's pencil mark) instead of
    // entering; the editor's switch under the bar shows it.
    bool digitBarMarks = false;

    BoardPlace circlePlace() const { return {circleColumn, circleRow, circleKind}; }
    void setCirclePlace(const BoardPlace& place) {
        circleColumn = static_cast<std::int16_t>(place.column);
        circleRow = static_cast<std::int16_t>(place.row);
        circleKind = static_cast<std::int16_t>(place.kind);
    }
};

// After a good read of a .sum file. The file keeps status SecondSolution but not where the
// second solution goes: the place and the digit left from this session's last check would point
// at the wrong cell, so they start as in a freshly started program, the digit 0 and the circle on
// the corner, which is no puzzle cell. Any other status keeps what the view shows.
inline void ShowReadPuzzle(const Puzzle& puzzle, ViewState& view) {
    if (puzzle.status == Status::SecondSolution) {
        view.messageNumber = 0;
        view.setCirclePlace(BoardPlace{});
    }
}

// A puzzle read from a file or imported took the board's place: nothing undone belongs to it,
// and the view shows it as ShowReadPuzzle says.
inline void TakeReadPuzzle(const Puzzle& puzzle, ViewState& view, RedoRecord& redo) {
    ForgetRedo(redo);
    ShowReadPuzzle(puzzle, view);
}

}  // namespace tallix
