// Whether the chosen digit may go into an empty white cell: it must not repeat a digit of its
// across or down run, must not complete a run with a sum other than the clue, and must not bring
// an incomplete run to its clue or beyond.
#include "model/StatusText.h"
#include "ui/Interaction.h"

namespace tallix {
namespace {

// The digits of a run seen so far, counting the tested digit.
struct RunTally {
    int sum = 0;
    bool open = false;    // another cell of the run is still empty
    bool repeat = false;  // another cell already holds the tested digit
};

// Walks from (x, y) in steps of (stepX, stepY) until a black cell or the grid's edge, adding
// what it passes to the tally. Returns the black cell that ended the walk, or null at the edge.
const Cell* WalkRun(const PuzzleState& state, int x, int y, int stepX, int stepY, int digit,
                    RunTally& tally) {
    for (; state.inGrid(x, y); x += stepX, y += stepY) {
        const Cell& cell = state.cell(x, y);
        if (cell.isBlack()) {
            return &cell;
        }
        if (cell.content() == kDigitBase + digit) {
            tally.repeat = true;
            return nullptr;
        }
        if (cell.isEmptyWhite()) {
            tally.open = true;
        } else {
            tally.sum += cell.content() - kDigitBase;
        }
    }
    return nullptr;
}

bool RunAllows(const PuzzleState& state, int x, int y, int direction, int digit) {
    const int stepX = direction == kAcross ? 1 : 0;
    const int stepY = direction == kAcross ? 0 : 1;
    RunTally tally;
    tally.sum = digit;
    // A run that meets the grid's edge before a black cell (a whitened border cell) has no clue.
    const Cell* clueCell = WalkRun(state, x - stepX, y - stepY, -stepX, -stepY, digit, tally);
    if (tally.repeat) {
        return false;
    }
    const int clue = clueCell != nullptr ? clueCell->clue(direction) : 0;
    WalkRun(state, x + stepX, y + stepY, stepX, stepY, digit, tally);
    if (tally.repeat) {
        return false;
    }
    return tally.open ? tally.sum < clue : tally.sum == clue;
}

}  // namespace

void CheckPlacement(PuzzleState& state, int x, int y) {
    const int digit = state.selectedNumber;
    const bool allowed = digit >= 1 && digit <= 9 && state.inGrid(x, y) &&
                         RunAllows(state, x, y, kAcross, digit) &&
                         RunAllows(state, x, y, kDown, digit);
    state.status = static_cast<std::int8_t>(allowed ? kStatusNone : kStatusRefused);
}

}  // namespace tallix
