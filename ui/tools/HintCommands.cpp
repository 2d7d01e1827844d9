/*
 * Runs the tool menu's hint and entry check. Each refuses outside answer mode and copies the
 * puzzle. CountThen then counts its solutions on a worker with a limit of two and runs a follow-up
 * step on the same worker with that count: FindHint or CheckEntries. Marks reach the view only
 * after the job has ended without a cancel.
 */
#include "ui/tools/HintCommands.h"

#include <QMessageBox>
#include <atomic>
#include <memory>

#include "solver/hint/EntryCheck.h"
#include "solver/hint/Hint.h"
#include "ui/board/BoardView.h"
#include "ui/board/HintMarks.h"
#include "ui/common/StringTable.h"
#include "ui/tools/BackgroundWork.h"
#include "ui/tools/UniquenessCheck.h"

namespace tallix {
namespace {

// Both the answer-start and answering modes count as answer mode.
bool InAnswerMode(const Puzzle& state) {
    return state.mode == Mode::AnswerStart || state.mode == Mode::Answering;
}

void Tell(QWidget* parent, UiText text) {
    QMessageBox box(QMessageBox::Information, UiString(UiText::AppTitle), UiString(text),
                    QMessageBox::Ok, parent);
    box.exec();
}

// Counts the copy's solutions and then runs `after` on the worker, unless cancelled; false when
// the user cancelled.
template <typename After>
bool CountThen(const Puzzle& puzzle, bool nonConsecutive, const SolutionCountFunction& counter,
               QWidget* parent, UiText label, SolutionCount& count, After&& after) {
    // The solver's progress callback stores the node count here; the progress line reads it on the
    // user-interface thread.
    std::atomic<long long> nodes{0};
    BackgroundJob job;
    job.label = UiString(label);
    job.work = [&](const std::atomic<bool>& cancel) {
        CountOptions options;
        options.limit = 2;
        options.nonConsecutive = nonConsecutive;
        options.cancel = &cancel;
        options.progress = [&nodes](std::int64_t soFar) { nodes = soFar; };
        count = counter(puzzle, options);
        // The follow-up runs only when neither the counter nor the flag reports a cancel, so it
        // never works on a partial count.
        if (!count.cancelled && !cancel) {
            after(cancel);
        }
    };
    job.progressText = [&nodes]() { return UiString(UiText::CheckProgress).arg(nodes.load()); };
    // False both when the dialog's cancel stopped the job and when the counter came back marked
    // cancelled.
    return RunInBackground(parent, job) && !count.cancelled;
}

}  // namespace

void ShowHint(const Puzzle& state, bool nonConsecutive, const SolutionCountFunction& counter,
              BoardView& view, QWidget* parent) {
    if (!InAnswerMode(state)) {
        Tell(parent, UiText::HintAnswerModeOnly);
        return;
    }
    // The worker reads its own copy; the view's marks are set here, after it has ended.
    const auto puzzle = std::make_unique<Puzzle>(state);
    SolutionCount count;
    Hint hint;
    const bool done = CountThen(*puzzle, nonConsecutive, counter, parent, UiText::HintRunning,
                                count, [&](const std::atomic<bool>& cancel) {
                                    hint = FindHint(*puzzle, nonConsecutive, count, &cancel);
                                });
    // A hint that stopped on the cancel flag shows no marks.
    if (!done || hint.outcome == HintOutcome::kCancelled) {
        return;
    }
    view.ShowMarks(MarksForHint(*puzzle, hint));
}

void CheckEntriesSoFar(const Puzzle& state, bool nonConsecutive,
                       const SolutionCountFunction& counter, BoardView& view, QWidget* parent) {
    if (!InAnswerMode(state)) {
        Tell(parent, UiText::EntryCheckAnswerModeOnly);
        return;
    }
    const auto puzzle = std::make_unique<Puzzle>(state);
    SolutionCount count;
    EntryCheck check;
    const bool done =
        CountThen(*puzzle, nonConsecutive, counter, parent, UiText::EntryCheckRunning, count,
                  [&](const std::atomic<bool>&) { check = CheckEntries(*puzzle, count); });
    if (!done) {
        return;
    }
    view.ShowMarks(MarksForEntryCheck(check));
}

}  // namespace tallix
