// What the view shows for a hint or an entry check: the sentence on the message line and the
// circles it refers to.
#pragma once

#include "draw/ViewMarks.h"
#include "model/board/Puzzle.h"
#include "solver/hint/EntryCheck.h"
#include "solver/hint/Hint.h"

namespace tallix {

// `puzzle` is the board the hint was found for.
ViewMarks MarksForHint(const Puzzle& puzzle, const Hint& hint);

ViewMarks MarksForEntryCheck(const EntryCheck& check);

}  // namespace tallix
