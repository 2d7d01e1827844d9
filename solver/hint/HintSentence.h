// The message-line sentences of the hint and of the entry check, in UTF-8. A sentence that says
// "○のマス" goes with a circle on the hint's place.
#pragma once

#include <string>

#include "model/board/Puzzle.h"
#include "solver/hint/EntryCheck.h"
#include "solver/hint/Hint.h"

namespace tallix {

// `puzzle` is the board the hint was found for: the runs are named as they stand in it.
std::string HintSentence(const Puzzle& puzzle, const Hint& hint);

std::string EntryCheckSentence(const EntryCheck& check);

}  // namespace tallix
