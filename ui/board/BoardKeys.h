// The board's keys: the cell cursor and what each key does in each mode. A key acts through the
// same handlers as a press on the cursor's cell, and repaints what it changed as that press would.
// The view turns Qt's key events into strokes.
#pragma once

#include <string>

#include "draw/Rect.h"
#include "draw/WindowServices.h"
#include "model/board/Puzzle.h"
#include "model/play/CellCursor.h"
#include "ui/board/BoardChanges.h"
#include "ui/board/EditorParts.h"

namespace tallix {

enum class BoardKey {
    Left,  // the arrows; with Ctrl to the ends of the runs
    Right,
    Up,
    Down,
    Home,  // with Ctrl to the board's corners
    End,
    Digit,       // 0..9, the main keys or the keypad
    Mark,        // Shift + 1..9: the pencil mark of that digit
    MarkSwitch,  // M: the digit bar between entering and marking
    Delete,
    Backspace,
    Space,
    Tab,
    Enter,  // Return or the keypad's Enter
    Slash,
    Escape,
};

struct KeyStroke {
    BoardKey key = BoardKey::Escape;
    int digit = 0;         // for BoardKey::Digit and BoardKey::Mark
    bool control = false;  // Ctrl held
};

// What the keys keep between strokes: the cursor and, in creation mode, the clue being typed.
struct KeyboardState {
    CellCursor cursor;
    int typedClue = 0;    // the digits typed so far, as a number
    int typedDigits = 0;  // how many: 0, 1 or 2
    // What the last stroke has to say on the message line (UTF-8): why a key was refused, or the
    // side and the clue being typed. Empty when it says nothing.
    std::string message;
};

// Handles one stroke. False when the key means nothing in the current mode: the view passes it
// on.
//   every mode     arrows, Home, End (with or without Ctrl) move the cursor
//   answer modes   1..9 choose that digit on the bar and enter it into the cursor's cell;
//                  Shift + 1..9 choose it and toggle its pencil mark there; 0, Delete and
//                  Backspace erase its digit, or the marks of an empty cell; M turns the digit
//                  bar between entering and marking
//   creation mode  Space turns a white cell black or a black cell without clues white;
//                  digits type a clue of one or two digits, Enter puts it on the cursor's side
//                  and turns back to down (every clue starts down), / puts it there and turns
//                  to the other side, Tab only turns, Escape drops it, Backspace takes back a
//                  typed digit; Delete removes the clue on the cursor's side (or, with none,
//                  makes a black cell white) as a right press
bool HandleBoardKey(EditorParts& parts, WindowServices& window, KeyboardState& keys,
                    const KeyStroke& stroke);

// A press on board cell (x, y) takes the cursor there and drops a half-typed clue; a press
// anywhere else only drops the clue (DropTypedClue), repainting the cursor that showed it.
void MoveCursorByPress(const Puzzle& state, WindowServices& window, KeyboardState& keys, int x,
                       int y);
void DropTypedClue(WindowServices& window, KeyboardState& keys);
void DropTypedClue(BoardChanges& changes, KeyboardState& keys);

// Where the cursor is drawn, in logical pixels: its cell with the grid lines around it.
Rect CursorArea(const CellCursor& cursor);

}  // namespace tallix
