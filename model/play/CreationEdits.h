// What a press or a key does to one cell in creation mode, each change one board step for undo
// (model/play/BoardUndo.h).
#pragma once

#include <optional>

#include "model/board/Puzzle.h"
#include "model/play/AnswerHistory.h"
#include "model/play/CellCursor.h"

namespace tallix {

// A left press: makes the white cell (x, y) black, or puts the chosen sum on that side of the
// black cell with no clue there. A set clue is never replaced, a chosen number outside 3..45 is
// never a clue, and no side (the diagonal) sets none. False when nothing changed.
bool PutBlackOrClue(Puzzle& puzzle, RedoRecord& redo, int x, int y, std::optional<ClueSide> side);
// A right press: takes the clue off that side of the black cell (x, y), or makes a black cell
// without clues white. False when nothing changed.
bool TakeClueOrBlack(Puzzle& puzzle, RedoRecord& redo, int x, int y, std::optional<ClueSide> side);

}  // namespace tallix
