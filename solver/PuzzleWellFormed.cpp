/*
 * Checks well-formedness by running the board scan with callbacks that ignore every report.
 */
#include "solver/PuzzleWellFormed.h"

#include "solver/BoardScan.h"

namespace tallix {

WellFormedness CheckWellFormed(const PuzzleState& state) {
    return ScanBoard(
        state, [](int, int) {}, [](int, int, int, int, int) {});
}

}  // namespace tallix
