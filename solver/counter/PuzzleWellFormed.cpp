#include "solver/counter/PuzzleWellFormed.h"

#include "solver/counter/BoardScan.h"

namespace tallix {

WellFormedness CheckWellFormed(const Puzzle& state) {
    return ScanBoard(
        state, [](int, int) {}, [](int, int, Direction, int, int) {});
}

}  // namespace tallix
