#include "ui/tools/UniquenessCheck.h"

#include <QMessageBox>
#include <memory>

#include "model/board/StatusText.h"
#include "model/play/PencilMarks.h"
#include "solver/analyser/AutoSolve.h"
#include "solver/analyser/DigitPlacement.h"
#include "solver/analyser/SolverDriver.h"
#include "ui/common/StringTable.h"
#include "ui/tools/BackgroundWork.h"

namespace tallix {
namespace {

// What the worker leaves for the user-interface thread.
struct CheckResult {
    SolutionCount count;
    std::unique_ptr<Puzzle> shown;   // two solutions: the board to show
    Analysis shownAnalysis;          // and the analysis that placed its digits
    std::unique_ptr<Puzzle> solved;  // one solution: the analyser's own run
    Analysis solvedAnalysis;
};

// analysis: a copy of the editor's, whose scratch the worker's analyses start from as the
// auto-solve button's would.
void RunCheck(const Puzzle& puzzle, const Analysis& analysis, const SolutionCountFunction& count,
              const std::atomic<bool>& cancel, std::atomic<long long>& nodes, CheckResult& result) {
    CountOptions options;
    options.limit = 2;
    options.nonConsecutive = analysis.nonConsecutive;
    options.cancel = &cancel;
    options.progress = [&nodes](std::int64_t soFar) { nodes = soFar; };
    result.count = count(puzzle, options);
    if (result.count.cancelled || cancel) {
        return;
    }
    if (result.count.count >= 2) {
        result.shown = std::make_unique<Puzzle>(puzzle);
        result.shownAnalysis = analysis;
        ShowSolutionAsSolved(*result.shown, result.shownAnalysis, result.count.first);
        result.shown->status = Status::SecondSolution;
    } else if (result.count.count == 1 && result.count.wellFormed.ok()) {
        result.solved = std::make_unique<Puzzle>(puzzle);
        result.solvedAnalysis = analysis;
        AnalyseAsAutoSolveButton(*result.solved, result.solvedAnalysis);
    }
}

// An answer under way: entries, or marks before the first entry. Showing the first solution
// over it would both spoil the puzzle and wipe the player's work.
bool AnswerInProgress(const Puzzle& state) {
    if (state.mode == Mode::Answering) {
        return true;
    }
    if (state.mode != Mode::AnswerStart) {
        return false;
    }
    for (int x = 0; x < state.width; ++x) {
        for (int y = 0; y < state.height; ++y) {
            if (state.cell(x, y).isEmptyWhite() && PencilMarksOf(state.cell(x, y)) != 0) {
                return true;
            }
        }
    }
    return false;
}

void Tell(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Information, UiString(UiText::AppTitle), text, QMessageBox::Ok,
                    parent);
    box.exec();
}

}  // namespace

void ShowSolutionAsSolved(Puzzle& state, Analysis& analysis, const SolutionGrid& solution) {
    PrepareAnalysis(state, analysis);
    for (int x = 0; x < state.width; ++x) {
        for (int y = 0; y < state.height; ++y) {
            const int digit = solution.digit[x][y];
            if (!state.cell(x, y).isBlack() && state.cell(x, y).isEmptyWhite() && digit >= 1 &&
                digit <= 9) {
                PlaceDigit(state, analysis, x, y, digit);
            }
        }
    }
    state.mode = Mode::AutoSolved;
}

UniquenessShown CheckUniqueness(EditorParts& parts, const SolutionCountFunction& count,
                                QWidget* parent) {
    Puzzle& state = parts.puzzle;
    ViewState& view = parts.viewState;
    // The worker reads its own copies; the editor's state is written only here, after it has
    // ended.
    auto puzzle = std::make_unique<Puzzle>(state);
    Analysis analysis = parts.analysis;
    analysis.nonConsecutive = parts.nonConsecutive;
    CheckResult result;
    std::atomic<long long> nodes{0};
    BackgroundJob job;
    job.label = UiString(UiText::CheckRunning);
    job.work = [&](const std::atomic<bool>& cancel) {
        RunCheck(*puzzle, analysis, count, cancel, nodes, result);
    };
    job.progressText = [&nodes]() { return UiString(UiText::CheckProgress).arg(nodes.load()); };
    if (!RunInBackground(parent, job) || result.count.cancelled) {
        return {};
    }

    const SolutionCount& counted = result.count;
    if (!counted.wellFormed.ok()) {
        UniquenessShown shown{true, std::nullopt};
        if (state.status != Status::Contradiction) {
            shown.replacedStatus = state.status;
        }
        state.status = Status::Contradiction;
        view.circleColumn = static_cast<std::int16_t>(counted.wellFormed.place.column);
        view.circleRow = static_cast<std::int16_t>(counted.wellFormed.place.row);
        view.circleKind = static_cast<std::int16_t>(counted.wellFormed.place.kind);
        return shown;
    }
    if (result.shown) {
        UniquenessShown shown{true, std::nullopt};
        if (AnswerInProgress(state)) {
            // The entries and marks stay: only the message and the circle say it, until the
            // next input.
            if (state.status != Status::SecondSolution) {
                shown.replacedStatus = state.status;
            }
            state.status = Status::SecondSolution;
        } else {
            // Paints during the check may have moved the paint stage on; it stays.
            result.shown->paintStage = state.paintStage;
            state = *result.shown;
            parts.analysis = result.shownAnalysis;
            view.trialRounds = result.shownAnalysis.trialRounds;
        }
        view.circleColumn = static_cast<std::int16_t>(counted.differColumn);
        view.circleRow = static_cast<std::int16_t>(counted.differRow);
        view.circleKind = 0;
        view.messageNumber = static_cast<std::int16_t>(counted.differSecond);
        return shown;
    }
    if (counted.count == 0) {
        Tell(parent, UiString(UiText::CheckNoSolution));
        return {};
    }
    QString text = UiString(UiText::CheckUnique) + QStringLiteral("\n");
    if (result.solved && result.solved->status == Status::Solved) {
        text += UiString(UiText::CheckUniqueSolvable)
                    .arg(QString::fromUtf8(StarString(result.solvedAnalysis.trialRounds)));
    } else {
        text += UiString(UiText::CheckUniqueBeyond);
    }
    Tell(parent, text);
    return {};
}

}  // namespace tallix
