/*
 * Routes one key stroke first to cursor movement, then to the answer-mode or creation-mode keys,
 * all through one BoardChanges whose Finish runs after the handler. Answer keys reuse the press
 * handlers: they choose the digit on the bar, then enter it or toggle its mark in the cursor's
 * cell. Creation keys build a clue of up to two digits in KeyboardState, and PutTypedClue checks
 * it and sets it through the left-press handler. The half-typed clue lives only in KeyboardState;
 * a cursor move, a press or any answer-mode stroke drops it and repaints the cursor that showed
 * it.
 */
#include "ui/board/BoardKeys.h"

#include <optional>

#include "draw/Layout.h"
#include "model/play/PencilMarks.h"
#include "ui/board/AnswerPresses.h"
#include "ui/board/CreationPresses.h"
#include "ui/board/PencilPresses.h"
#include "ui/common/StringTable.h"

namespace tallix {
namespace {

// A further digit shifts the first one out (see the Digit case), so typedDigits stays in 0..2.
constexpr int kLongestClueDigits = 2;

// The side named as the menus and hints name it, with the clue typed so far.
std::string SideAndTypedClue(const KeyboardState& keys) {
    const UiText side =
        keys.cursor.side == ClueSide::Across ? UiText::SideAcross : UiText::SideDown;
    // With nothing typed, only the side's name shows.
    if (keys.typedDigits == 0) {
        return UiUtf8(side);
    }
    return UiString(UiText::TypedClue).arg(UiString(side)).arg(keys.typedClue).toStdString();
}

// Why the cursor's side cannot take a clue now; none when it can.
std::optional<UiText> ClueRefusal(const Puzzle& state, const CellCursor& cursor) {
    const Cell& cell = state.cell(cursor.x, cursor.y);
    if (!cell.isBlack()) {
        return UiText::KeyClueOnWhiteCell;
    }
    // The checks run in this order, so a white cell is reported before any run test. The run
    // starts in the cell to the right (across) or below (down); off the board or black there means
    // the side has no run.
    const bool across = cursor.side == ClueSide::Across;
    const int nextX = across ? cursor.x + 1 : cursor.x;
    const int nextY = across ? cursor.y : cursor.y + 1;
    if (!state.onBoard(nextX, nextY) || state.cell(nextX, nextY).isBlack()) {
        return across ? UiText::KeyNoAcrossRun : UiText::KeyNoDownRun;
    }
    // A side that already holds a clue is refused rather than overwritten.
    if ((across ? cell.acrossClue() : cell.downClue()) != 0) {
        return UiText::KeyClueAlreadySet;
    }
    return std::nullopt;
}

// Every mode but creation counts as an answer mode here.
bool IsAnswerMode(Mode mode) {
    return mode != Mode::Creation;
}

void ClearTypedClue(KeyboardState& keys) {
    keys.typedClue = 0;
    keys.typedDigits = 0;
}

// Arrows, Home and End, in every mode.
bool MoveCursor(const Puzzle& state, BoardChanges& changes, KeyboardState& keys,
                const KeyStroke& stroke) {
    const CellCursor from = keys.cursor;
    CellCursor to = from;
    // With Ctrl the arrows jump, otherwise they step one cell.
    const auto arrow = [&](CursorDirection direction) {
        return stroke.control ? Jumped(state, from, direction) : Stepped(state, from, direction);
    };
    switch (stroke.key) {
        case BoardKey::Left:
            to = arrow(CursorDirection::Left);
            break;
        case BoardKey::Right:
            to = arrow(CursorDirection::Right);
            break;
        case BoardKey::Up:
            to = arrow(CursorDirection::Up);
            break;
        case BoardKey::Down:
            to = arrow(CursorDirection::Down);
            break;
        case BoardKey::Home:
            to = stroke.control ? ToBoardStart(state, from) : ToRowStart(state, from);
            break;
        case BoardKey::End:
            to = stroke.control ? ToBoardEnd(state, from) : ToRowEnd(state, from);
            break;
        // Any other key is left to the mode's handlers.
        default:
            return false;
    }
    // A move that goes nowhere, such as at an edge, still takes the key and drops a half-typed
    // clue.
    if (to.x == from.x && to.y == from.y) {
        DropTypedClue(changes, keys);
        return true;
    }
    ClearTypedClue(keys);
    // The old cell is invalidated before the cursor changes, because CursorArea reads the cursor
    // it is given.
    changes.CanvasArea(CursorArea(from));
    keys.cursor = to;
    changes.CanvasArea(CursorArea(to));
    return true;
}

bool AnswerKey(EditorParts& parts, BoardChanges& changes, KeyboardState& keys,
               const KeyStroke& stroke) {
    Puzzle& state = parts.puzzle;
    const int x = keys.cursor.x;
    const int y = keys.cursor.y;
    // Digit 0 falls through to the erase branch below.
    if (stroke.key == BoardKey::Digit && stroke.digit >= 1 && stroke.digit <= 9) {
        const Cell& cell = state.cell(x, y);
        if (cell.isBlack()) {
            // The message explains the refusal, but the digit is still chosen on the bar;
            // EnterChosenDigit then changes nothing in a cell that is not empty.
            keys.message = UiUtf8(UiText::KeyDigitOnBlackCell);
        } else if (!cell.isEmptyWhite()) {
            keys.message = UiUtf8(UiText::KeyDigitOnFilledCell);
        }
        // As a press on the digit bar, then a left press on the cursor's cell.
        interaction::ChooseDigit(state, changes, stroke.digit);
        interaction::EnterChosenDigit(parts, changes, x, y);
        return true;
    }
    if (stroke.key == BoardKey::Mark && stroke.digit >= 1 && stroke.digit <= 9) {
        const Cell& cell = state.cell(x, y);
        if (cell.isBlack()) {
            keys.message = UiUtf8(UiText::KeyDigitOnBlackCell);
        } else if (!cell.isEmptyWhite()) {
            keys.message = UiUtf8(UiText::KeyMarkOnFilledCell);
        }
        interaction::ChooseDigit(state, changes, stroke.digit);
        interaction::ToggleMarkAt(parts, changes, x, y, stroke.digit);
        return true;
    }
    if (stroke.key == BoardKey::MarkSwitch) {
        interaction::SwitchDigitBar(parts, changes);
        return true;
    }
    // Digit 0, Delete and Backspace act like a right press: an empty cell's marks go first, and a
    // digit is erased only when there were no marks.
    if ((stroke.key == BoardKey::Digit && stroke.digit == 0) || stroke.key == BoardKey::Delete ||
        stroke.key == BoardKey::Backspace) {
        if (!interaction::ClearMarksAt(parts, changes, x, y)) {
            interaction::EraseDigit(parts, changes, x, y);
        }
        return true;
    }
    return false;
}

// Enter and /: the typed clue goes on the cursor's side as the sum bar and a left press on that
// side would put it. A number the sum bar has no cell for (0..2, 46..99) changes nothing, nor
// does a side that cannot take it; the message line says why.
void PutTypedClue(EditorParts& parts, BoardChanges& changes, KeyboardState& keys) {
    Puzzle& state = parts.puzzle;
    // The clue is read and then cleared before any check, so the typed digits are gone even when
    // the clue is refused; the cursor is repainted to lose them.
    const int clue = keys.typedClue;
    ClearTypedClue(keys);
    changes.CanvasArea(CursorArea(keys.cursor));
    if (!interaction::ChooseTypedSum(state, changes, clue)) {
        keys.message = UiUtf8(UiText::KeyClueOutOfRange);
        return;
    }
    if (const std::optional<UiText> refusal = ClueRefusal(state, keys.cursor)) {
        keys.message = UiUtf8(*refusal);
        return;
    }
    // Set through the left-press handler on the cursor's side.
    interaction::SetCellWithLeftPress(parts, changes, keys.cursor.x, keys.cursor.y,
                                      keys.cursor.side);
}

// The side a typed clue goes to, for the cursor's frame and the message line.
void TurnSide(BoardChanges& changes, KeyboardState& keys, ClueSide side) {
    keys.cursor.side = side;
    changes.CanvasArea(CursorArea(keys.cursor));
}

bool CreationKey(EditorParts& parts, BoardChanges& changes, KeyboardState& keys,
                 const KeyStroke& stroke) {
    Puzzle& state = parts.puzzle;
    const int x = keys.cursor.x;
    const int y = keys.cursor.y;
    switch (stroke.key) {
        case BoardKey::Digit:
            // A third digit starts over from the second: "123" types 23.
            keys.typedClue = (keys.typedDigits < kLongestClueDigits ? keys.typedClue * 10
                                                                    : keys.typedClue % 10 * 10) +
                             stroke.digit;
            // Example: from nothing, typing 4 gives 0 * 10 + 4 = 4 with a count of 1; typing 2
            // then gives 42 with a count of 2.
            keys.typedDigits =
                keys.typedDigits < kLongestClueDigits ? keys.typedDigits + 1 : kLongestClueDigits;
            // The cursor is repainted because it shows the digits typed.
            changes.CanvasArea(CursorArea(keys.cursor));
            keys.message = SideAndTypedClue(keys);
            return true;
        case BoardKey::Enter:
            // Every clue starts down: "16/23" Enter, then the next cell's clues the same way.
            if (keys.typedDigits > 0) {
                // With nothing typed, Enter neither puts a clue nor turns the side.
                PutTypedClue(parts, changes, keys);
                TurnSide(changes, keys, ClueSide::Down);
            }
            return true;
        case BoardKey::Slash:
            // / turns to the other side even with nothing typed.
            if (keys.typedDigits > 0) {
                PutTypedClue(parts, changes, keys);
            }
            TurnSide(changes, keys, OtherSide(keys.cursor.side));
            // A refusal from PutTypedClue keeps the line; otherwise the new side is named.
            if (keys.message.empty()) {
                keys.message = SideAndTypedClue(keys);
            }
            return true;
        case BoardKey::Tab:
            TurnSide(changes, keys, OtherSide(keys.cursor.side));
            keys.message = SideAndTypedClue(keys);
            return true;
        case BoardKey::Escape:
            // Escape with nothing typed is still taken, so the view does not pass it on.
            if (keys.typedDigits > 0) {
                ClearTypedClue(keys);
                changes.CanvasArea(CursorArea(keys.cursor));
            }
            return true;
        case BoardKey::Backspace:
            if (keys.typedDigits > 0) {
                // Example: 23 becomes 2 and the count becomes 1; the message shows what is left.
                keys.typedClue /= 10;
                --keys.typedDigits;
                changes.CanvasArea(CursorArea(keys.cursor));
                keys.message = SideAndTypedClue(keys);
                return true;
            }
            // With nothing typed, Backspace acts as Delete.
            [[fallthrough]];
        case BoardKey::Delete:
            // Delete with digits typed drops them and still clears the clue on the side.
            DropTypedClue(changes, keys);
            interaction::ClearCellWithRightPress(parts, changes, x, y, keys.cursor.side);
            return true;
        case BoardKey::Space: {
            DropTypedClue(changes, keys);
            const Cell& cell = state.cell(x, y);
            // A white cell becomes black through the left press, and a black cell without clues
            // becomes white through the right press.
            if (cell.isEmptyWhite()) {
                interaction::SetCellWithLeftPress(parts, changes, x, y, keys.cursor.side);
            } else if (cell.isBlack() && cell.acrossClue() == 0 && cell.downClue() == 0) {
                interaction::ClearCellWithRightPress(parts, changes, x, y, keys.cursor.side);
            }
            // A black cell with a clue keeps it: Delete removes clues one side at a time.
            return true;
        }
        default:
            return false;
    }
}

}  // namespace

// The layout's rectangle for the cursor's cell.
Rect CursorArea(const CellCursor& cursor) {
    return layout::CellRect(cursor.x, cursor.y);
}

bool HandleBoardKey(EditorParts& parts, WindowServices& window, KeyboardState& keys,
                    const KeyStroke& stroke) {
    Puzzle& state = parts.puzzle;
    // Mark keys outside the mark modes return false before anything is touched, so the message and
    // the cursor stay as they were.
    if (!HoldsPencilMarks(state.mode) &&
        (stroke.key == BoardKey::Mark || stroke.key == BoardKey::MarkSwitch)) {
        return false;  // the marks' keys belong to the modes that hold marks
    }
    // Each stroke starts with an empty message; the handlers set it only when they have something
    // to say.
    keys.message.clear();
    // The board may have changed its size since the last key.
    keys.cursor = OnBoard(state, keys.cursor);
    if (IsAnswerMode(state.mode)) {
        // Answer modes never keep a typed clue.
        ClearTypedClue(keys);
    }
    BoardChanges changes(state, window);
    // Movement is tried first; the mode's handler sees only the strokes it did not take.
    const bool handled = MoveCursor(state, changes, keys, stroke) ||
                         (IsAnswerMode(state.mode) ? AnswerKey(parts, changes, keys, stroke)
                                                   : CreationKey(parts, changes, keys, stroke));
    // Finish runs after the handler, so a status changed by the key repaints the message line.
    changes.Finish();
    return handled;
}

void DropTypedClue(BoardChanges& changes, KeyboardState& keys) {
    if (keys.typedDigits > 0) {
        ClearTypedClue(keys);
        changes.CanvasArea(CursorArea(keys.cursor));
    }
}

// Same as the overload above, for callers with no BoardChanges: the cursor's area goes to the
// window through CanvasToScreen.
void DropTypedClue(WindowServices& window, KeyboardState& keys) {
    if (keys.typedDigits > 0) {
        ClearTypedClue(keys);
        window.InvalidateRect(CanvasToScreen(CursorArea(keys.cursor), window));
    }
}

void MoveCursorByPress(const Puzzle& state, WindowServices& window, KeyboardState& keys, int x,
                       int y) {
    BoardChanges changes(state, window);
    // The old cursor is brought back onto the board first, so the area repainted is the one drawn.
    const CellCursor from = OnBoard(state, keys.cursor);
    if (!state.onBoard(x, y) || (from.x == x && from.y == y)) {
        DropTypedClue(changes, keys);
        return;
    }
    // Only x and y change, so the side a clue goes to carries over to the new cell.
    ClearTypedClue(keys);
    changes.CanvasArea(CursorArea(from));
    keys.cursor.x = x;
    keys.cursor.y = y;
    changes.CanvasArea(CursorArea(keys.cursor));
}

}  // namespace tallix
