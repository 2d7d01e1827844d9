/*
 * Serialises a heap copy of the puzzle with its non-work fields reset, so two states compare by
 * their answer alone.
 */
#include "model/files/WorkBytes.h"

#include <algorithm>
#include <memory>

#include "model/files/SumFile.h"

namespace tallix {

std::string WorkBytes(const Puzzle& state) {
    auto work = std::make_unique<Puzzle>(state);  // large: on the heap
    work->paintStage = 0;
    work->selectedNumber = 0;
    work->status = Status::None;
    std::fill(std::begin(work->comboMask), std::end(work->comboMask), '\0');
    const int kept = std::clamp<int>(work->historyCount, 0, kHistoryCapacity);
    // Slots at or past the clamped count are zeroed; a count of 5 keeps slots 0..4 as they are.
    for (int i = kept; i < kHistoryCapacity; ++i) {
        work->historyValue[i] = 0;
        work->historyColumn[i] = 0;
        work->historyRow[i] = 0;
    }
    return SumFileBytes(*work);
}

}  // namespace tallix
