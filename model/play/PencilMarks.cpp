/*
 * Converts between a cell's nine candidate flags and a digit set with bit d - 1 for digit d, and
 * builds the set of digits the placement check allows in a cell. SetPencilMarks writes all nine
 * flags, so an absent digit clears its flag.
 */
#include "model/play/PencilMarks.h"

#include "model/play/PlacementCheck.h"

namespace tallix {

std::uint16_t PencilMarksOf(const Cell& cell) {
    std::uint16_t marks = 0;
    for (int d = 1; d <= 9; ++d) {
        if (cell.excluded(d) != 0) {
            marks |= PencilMarkBit(d);
        }
    }
    return marks;
}

void SetPencilMarks(Cell& cell, std::uint16_t marks) {
    for (int d = 1; d <= 9; ++d) {
        cell.setExcluded(d, (marks & PencilMarkBit(d)) != 0 ? 1 : 0);
    }
}

std::uint16_t AllowedDigits(const Puzzle& puzzle, int x, int y) {
    std::uint16_t allowed = 0;
    for (int d = 1; d <= 9; ++d) {
        if (DigitAllowed(puzzle, x, y, d)) {
            allowed |= PencilMarkBit(d);
        }
    }
    return allowed;
}

}  // namespace tallix
