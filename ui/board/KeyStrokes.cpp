/*
 * Maps a Qt key event (key code, modifiers, native scan code) to one board key stroke, or to
 * nothing. StrokeOf tries the groups in a fixed order: Alt or Meta rejects the key, Shift with a
 * digit becomes a pencil mark, then the moving keys, then (without Ctrl) digits, the mark switch
 * and the editing keys. Each helper returns nullopt or 0 for a key it does not know, so StrokeOf
 * falls through to the next group.
 */
#include "ui/board/KeyStrokes.h"

namespace tallix {
namespace {

std::optional<BoardKey> MovingKey(int key) {
    switch (key) {
        case Qt::Key_Left:
            return BoardKey::Left;
        case Qt::Key_Right:
            return BoardKey::Right;
        case Qt::Key_Up:
            return BoardKey::Up;
        case Qt::Key_Down:
            return BoardKey::Down;
        case Qt::Key_Home:
            return BoardKey::Home;
        case Qt::Key_End:
            return BoardKey::End;
        default:
            return std::nullopt;
    }
}

std::optional<BoardKey> EditingKey(int key) {
    switch (key) {
        case Qt::Key_Delete:
            return BoardKey::Delete;
        case Qt::Key_Backspace:
            return BoardKey::Backspace;
        case Qt::Key_Space:
            return BoardKey::Space;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return BoardKey::Tab;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return BoardKey::Enter;
        case Qt::Key_Slash:
            return BoardKey::Slash;
        case Qt::Key_Escape:
            return BoardKey::Escape;
        default:
            return std::nullopt;
    }
}

// X11 and Wayland key codes (evdev + 8) of the digit keys 1..9: the main row, then the keypad;
// 0 for any other.
int DigitOfScanCode(quint32 code) {
    if (code >= 10 && code <= 18) {
        // Main-row codes are consecutive: code 10 gives 1, code 14 gives 5, code 18 gives 9.
        return static_cast<int>(code) - 9;
    }
    switch (code) {
        case 87:
            return 1;
        case 88:
            return 2;
        case 89:
            return 3;
        case 83:
            return 4;
        case 84:
            return 5;
        case 85:
            return 6;
        case 79:
            return 7;
        case 80:
            return 8;
        case 81:
            return 9;
        default:
            return 0;
    }
}

// The digit under a shifted symbol of the Japanese or the US layout; 0 for none.
int DigitOfShiftedSymbol(int key, bool japaneseLayout) {
    switch (key) {
        case Qt::Key_Exclam:
            return 1;
        case Qt::Key_QuoteDbl:
        case Qt::Key_At:
            return 2;
        case Qt::Key_NumberSign:
            return 3;
        case Qt::Key_Dollar:
            return 4;
        case Qt::Key_Percent:
            return 5;
        case Qt::Key_AsciiCircum:
            return 6;
        case Qt::Key_Ampersand:
            // Where the two layouts disagree on a symbol, japaneseLayout picks the digit:
            // Ampersand is 6 or 7, ParenLeft 8 or 9, ParenRight 9 or none.
            return japaneseLayout ? 6 : 7;
        case Qt::Key_Apostrophe:
            return 7;
        case Qt::Key_Asterisk:
            return 8;
        case Qt::Key_ParenLeft:
            return japaneseLayout ? 8 : 9;
        case Qt::Key_ParenRight:
            return japaneseLayout ? 9 : 0;
        default:
            return 0;
    }
}

int MarkDigit(int key, quint32 nativeScanCode, bool japaneseLayout) {
    if (key >= Qt::Key_1 && key <= Qt::Key_9) {
        // Qt's digit key codes are consecutive, so Key_7 minus Key_0 is 7.
        return key - Qt::Key_0;
    }
    // Zero from a helper means no digit, so the next source is tried; the Qt key wins over the
    // scan code, and the scan code over the symbol.
    if (const int digit = DigitOfScanCode(nativeScanCode)) {
        return digit;
    }
    return DigitOfShiftedSymbol(key, japaneseLayout);
}

}  // namespace

std::optional<KeyStroke> StrokeOf(int key, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode,
                                  bool japaneseLayout, bool marksTaken) {
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier)) {
        return std::nullopt;
    }
    KeyStroke stroke;
    // Ctrl is kept on the stroke rather than rejected here, since the moving keys accept it.
    stroke.control = (modifiers & Qt::ControlModifier) != 0;
    // Before the moving keys: Shift with a keypad digit may come as Key_End and the like.
    if (marksTaken && (modifiers & Qt::ShiftModifier) && !stroke.control) {
        if (const int digit = MarkDigit(key, nativeScanCode, japaneseLayout)) {
            stroke.key = BoardKey::Mark;
            stroke.digit = digit;
            return stroke;
        }
    }
    if (const auto moving = MovingKey(key)) {
        stroke.key = *moving;
        return stroke;
    }
    // With Ctrl only the moving keys above are strokes; Ctrl with a digit or M gives nothing.
    if (stroke.control) {
        return std::nullopt;
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        stroke.key = BoardKey::Digit;
        stroke.digit = key - Qt::Key_0;
        return stroke;
    }
    // Shift+M is left out here, so it falls through to the editing keys and, matching none of
    // them, gives nothing.
    if (marksTaken && key == Qt::Key_M && !(modifiers & Qt::ShiftModifier)) {
        stroke.key = BoardKey::MarkSwitch;
        return stroke;
    }
    if (const auto editing = EditingKey(key)) {
        stroke.key = *editing;
        return stroke;
    }
    return std::nullopt;
}

}  // namespace tallix
