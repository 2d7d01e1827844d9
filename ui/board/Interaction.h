// What each mouse press on the view does, in every mode. Points are client coordinates; the
// scroll position comes from the window services at the press. The board's keys act through the
// same pieces.
#pragma once

#include <optional>

#include "draw/Rect.h"
#include "draw/WindowServices.h"
#include "model/board/Puzzle.h"
#include "model/play/CellCursor.h"
#include "ui/board/EditorParts.h"

namespace tallix {

// Where a press landed: the logical point (the client point plus the scroll position) and the
// scroll position read at the press, which shifts logical rectangles back to client ones.
struct Press {
    int x = 0;
    int y = 0;
    int scrollX = 0;
    int scrollY = 0;
};

// Both return the press they handled.
Press PressLeft(EditorParts& parts, WindowServices& window, int clientX, int clientY);
Press PressRight(EditorParts& parts, WindowServices& window, int clientX, int clientY);
// Either button let go: the capture ends.
void ReleasePress(WindowServices& window);

// The pieces the handlers above are made of.
namespace interaction {

// Captures the mouse and reads the scroll position into the press.
Press PressPrologue(WindowServices& window, int clientX, int clientY);
// A key has no point: it acts as a press at the view's top-left corner with the scroll position
// read now, and captures nothing.
Press KeyOrigin(const WindowServices& window);

// Invalidates a rectangle given in logical pixels, shifted back by the press's scroll position.
void InvalidateLogical(const Press& press, WindowServices& window, const Rect& logical);

// The board cell under the press point, with the offsets of the point inside the cell.
struct BoardHit {
    int x = 0;
    int y = 0;
    int dx = 0;  // 0..23
    int dy = 0;  // 0..23
    // Below 20: the upper right part (across clue); above 20: the lower left part (down clue).
    int side() const { return 24 - dx + dy; }
};
// True when the press point lies strictly inside the board and the cell inside the grid.
bool HitBoard(const Puzzle& state, const Press& press, BoardHit& hit);

void CreationLeftPress(EditorParts& parts, WindowServices& window, const Press& press);
void CreationRightPress(Puzzle& state, WindowServices& window, const Press& press);
void AnswerLeftPress(EditorParts& parts, WindowServices& window, const Press& press);
void AnswerRightPress(EditorParts& parts, WindowServices& window, const Press& press);

// What a press does at one place, for a press and a key alike. (x, y) is a cell in the grid.
// Answer modes: the digit bar's digit d (1..9) is chosen; a left press on a cell enters the
// chosen digit into it when it is empty and the placement check allows it; a right press while
// answering erases its digit. Entering and erasing repaint the message line whenever they change
// the status (the refusal, or the accepted entry or erase that clears it).
void ChooseDigit(Puzzle& state, WindowServices& window, const Press& press, int digit);
void EnterChosenDigit(EditorParts& parts, WindowServices& window, const Press& press, int x, int y);
void EraseDigit(EditorParts& parts, WindowServices& window, const Press& press, int x, int y);
// Creation mode: the sum bar's number is chosen (1 and 2, the blank cells, keep the choice); a
// typed number is chosen only when the bar has it (3..45), else false and nothing happens. A
// left press on a cell makes a white cell black, or puts the chosen sum on that side of a black
// cell with no clue there; a right press takes the clue off that side, or makes a black cell
// without clues white. No side (a press on the diagonal) sets or takes off no clue.
void ChooseSum(Puzzle& state, WindowServices& window, const Press& press, int number);
bool ChooseTypedSum(Puzzle& state, WindowServices& window, const Press& press, int number);
void SetCellWithLeftPress(Puzzle& state, WindowServices& window, const Press& press, int x,
                          int y, std::optional<ClueSide> side);
void ClearCellWithRightPress(Puzzle& state, WindowServices& window, const Press& press, int x,
                             int y, std::optional<ClueSide> side);

// The two buttons beside the board; what they do depends on the mode. The caller has already
// hit-tested the press.
void PressSwitchButton(EditorParts& parts, WindowServices& window);
void PressActionButton(EditorParts& parts, WindowServices& window);

// Ctrl+Z does what the back-one button does, while it is there (answering). Ctrl+Y puts back
// the entry undone last, while answering. Both repaint everything when they change something.
void UndoByKey(EditorParts& parts, WindowServices& window);
void RedoByKey(EditorParts& parts, WindowServices& window);

}  // namespace interaction
}  // namespace tallix
