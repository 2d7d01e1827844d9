#include "ui/board/ClearMarksOnInput.h"

#include <QEvent>
#include <QKeyEvent>

namespace tallix {
namespace {

// A modifier alone starts a key combination (Ctrl of Ctrl+H); the combination decides. The
// keys that only move the cursor or the view leave the marks: the player looks around them.
bool LeavesMarks(const QKeyEvent& key) {
    switch (key.key()) {
        case Qt::Key_Control:
        case Qt::Key_Shift:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return true;
        default:
            return false;
    }
}

}  // namespace

ClearMarksOnInput::ClearMarksOnInput(QObject* parent, std::function<void()> clear)
    : QObject(parent), clear_(std::move(clear)) {}

bool ClearMarksOnInput::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            clear_();
            break;
        case QEvent::KeyPress:
            if (!LeavesMarks(*static_cast<QKeyEvent*>(event))) {
                clear_();
            }
            break;
        default:
            break;
    }
    return false;
}

}  // namespace tallix
