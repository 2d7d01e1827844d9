// Presses in the answer modes, and what a press does at one place, for a press and a key alike.
#pragma once

#include "draw/WindowServices.h"
#include "model/board/Puzzle.h"
#include "ui/board/EditorParts.h"
#include "ui/board/PressPrologue.h"

namespace tallix::interaction {

void AnswerLeftPress(EditorParts& parts, WindowServices& window, const Press& press);
void AnswerRightPress(EditorParts& parts, WindowServices& window, const Press& press);

// (x, y) is a cell in the grid. The digit bar's digit d (1..9) is chosen; a left press on a
// cell enters the chosen digit into it when it is empty and the placement check allows it; a
// right press while answering erases its digit. Entering and erasing repaint the message line
// whenever they change the status (the refusal, or the accepted entry or erase that clears it).
void ChooseDigit(Puzzle& state, WindowServices& window, const Press& press, int digit);
void EnterChosenDigit(EditorParts& parts, WindowServices& window, const Press& press, int x, int y);
void EraseDigit(EditorParts& parts, WindowServices& window, const Press& press, int x, int y);
// Repaints the cells whose pencil marks the last action changed.
void RepaintChangedMarks(const RedoRecord& redo, WindowServices& window, const Press& press);

}  // namespace tallix::interaction
