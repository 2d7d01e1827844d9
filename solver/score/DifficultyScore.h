// A finer difficulty than the stars: what the analyser's own passes had to do to solve the
// puzzle, weighted by how hard each rule is for a person.
//
// The analysis is AutoSolve's own (FastAnalysis.h), which puts every candidate a pass rules out
// to that pass's account; the plain pass-by-pass one (SolverDriver.h) makes the same changes
// pass by pass, so the counts are what watching it would give. The verdict and the trial rounds
// are AutoSolve's. Every white cell loses all nine
// candidate flags by the end of a solved analysis, so the counts always add up to 9 per white cell:
// the effort is taken per white cell, which does not grow merely with the board's size.
//
// Weights (effort of ruling one candidate out), with the ten Nikoli puzzles that carry labels
// as the check that they order puzzles as people feel them:
//   lookup 1        the combination table of a run's sum and length, and a placed digit leaving
//                   its runs: what a beginner does first.
//   hidden single 2 a digit with one place left in a run: a glance along the run.
//   bound 5         the other cells' extremes put a digit out of reach of the sum: everyday
//                   arithmetic, but over several cells (it takes a third of the candidates
//                   that are not lookups in published puzzles, more in the harder ones).
//   combination 6   a digit missing from a run rules out the combinations that need it: the
//                   table of combinations held in the head.
//   pair 16         two cells of a run sharing the same two digits: a pattern that people spot
//                   late; the harder Nikoli puzzles are the ones that need it.
//   trial 100       a candidate ruled out by assuming it and running into a contradiction:
//                   chains of steps held in the head; rare, and then the hardest part.
// The lookup takes away most candidates of every puzzle, so the rarer harder steps decide the
// score: the excess effort per white cell over a lookup-only solve is put on a rank-like scale
// (the deciles of the published puzzles, then logarithmic; see the .cpp) running from 0 to
// about 100 for the hardest published puzzle, open above.
//
// Cost: one analysis as AutoSolve runs it, and two counts of the board's flags.
#pragma once

#include <atomic>

#include "model/board/Puzzle.h"
#include "solver/analyser/Analysis.h"

namespace tallix {

// Candidates ruled out by each rule during one analysis.
struct RuleTally {
    int lookup = 0;        // combination lookup, digit placement and its re-filtering
    int hiddenSingle = 0;  // hidden-single rule
    int combination = 0;   // combination rule
    int pair = 0;          // naked pair
    int bound = 0;         // sum bound
    int trial = 0;         // eliminated by a trial step
};

struct DifficultyScore {
    Status status = Status::None;  // the verdict: Contradiction, Unsolvable or Solved
    int trialRounds = 0;           // as AutoSolve counts them
    int whiteCells = 0;
    bool cancelled = false;
    bool stoppedAtLimit = false;  // ScoreDifficultyInPlace: a trial round beyond the limit needed
    RuleTally tally;
    double excessPerCell = 0;  // weighted effort beyond a lookup-only solve, per white cell
    double score = 0;          // 0 (lookup only) upwards, one decimal; about 100 for the hardest
                               // published puzzle; meaningful only when status is 7
};

// The weight of each rule (the effort of one candidate it rules out).
constexpr int kLookupWeight = 1;
constexpr int kHiddenSingleWeight = 2;
constexpr int kBoundWeight = 5;
constexpr int kCombinationWeight = 6;
constexpr int kPairWeight = 16;
constexpr int kTrialWeight = 100;

// Analyses a copy of the puzzle (its clues and black cells; entered digits are ignored) under
// the variant's rules and scores it. A set cancel flag stops between passes with cancelled set.
DifficultyScore ScoreDifficulty(const Puzzle& puzzle, bool nonConsecutive,
                                const std::atomic<bool>* cancel = nullptr);

// The same analysis on the board itself, stopped (stoppedAtLimit, status 0) when it needs more
// than trialRoundLimit trial rounds (negative: no limit); the board and the analysis keep what
// the analysis left, so a caller can see which candidates are still open. The score then covers
// the candidates ruled out so far.
DifficultyScore ScoreDifficultyInPlace(Puzzle& puzzle, Analysis& analysis, int trialRoundLimit,
                                       const std::atomic<bool>* cancel = nullptr);

// What the auto-solve button does to the board (AnalyseAsAutoSolveButton of AutoSolve.h) and
// the score, from that one analysis: the board and the analysis end exactly as the button leaves
// them (tallix-cli solve gives both for the price of one).
DifficultyScore AnalyseAndScore(Puzzle& puzzle, Analysis& analysis);

// The score for a given excess effort per white cell (the scale ScoreDifficulty uses).
double ScoreFromExcess(double excessPerCell);

}  // namespace tallix
