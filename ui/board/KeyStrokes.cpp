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

}  // namespace

std::optional<KeyStroke> StrokeOf(int key, Qt::KeyboardModifiers modifiers) {
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier)) {
        return std::nullopt;
    }
    KeyStroke stroke;
    stroke.control = (modifiers & Qt::ControlModifier) != 0;
    if (const auto moving = MovingKey(key)) {
        stroke.key = *moving;
        return stroke;
    }
    if (stroke.control) {
        return std::nullopt;
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        stroke.key = BoardKey::Digit;
        stroke.digit = key - Qt::Key_0;
        return stroke;
    }
    if (const auto editing = EditingKey(key)) {
        stroke.key = *editing;
        return stroke;
    }
    return std::nullopt;
}

}  // namespace tallix
