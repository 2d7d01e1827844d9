#include "ui/board/BoardKeys.h"

#include "draw/Layout.h"
#include "ui/board/Interaction.h"

namespace tallix {
namespace {

using interaction::InvalidateLogical;

constexpr int kLongestClueDigits = 2;

bool IsAnswerMode(Mode mode) {
    return mode != Mode::Creation;
}

void ClearTypedClue(KeyboardState& keys) {
    keys.typedClue = 0;
    keys.typedDigits = 0;
}

// Arrows, Home and End, in every mode.
bool MoveCursor(const Puzzle& state, WindowServices& window, const Press& at,
                KeyboardState& keys, const KeyStroke& stroke) {
    const CellCursor from = keys.cursor;
    CellCursor to = from;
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
        default:
            return false;
    }
    if (to.x == from.x && to.y == from.y) {
        DropTypedClue(window, keys);
        return true;
    }
    ClearTypedClue(keys);
    InvalidateLogical(at, window, CursorArea(from));
    keys.cursor = to;
    InvalidateLogical(at, window, CursorArea(to));
    return true;
}

bool AnswerKey(EditorParts& parts, WindowServices& window, const Press& at,
               const KeyboardState& keys, const KeyStroke& stroke) {
    Puzzle& state = parts.puzzle;
    const int x = keys.cursor.x;
    const int y = keys.cursor.y;
    if (stroke.key == BoardKey::Digit && stroke.digit >= 1 && stroke.digit <= 9) {
        // As a press on the digit bar, then a left press on the cursor's cell.
        interaction::ChooseDigit(state, window, at, stroke.digit);
        interaction::EnterChosenDigit(parts, window, at, x, y);
        return true;
    }
    if ((stroke.key == BoardKey::Digit && stroke.digit == 0) || stroke.key == BoardKey::Delete ||
        stroke.key == BoardKey::Backspace) {
        interaction::EraseDigit(parts, window, at, x, y);
        return true;
    }
    return false;
}

// Enter and /: the typed clue goes on the cursor's side as the sum bar and a left press on that
// side would put it. A number the sum bar has no cell for (0..2, 46..99) changes nothing, and
// a cell that is not black takes no clue.
void PutTypedClue(Puzzle& state, WindowServices& window, const Press& at,
                  KeyboardState& keys) {
    const int clue = keys.typedClue;
    ClearTypedClue(keys);
    InvalidateLogical(at, window, CursorArea(keys.cursor));
    if (!interaction::ChooseTypedSum(state, window, at, clue)) {
        return;
    }
    if (state.cell(keys.cursor.x, keys.cursor.y).isBlack()) {
        interaction::SetCellWithLeftPress(state, window, at, keys.cursor.x, keys.cursor.y,
                                          keys.cursor.side);
    }
}

bool CreationKey(EditorParts& parts, WindowServices& window, const Press& at, KeyboardState& keys,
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
            keys.typedDigits =
                keys.typedDigits < kLongestClueDigits ? keys.typedDigits + 1 : kLongestClueDigits;
            InvalidateLogical(at, window, CursorArea(keys.cursor));
            return true;
        case BoardKey::Enter:
            if (keys.typedDigits > 0) {
                PutTypedClue(state, window, at, keys);
            }
            return true;
        case BoardKey::Slash:
            if (keys.typedDigits > 0) {
                PutTypedClue(state, window, at, keys);
            }
            keys.cursor.side = OtherSide(keys.cursor.side);
            InvalidateLogical(at, window, CursorArea(keys.cursor));
            return true;
        case BoardKey::Tab:
            keys.cursor.side = OtherSide(keys.cursor.side);
            InvalidateLogical(at, window, CursorArea(keys.cursor));
            return true;
        case BoardKey::Escape:
            if (keys.typedDigits > 0) {
                ClearTypedClue(keys);
                InvalidateLogical(at, window, CursorArea(keys.cursor));
            }
            return true;
        case BoardKey::Backspace:
            if (keys.typedDigits > 0) {
                keys.typedClue /= 10;
                --keys.typedDigits;
                InvalidateLogical(at, window, CursorArea(keys.cursor));
                return true;
            }
            [[fallthrough]];
        case BoardKey::Delete:
            DropTypedClue(window, keys);
            interaction::ClearCellWithRightPress(state, window, at, x, y, keys.cursor.side);
            return true;
        case BoardKey::Space: {
            DropTypedClue(window, keys);
            const Cell& cell = state.cell(x, y);
            if (cell.isEmptyWhite()) {
                interaction::SetCellWithLeftPress(state, window, at, x, y, keys.cursor.side);
            } else if (cell.isBlack() && cell.acrossClue() == 0 && cell.downClue() == 0) {
                interaction::ClearCellWithRightPress(state, window, at, x, y, keys.cursor.side);
            }
            // A black cell with a clue keeps it: Delete removes clues one side at a time.
            return true;
        }
        default:
            return false;
    }
}

}  // namespace

Rect CursorArea(const CellCursor& cursor) {
    return layout::CellRect(cursor.x, cursor.y);
}

bool HandleBoardKey(EditorParts& parts, WindowServices& window, KeyboardState& keys,
                    const KeyStroke& stroke) {
    Puzzle& state = parts.puzzle;
    // The board may have changed its size since the last key.
    keys.cursor = OnBoard(state, keys.cursor);
    if (IsAnswerMode(state.mode)) {
        ClearTypedClue(keys);
    }
    const Press at = interaction::KeyOrigin(window);
    if (MoveCursor(state, window, at, keys, stroke)) {
        return true;
    }
    return IsAnswerMode(state.mode) ? AnswerKey(parts, window, at, keys, stroke)
                                    : CreationKey(parts, window, at, keys, stroke);
}

void DropTypedClue(WindowServices& window, KeyboardState& keys) {
    if (keys.typedDigits > 0) {
        ClearTypedClue(keys);
        InvalidateLogical(interaction::KeyOrigin(window), window, CursorArea(keys.cursor));
    }
}

void MoveCursorByPress(const Puzzle& state, WindowServices& window, KeyboardState& keys, int x,
                       int y) {
    const CellCursor from = OnBoard(state, keys.cursor);
    if (!state.onBoard(x, y) || (from.x == x && from.y == y)) {
        DropTypedClue(window, keys);
        return;
    }
    ClearTypedClue(keys);
    const Press at = interaction::KeyOrigin(window);
    InvalidateLogical(at, window, CursorArea(from));
    keys.cursor.x = x;
    keys.cursor.y = y;
    InvalidateLogical(at, window, CursorArea(keys.cursor));
}

}  // namespace tallix
