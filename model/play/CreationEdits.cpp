#include "model/play/CreationEdits.h"

#include <algorithm>
#include <iterator>

#include "model/play/BoardUndo.h"

namespace tallix {
namespace {

constexpr int kSmallestClue = 3;
constexpr int kLargestClue = 45;

// The cell as the edit leaves it; the board step is noted only when it differs.
bool CommitCell(Puzzle& puzzle, RedoRecord& redo, int x, int y, const Cell& edited) {
    Cell& cell = puzzle.cell(x, y);
    if (std::equal(std::begin(cell.bytes), std::end(cell.bytes), std::begin(edited.bytes))) {
        return false;
    }
    RecordBoardStep(puzzle, redo);
    cell = edited;
    return true;
}

}  // namespace

bool PutBlackOrClue(Puzzle& puzzle, RedoRecord& redo, int x, int y, std::optional<ClueSide> side) {
    Cell edited = puzzle.cell(x, y);
    if (edited.isEmptyWhite()) {
        edited.setContent(kBlack);
        edited.setAcrossClue(0);
        edited.setDownClue(0);
    } else if (edited.isBlack()) {
        // A set clue is never replaced: it has to be removed first.
        const std::int8_t sum = puzzle.selectedNumber;
        const bool usable = sum >= kSmallestClue && sum <= kLargestClue;
        if (usable && side == ClueSide::Across && edited.acrossClue() == 0) {
            edited.setAcrossClue(sum);
        } else if (usable && side == ClueSide::Down && edited.downClue() == 0) {
            edited.setDownClue(sum);
        }
    }
    return CommitCell(puzzle, redo, x, y, edited);
}

bool TakeClueOrBlack(Puzzle& puzzle, RedoRecord& redo, int x, int y, std::optional<ClueSide> side) {
    Cell edited = puzzle.cell(x, y);
    if (!edited.isBlack()) {
        return false;
    }
    // A black cell goes back to white in steps: one clue per press, then the cell itself.
    if (edited.acrossClue() == 0 && edited.downClue() == 0) {
        edited.setContent(kEmptyWhite);
    } else if (side == ClueSide::Across && edited.acrossClue() != 0) {
        edited.setAcrossClue(0);
    } else if (side == ClueSide::Down && edited.downClue() != 0) {
        edited.setDownClue(0);
    }
    return CommitCell(puzzle, redo, x, y, edited);
}

}  // namespace tallix
