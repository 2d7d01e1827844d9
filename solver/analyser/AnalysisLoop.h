// The analyser's loop, written once: the step-by-step analysis (SolverDriver.h), the fast one
// (FastAnalysis.h) and the score's tally (DifficultyScore.h) all run it with their own passes.
//
// A watcher sees every pass and may stop the analysis between cycles; AnalysisWatch is the one
// that watches nothing. A watcher derives from it and hides what it wants to see: the loop is a
// template over the watcher's type, so the default costs nothing in the fast path.
#pragma once

#include "model/board/Puzzle.h"
#include "solver/analyser/Analysis.h"

namespace tallix {

// The passes of an analysis: the lookup of every clue at the start, the five passes of a sweep
// cycle in their order, and the trial step.
enum class AnalysisPass {
    RunFilter,
    HiddenSingle,
    Combination,
    Pair,
    Bound,
    SingleCandidate,
    Trial,
};

// Why the loop ended.
enum class AnalysisEnd {
    Verdict,     // status Contradiction, Unsolvable or Solved
    Stopped,     // the watcher stopped it before a cycle
    TrialLimit,  // the watcher allowed no further trial step
};

struct AnalysisWatch {
    // Asked before every sweep cycle: false stops the analysis there.
    bool Continue(const Analysis&) { return true; }
    // Asked before every trial step: false stops the analysis there.
    bool MayTry(const Analysis&) { return true; }
    // Runs one pass; a watcher may look at the board before and after.
    template <typename Run>
    void Pass(AnalysisPass, const Puzzle&, Run&& run) {
        run();
    }
};

// Sweep cycles (cycle(watch)) until one runs into a contradiction, leaves no open cell (solved)
// or changes nothing; then one trial step (trial(), counted in trialRounds), and again, until a
// trial step rules nothing out (unsolvable). The puzzle must have been prepared and filtered.
template <typename Cycle, typename Trial, typename Watch>
AnalysisEnd RunAnalysisLoop(Puzzle& puzzle, Analysis& analysis, Cycle&& cycle, Trial&& trial,
                            Watch& watch) {
    for (;;) {
        if (!watch.Continue(analysis)) {
            return AnalysisEnd::Stopped;
        }
        cycle(watch);
        if (puzzle.status == Status::Contradiction) {
            return AnalysisEnd::Verdict;
        }
        if (analysis.emptyCount == 0) {
            puzzle.status = Status::Solved;
            return AnalysisEnd::Verdict;
        }
        if (analysis.sweepChanged == 1) {
            continue;
        }
        if (!watch.MayTry(analysis)) {
            return AnalysisEnd::TrialLimit;
        }
        ++analysis.trialRounds;
        watch.Pass(AnalysisPass::Trial, puzzle, trial);
        if (puzzle.status == Status::Unsolvable) {
            return AnalysisEnd::Verdict;
        }
    }
}

// What a trial step does after placing an assumed digit: sweep cycles until one runs into a
// contradiction or changes nothing.
template <typename Cycle>
void SettleAssumption(Puzzle& puzzle, Analysis& analysis, Cycle&& cycle) {
    puzzle.status = Status::None;
    do {
        cycle();
    } while (puzzle.status != Status::Contradiction && analysis.sweepChanged != 0);
}

}  // namespace tallix
