#include "ui/app/PuzzleArrival.h"

#include "model/play/AnswerHistory.h"
#include "ui/app/MainWindow.h"
#include "ui/app/Session.h"
#include "ui/board/BoardView.h"

namespace tallix {

PuzzleArrival::PuzzleArrival(Session& session, MainWindow& window, BoardView& view)
    : session_(session), window_(window), view_(view) {}

void PuzzleArrival::PuzzleArrived(const ArrivedPuzzle& arrived) {
    // The board that stayed (Ctrl+N) keeps what can be undone on it, marks as digits; only what
    // could be redone goes.
    if (arrived.boardChanged) {
        ForgetRedo(session_.redo);
    } else {
        DropRedo(session_.redo);
    }
    session_.puzzlePath = arrived.path;
    ShowCaption();
    view_.ClearMarks();
    view_.ResetScrollSizes();
    if (arrived.boardChanged) {
        view_.ResizeWindowAtNextPaint();
    }
    view_.InvalidateAll();
}

void PuzzleArrival::PuzzleSaved(const QString& path) {
    session_.puzzlePath = path;
    ShowCaption();
}

void PuzzleArrival::ShowCaption() {
    if (session_.puzzlePath.isEmpty()) {
        window_.ShowUntitledPuzzle();
    } else {
        window_.ShowPuzzlePath(session_.puzzlePath);
    }
}

}  // namespace tallix
