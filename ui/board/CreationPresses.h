// Presses in creation mode, and what a press does at one place, for a press and a key alike.
#pragma once

#include <optional>

#include "model/board/Puzzle.h"
#include "model/play/CellCursor.h"
#include "ui/board/BoardChanges.h"
#include "ui/board/EditorParts.h"
#include "ui/board/PressPrologue.h"

namespace tallix::interaction {

void CreationLeftPress(EditorParts& parts, BoardChanges& changes, const Press& press);
void CreationRightPress(EditorParts& parts, BoardChanges& changes, const Press& press);

// The sum bar's number is chosen (1 and 2, the blank cells, keep the choice); a typed number is
// chosen only when the bar has it (3..45), else false and nothing happens. A left press on a
// cell makes a white cell black, or puts the chosen sum on that side of a black cell with no
// clue there; a right press takes the clue off that side, or makes a black cell without clues
// white. No side (a press on the diagonal) sets or takes off no clue. Each change is one step
// for undo (model/play/CreationEdits.h); the cell is repainted whenever it is white or black.
void ChooseSum(Puzzle& state, BoardChanges& changes, int number);
bool ChooseTypedSum(Puzzle& state, BoardChanges& changes, int number);
void SetCellWithLeftPress(EditorParts& parts, BoardChanges& changes, int x, int y,
                          std::optional<ClueSide> side);
void ClearCellWithRightPress(EditorParts& parts, BoardChanges& changes, int x, int y,
                             std::optional<ClueSide> side);

}  // namespace tallix::interaction
