// Presses in the answer modes, and what a press does at one place, for a press and a key alike.
#pragma once

#include <optional>

#include "model/board/Puzzle.h"
#include "model/play/PlacementCheck.h"
#include "ui/board/BoardChanges.h"
#include "ui/board/EditorParts.h"
#include "ui/board/PressPrologue.h"

namespace tallix::interaction {

void AnswerLeftPress(EditorParts& parts, BoardChanges& changes, const Press& press);
void AnswerRightPress(EditorParts& parts, BoardChanges& changes, const Press& press);

// (x, y) is a cell in the grid. The digit bar's digit d (1..9) is chosen; a left press on a
// cell enters the chosen digit into it when it is empty and the placement check allows it; a
// right press while answering erases its digit. Entering and erasing repaint the message line
// whenever they change the status (the refusal, or the accepted entry or erase that clears it):
// BoardChanges::Finish sees to that.
void ChooseDigit(Puzzle& state, BoardChanges& changes, int digit);
// The verdict on the chosen digit; none when the cell was not empty.
std::optional<Placement> EnterChosenDigit(EditorParts& parts, BoardChanges& changes, int x, int y);
// False when the cell held no digit to erase (or the mode erases none).
bool EraseDigit(EditorParts& parts, BoardChanges& changes, int x, int y);
// Repaints the cells whose pencil marks the last action changed.
void RepaintChangedMarks(const RedoRecord& redo, BoardChanges& changes);

}  // namespace tallix::interaction
