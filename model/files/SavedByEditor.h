// A puzzle as the editor saves it: after its first paint (paint stage 2), which is what every
// .sum file the editor writes holds. tallix-cli writes its new, generated and converted puzzles
// the same way, so their bytes are the editor's.
#pragma once

#include <cstdint>

#include "model/board/Puzzle.h"

namespace tallix {

inline constexpr std::int8_t kPaintedStage = 2;

inline void AsSavedByEditor(Puzzle& puzzle) {
    puzzle.paintStage = kPaintedStage;
}

}  // namespace tallix
