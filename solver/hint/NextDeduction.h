// The next cell the analyser's own rules can fill, and why: what the hint tells a player.
//
// The search works on a copy of the puzzle with the entered digits as givens. It sets the copy up
// as an analysis starts (the combination lookup of every clue), places the entries as the
// analyser places a digit, and then climbs a ladder of the analyser's rules, simplest first:
//   1. a cell left with a single candidate,
//   2. a hidden single (a digit of a run's only combination that one cell still allows),
//   3. the combination rule, the naked pair and the sum bound, one run at a time,
//   4. one trial step (the first candidate whose assumption runs into a contradiction).
// A rule on the first two rungs fills a cell and ends the search. A rule further up only rules
// candidates out: the ladder starts again from the bottom, and the last such step is the reason
// that the cell found next could be filled. Each rung calls the analyser's own pass on one run
// and compares the cells before and after, so the analyser's passes and results stay as they are.
#pragma once

#include <atomic>
#include <cstdint>

#include "model/board/Puzzle.h"
#include "solver/runs/RunFacts.h"

namespace tallix {

enum class DeductionRule {
    kLastCell,         // the cell is the only open cell of `run`: the rest of the sum is its digit
    kCombinations,     // the combinations of `run` and `crossing` share a single digit
    kNeighbours,       // non-consecutive variant: the digits next to the neighbours' leave one
    kHiddenSingle,     // a digit of the only combination of `run` fits no other cell of it
    kCombinationRule,  // `missing` fits no cell of `run`, which rules `digits` out there
    kPair,             // two cells of `run` hold the two `digits`, which leave its other cells
    kBound,            // the sum of `run` puts `digits` out of reach of some of its cells
    kTrial,            // `trialDigit` in cell (trialColumn, trialRow) leads to a contradiction
};

enum class DeductionResult {
    Found,
    NoOpenCell,     // every white cell holds a digit
    BeyondRules,    // the rules and the trial step find nothing more
    Contradiction,  // the entries break a rule (they do not belong to a solution)
    Cancelled,
};

struct Deduction {
    DeductionResult result = DeductionResult::BeyondRules;
    int column = 0;  // the cell that can be filled, and its digit
    int row = 0;
    int digit = 0;
    DeductionRule rule = DeductionRule::kLastCell;
    RunPlace run;               // the run the rule worked on (kNeighbours: the cell's across run)
    RunPlace crossing;          // kCombinations, kNeighbours: the cell's down run
    std::uint16_t digits = 0;   // see DeductionRule (a digit set, DigitSetTables.h)
    std::uint16_t missing = 0;  // kCombinationRule
    bool tooLarge = false;      // kBound: some digit was too large for its cell, or too small
    bool tooSmall = false;
    int trialColumn = 0;
    int trialRow = 0;
    int trialDigit = 0;
    int eliminations = 0;  // steps that only ruled candidates out before the cell was found
};

// Finds the next cell in the puzzle's answer so far, under the variant's rules. The cancel flag,
// when given, is read before every step.
Deduction FindNextDeduction(const Puzzle& puzzle, bool nonConsecutive,
                            const std::atomic<bool>* cancel = nullptr);

}  // namespace tallix
