/*
 * Runs the shared scan with callbacks that do nothing, so only its first fault comes back.
 */
#include "solver/counter/PuzzleWellFormed.h"

#include "solver/counter/BoardScan.h"

namespace tallix {

WellFormedness CheckWellFormed(const Puzzle& puzzle) {
    return ScanBoard(
        puzzle, [](int, int) {}, [](int, int, Direction, int, int) {});
}

}  // namespace tallix
