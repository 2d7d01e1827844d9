// A second, deliberately plain analyser written step by step from the rules alone, used only to
// check the real one. It shares no code and no table with solver/: it includes only the puzzle
// state, enumerates its own combinations and derives every limit from them. Every operation
// works on the cell bytes of the puzzle state directly; speed does not matter here.
#pragma once

#include "model/board/Puzzle.h"
#include "solver/analyser/Analysis.h"

namespace tallix::test::reference {

// Run tables and sum limits.
void LookupCombination(Puzzle& state, Analysis& analysis, int sum, int length);
void ApplyComboMask(Puzzle& state, int column, int row, Direction direction);
void InitialRunFilter(Puzzle& state, Analysis& analysis);

// Combination sweep.
void ExcludeInRun(Puzzle& state, Analysis& analysis, int column, int row, int digit,
                  Direction direction);
int CountInRun(const Puzzle& state, int column, int row, int digit, Direction direction);
void ApplyCombinationRule(Puzzle& state, Analysis& analysis, int column, int row,
                          Direction direction);
void CombinationSweep(Puzzle& state, Analysis& analysis);

// Digit placement and the single rules.
void PlaceDigit(Puzzle& state, Analysis& analysis, int column, int row, int digit);
void SingleCandidateSweep(Puzzle& state, Analysis& analysis);
void ApplyHiddenSingle(Puzzle& state, Analysis& analysis, int column, int row, Direction direction);
void HiddenSingleSweep(Puzzle& state, Analysis& analysis);

// Pair and bound rules.
void ApplyNakedPair(Puzzle& state, Analysis& analysis, int column, int row, Direction direction);
void NakedPairSweep(Puzzle& state, Analysis& analysis);
void SumBoundSweep(Puzzle& state, Analysis& analysis);

// The driver.
void PrepareAnalysis(Puzzle& state, Analysis& analysis);
void SweepCycle(Puzzle& state, Analysis& analysis);
void PropagateAssumption(Puzzle& state, Analysis& analysis, int column, int row, int digit);
void EliminateByTrial(Puzzle& state, Analysis& analysis);
void AutoSolve(Puzzle& state, Analysis& analysis);

}  // namespace tallix::test::reference
