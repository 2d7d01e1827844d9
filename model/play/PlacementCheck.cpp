// Whether the chosen digit may go into an empty white cell: back along each run to its clue cell
// (the run walk), then on to the run's end.
#include "model/play/PlacementCheck.h"

#include "model/board/RunWalk.h"
#include "model/board/StatusText.h"

namespace tallix {
namespace {

// The digits of a run seen so far, counting the tested digit.
struct RunTally {
    int sum = 0;
    bool open = false;    // another cell of the run is still empty
    bool repeat = false;  // another cell already holds the tested digit

    void Add(const Cell& cell, int digit) {
        if (cell.content() == kDigitBase + digit) {
            repeat = true;
        } else if (cell.isEmptyWhite()) {
            open = true;
        } else {
            sum += cell.content() - kDigitBase;
        }
    }
};

bool RunAllows(const Puzzle& puzzle, int x, int y, Direction direction, int digit) {
    RunTally tally;
    tally.sum = digit;
    const auto add = [&](const Cell& cell, int, int) { tally.Add(cell, digit); };
    // A run that meets the grid's edge before a black cell (a whitened border cell) has no clue.
    int clueX = 0;
    int clueY = 0;
    const bool hasClueCell = WalkToRunClue(puzzle, x, y, direction, clueX, clueY, add);
    const int clue = hasClueCell ? puzzle.cell(clueX, clueY).clue(direction) : 0;
    // Onwards to the grid's edge, not the board's: the placement looks at what the grid holds.
    const int stepX = direction == Direction::Across ? 1 : 0;
    const int stepY = 1 - stepX;
    for (int ax = x + stepX, ay = y + stepY;
         puzzle.inGrid(ax, ay) && !puzzle.cell(ax, ay).isBlack(); ax += stepX, ay += stepY) {
        tally.Add(puzzle.cell(ax, ay), digit);
    }
    if (tally.repeat) {
        return false;
    }
    return tally.open ? tally.sum < clue : tally.sum == clue;
}

}  // namespace

bool DigitAllowed(const Puzzle& puzzle, int x, int y, int digit) {
    return digit >= 1 && digit <= 9 && puzzle.inGrid(x, y) &&
           RunAllows(puzzle, x, y, Direction::Across, digit) &&
           RunAllows(puzzle, x, y, Direction::Down, digit);
}

Placement CheckPlacement(Puzzle& puzzle, int x, int y) {
    const bool allowed = DigitAllowed(puzzle, x, y, puzzle.selectedNumber);
    puzzle.status = allowed ? Status::None : Status::Refused;
    return allowed ? Placement::Allowed : Placement::Refused;
}

}  // namespace tallix
