#include "model/play/BoardUndo.h"

#include <utility>

#include "model/play/AnswerActions.h"

namespace tallix {
namespace {

BoardStep StepOf(const Puzzle& puzzle, const RedoRecord& redo) {
    return {puzzle, static_cast<const AnswerRedo&>(redo)};
}

// The board and answer steps on the other side of the last step of from take their place; the
// ones they replace go onto to, for the way back.
void SwapInStep(Puzzle& puzzle, RedoRecord& redo, std::deque<BoardStep>& from,
                std::deque<BoardStep>& to) {
    BoardStep now = StepOf(puzzle, redo);
    BoardStep& step = from.back();
    puzzle = step.puzzle;
    static_cast<AnswerRedo&>(redo) = std::move(step.answer);
    from.pop_back();
    to.push_back(std::move(now));
}

}  // namespace

void RecordBoardStep(const Puzzle& puzzle, RedoRecord& redo) {
    // The step is a new action: what was undone goes first, so the step never holds an answer
    // step to redo that would come back before the step itself.
    DropRedo(redo);
    BoardTimeline& board = redo.board;
    board.done.push_back(StepOf(puzzle, redo));
    if (board.done.size() > BoardTimeline::kCapacity) {
        board.done.pop_front();
    }
}

bool CanUndoLastAction(const Puzzle& puzzle, const RedoRecord& redo) {
    return CanUndoAnswerAction(puzzle, redo) || !redo.board.done.empty();
}

bool CanRedoLastAction(const Puzzle& puzzle, const RedoRecord& redo) {
    return CanRedoAnswerAction(puzzle, redo) || !redo.board.undone.empty();
}

bool UndoLastAction(Puzzle& puzzle, RedoRecord& redo) {
    if (CanUndoAnswerAction(puzzle, redo)) {
        return UndoAnswerAction(puzzle, redo);
    }
    if (redo.board.done.empty()) {
        return false;
    }
    SwapInStep(puzzle, redo, redo.board.done, redo.board.undone);
    return true;
}

bool RedoLastAction(Puzzle& puzzle, RedoRecord& redo) {
    // Answer steps to redo were undone after the board was last put back: they come first.
    if (CanRedoAnswerAction(puzzle, redo)) {
        return RedoAnswerAction(puzzle, redo);
    }
    if (redo.board.undone.empty()) {
        return false;
    }
    SwapInStep(puzzle, redo, redo.board.undone, redo.board.done);
    return true;
}

}  // namespace tallix
