#include "ui/tools/ScoreInTitle.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "model/board/StatusText.h"
#include "solver/score/DifficultyScore.h"
#include "ui/tools/BackgroundWork.h"
#include "ui/common/StringTable.h"

namespace tallix {

ScoreInTitle::ScoreInTitle(const Puzzle& state, const bool& nonConsecutive, QWidget* view,
                           QWidget* window)
    : QObject(window), state_(state), nonConsecutive_(nonConsecutive), window_(window) {
    view->installEventFilter(this);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(view)) {
        area->viewport()->installEventFilter(this);
    }
}

bool ScoreInTitle::BoardShowsSolved() const {
    return state_.status == Status::Solved && state_.mode == Mode::AutoSolved;
}

// Presses mark that an auto-solve may follow; the paints after it tell how it ended (the
// button's own handler repaints the waiting message first, so one press spans two paints).
bool ScoreInTitle::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        pressSeen_ = true;
    } else if (event->type() == QEvent::Paint) {
        if (!BoardShowsSolved()) {
            HideScore();
        } else if (pressSeen_ && !pending_) {
            pressSeen_ = false;
            pending_ = true;
            // Not inside the paint: the score may take a while and show a progress dialog.
            QTimer::singleShot(0, this, [this]() {
                pending_ = false;
                ShowScore();
            });
        }
    }
    return false;
}

void ScoreInTitle::ShowScore() {
    if (!BoardShowsSolved()) {
        return;
    }
    auto copy = std::make_unique<Puzzle>(state_);
    const bool nonConsecutive = nonConsecutive_;
    DifficultyScore score;
    BackgroundJob job;
    job.label = UiString(UiText::ScoreCaption).arg(QString());
    job.work = [&](const std::atomic<bool>& cancel) {
        score = ScoreDifficulty(*copy, nonConsecutive, &cancel);
    };
    if (!RunInBackground(window_, job) || score.cancelled || score.status != Status::Solved) {
        return;
    }
    HideScore();
    captionBefore_ = window_->windowTitle();
    captionWithScore_ = captionBefore_ + QStringLiteral("\u3000") +
                        UiString(UiText::ScoreCaption).arg(score.score, 0, 'f', 1);
    window_->setWindowTitle(captionWithScore_);
}

void ScoreInTitle::HideScore() {
    // A caption set since (another file's name) stays as it is.
    if (!captionWithScore_.isEmpty() && window_->windowTitle() == captionWithScore_) {
        window_->setWindowTitle(captionBefore_);
    }
    captionWithScore_.clear();
}

}  // namespace tallix
