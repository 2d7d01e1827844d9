#include "ui/app/EditorState.h"

#include <QFileInfo>

#include "model/files/WorkBytes.h"
#include "model/play/AnswerHistory.h"
#include "ui/app/MainWindow.h"
#include "ui/app/SaveChangesQuestion.h"
#include "ui/board/BoardView.h"
#include "ui/common/StringTable.h"

namespace tallix {
namespace {

// What the view shows of the puzzle it replaces.
void ResetForSource(PuzzleSource source, const Puzzle& next, Analysis& analysis, ViewState& view) {
    switch (source) {
        case PuzzleSource::kFile:
        case PuzzleSource::kImport:
        case PuzzleSource::kPaste:
            ShowReadPuzzle(next, view);
            break;
        case PuzzleSource::kGenerated:
            // Nothing of the analysis or the view belongs to a puzzle just made.
            analysis = Analysis();
            view = ViewState();
            break;
        case PuzzleSource::kUnreadableFile:
        case PuzzleSource::kNewBoard:
        case PuzzleSource::kSizeCommand:
            break;
    }
}

}  // namespace

EditorState::EditorState()
    : puzzle_(std::make_unique<Puzzle>()), unmodifiedWork_(WorkBytes(*puzzle_)) {}

void EditorState::Attach(MainWindow& window, BoardView& view) {
    window_ = &window;
    view_ = &view;
    QObject::connect(&view, &BoardView::Painted, &window, [this]() { ShowModified(); });
}

bool EditorState::IsModified() const {
    return WorkBytes(*puzzle_) != unmodifiedWork_;
}

bool EditorState::MayDiscard() {
    if (!IsModified()) {
        return true;
    }
    switch (AskToSaveChanges(window_)) {
        case SaveChangesAnswer::kSave:
            return save_ && save_();
        case SaveChangesAnswer::kDiscard:
            return true;
        case SaveChangesAnswer::kCancel:
            break;
    }
    return false;
}

void EditorState::TakeAsUnmodified() {
    unmodifiedWork_ = WorkBytes(*puzzle_);
    ShowModified();
}

void EditorState::ShowModified() {
    if (window_ != nullptr) {
        window_->setWindowModified(IsModified());
    }
}

void EditorState::ReplacePuzzle(const Puzzle& next, const PuzzleOrigin& origin) {
    if (&next != puzzle_.get()) {
        *puzzle_ = next;
    }
    ResetForSource(origin.source, *puzzle_, analysis_, viewState_);
    // The board that stays (the new-puzzle command) keeps what can be undone on it, marks as
    // digits; only what could be redone goes.
    if (origin.source == PuzzleSource::kNewBoard) {
        DropRedo(session_.redo);
    } else {
        ForgetRedo(session_.redo);
    }
    if (origin.source == PuzzleSource::kSizeCommand) {
        // The next paint rebuilds the board and sizes the window and the scroll extent for it;
        // the caption still names the file, which the resized board now differs from.
        view_->InvalidateAll();
        return;
    }
    TakeAsUnmodified();
    session_.puzzlePath = origin.source == PuzzleSource::kFile ? origin.path : QString();
    ShowCaption();
    if (origin.source == PuzzleSource::kFile || origin.source == PuzzleSource::kUnreadableFile) {
        view_->ShowLoadProblem(origin.problem);  // a board kept unreadable keeps its reason
    }
    view_->ClearMarks();
    view_->ResetScrollSizes();
    if (origin.source != PuzzleSource::kNewBoard) {
        view_->ResizeWindowAtNextPaint();
    }
    view_->InvalidateAll();
}

void EditorState::KeepPuzzleAfterUnreadableFile(const std::string& reason) {
    puzzle_->status = Status::Unreadable;
    view_->ShowLoadProblem(reason);
    view_->InvalidateAll();
}

void EditorState::PuzzleSaved(const QString& path, bool inPlace) {
    session_.puzzlePath = path;
    ShowCaption();
    TakeAsUnmodified();
    if (inPlace) {
        view_->ShowMarks({UiString(UiText::SavedInPlace).arg(QFileInfo(path).fileName()), {}});
    }
}

void EditorState::ShowCaption() {
    if (session_.puzzlePath.isEmpty()) {
        window_->ShowUntitledPuzzle();
    } else {
        window_->ShowPuzzlePath(session_.puzzlePath);
    }
}

}  // namespace tallix
