// The analyser's loop, written once: the step-by-step analysis (SolverDriver.h), the fast one
// (FastAnalysis.h) and the score's tally (DifficultyScore.h) all run it with their own passes.
//
// A watcher sees every pass and may stop the analysis between cycles; AnalysisWatch is the one
// that watches nothing. A watcher derives from it and hides what it wants to see: the loop is a
// template over the watcher's type, so the default costs nothing in the fast path.
#pragma once

#include "model/board/PuzzleState.h"

namespace tallix {

// The passes of an analysis: the lookup of every clue at the start, the five passes of a sweep
// cycle in their order, and the trial step.
enum class AnalysisPass {
    kRunFilter,
    kHiddenSingle,
    kCombination,
    kPair,
    kBound,
    kSingleCandidate,
    kTrial,
};

// Why the loop ended.
enum class AnalysisEnd {
    kVerdict,     // status 1, 2 or 7
    kStopped,     // the watcher stopped it before a cycle
    kTrialLimit,  // the watcher allowed no further trial step
};

struct AnalysisWatch {
    // Asked before every sweep cycle: false stops the analysis there.
    bool Continue(const PuzzleState&) { return true; }
    // Asked before every trial step: false stops the analysis there.
    bool MayTry(const PuzzleState&) { return true; }
    // Runs one pass; a watcher may look at the board before and after.
    template <typename Run>
    void Pass(AnalysisPass, PuzzleState&, Run&& run) {
        run();
    }
};

// Sweep cycles (cycle(watch)) until one runs into a contradiction (status 1), leaves no open cell
// (status 7) or changes nothing; then one trial step (trial(), counted in trialRounds), and
// again, until a trial step rules nothing out (status 2). The state must have been prepared and
// filtered.
template <typename Cycle, typename Trial, typename Watch>
AnalysisEnd RunAnalysisLoop(PuzzleState& state, Cycle&& cycle, Trial&& trial, Watch& watch) {
    for (;;) {
        if (!watch.Continue(state)) {
            return AnalysisEnd::kStopped;
        }
        cycle(watch);
        if (state.status == 1) {
            return AnalysisEnd::kVerdict;
        }
        if (state.emptyCount == 0) {
            state.status = 7;
            return AnalysisEnd::kVerdict;
        }
        if (state.sweepChanged == 1) {
            continue;
        }
        if (!watch.MayTry(state)) {
            return AnalysisEnd::kTrialLimit;
        }
        ++state.trialRounds;
        watch.Pass(AnalysisPass::kTrial, state, trial);
        if (state.status == 2) {
            return AnalysisEnd::kVerdict;
        }
    }
}

// What a trial step does after placing an assumed digit: sweep cycles until one runs into a
// contradiction or changes nothing.
template <typename Cycle>
void SettleAssumption(PuzzleState& state, Cycle&& cycle) {
    state.status = 0;
    do {
        cycle();
    } while (state.status != 1 && state.sweepChanged != 0);
}

}  // namespace tallix
