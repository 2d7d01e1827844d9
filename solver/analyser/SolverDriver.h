// The analyser step by step: every rule pass and every step of the driver can be called on its
// own and works on the cell bytes alone, so a caller can run the passes one at a time and watch
// what each one deduces (the hints do). AnalysePlain chains them into a whole analysis with the
// analyser's loop (AnalysisLoop.h), showing every pass to a watcher (the score's tally).
//
// The shipped analysis (AutoSolve, FastAnalysis.h) must give exactly the same results; the
// tests and the benchmark compare the two paths, and tests/solver/audit checks both against an
// independent reference.
#pragma once

#include "model/board/Puzzle.h"
#include "solver/analyser/Analysis.h"
#include "solver/analyser/AnalysisLoop.h"
#include "solver/analyser/CombinationLookup.h"
#include "solver/analyser/CombinationSweep.h"
#include "solver/analyser/DigitPlacement.h"
#include "solver/analyser/PairBoundRules.h"

namespace tallix {

// Resets the counters (the error place keeps its value), empties every white cell of the board
// and opens the run records of the clues from 3 to 45.
void PrepareAnalysis(Puzzle& puzzle, Analysis& analysis);

// Clears sweepChanged and runs the five rule passes once, in their fixed order.
void RunSweepCycle(Puzzle& puzzle, Analysis& analysis);

// The same, showing every pass to the watcher.
template <typename Watch>
void RunWatchedSweepCycle(Puzzle& puzzle, Analysis& analysis, Watch& watch) {
    analysis.sweepChanged = 0;
    watch.Pass(AnalysisPass::HiddenSingle, puzzle, [&] { HiddenSingleSweep(puzzle, analysis); });
    watch.Pass(AnalysisPass::Combination, puzzle, [&] { CombinationSweep(puzzle, analysis); });
    watch.Pass(AnalysisPass::Pair, puzzle, [&] { NakedPairSweep(puzzle, analysis); });
    watch.Pass(AnalysisPass::Bound, puzzle, [&] { SumBoundSweep(puzzle, analysis); });
    watch.Pass(AnalysisPass::SingleCandidate, puzzle,
               [&] { SingleCandidateSweep(puzzle, analysis); });
}

// Places the digit in the open cell and repeats sweep cycles until one changes nothing or a
// contradiction arises (status 1).
void PropagateAssumption(Puzzle& puzzle, Analysis& analysis, int column, int row, int digit);

// One trial step: removes the first candidate whose assumption leads to a contradiction
// (status 0), or leaves the board as it was with status 2 when there is none.
void EliminateByTrial(Puzzle& puzzle, Analysis& analysis);

// The whole analysis on the plain passes, from PrepareAnalysis on, every pass shown to the
// watcher; same verdict, board and counters as AutoSolve unless the watcher stops it.
template <typename Watch>
AnalysisEnd AnalysePlain(Puzzle& puzzle, Analysis& analysis, Watch& watch) {
    PrepareAnalysis(puzzle, analysis);
    watch.Pass(AnalysisPass::RunFilter, puzzle, [&] { InitialRunFilter(puzzle, analysis); });
    return RunAnalysisLoop(
        puzzle, analysis, [&](Watch& shown) { RunWatchedSweepCycle(puzzle, analysis, shown); },
        [&] { EliminateByTrial(puzzle, analysis); }, watch);
}

// The whole analysis on the plain passes; same verdict, board and counters as AutoSolve.
void AutoSolvePlain(Puzzle& puzzle, Analysis& analysis);

}  // namespace tallix
