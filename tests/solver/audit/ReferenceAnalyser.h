// A second, deliberately plain analyser written step by step from the rules alone, used only to
// check the real one. It shares no code and no table with solver/: it includes only the puzzle
// state, enumerates its own combinations and derives every limit from them. Every operation
// works on the cell bytes of the puzzle state directly; speed does not matter here.
#pragma once

#include "model/board/Puzzle.h"
#include "solver/analyser/Analysis.h"

namespace tallix::test::reference {

// Run tables and sum limits.
void LookupCombination(Puzzle& puzzle, Analysis& analysis, int sum, int length);
void ApplyComboMask(Puzzle& puzzle, int column, int row, Direction direction);
void InitialRunFilter(Puzzle& puzzle, Analysis& analysis);

// Combination sweep.
void ExcludeInRun(Puzzle& puzzle, Analysis& analysis, int column, int row, int digit,
                  Direction direction);
int CountInRun(const Puzzle& puzzle, int column, int row, int digit, Direction direction);
void ApplyCombinationRule(Puzzle& puzzle, Analysis& analysis, int column, int row,
                          Direction direction);
void CombinationSweep(Puzzle& puzzle, Analysis& analysis);

// Digit placement and the single rules.
void PlaceDigit(Puzzle& puzzle, Analysis& analysis, int column, int row, int digit);
void SingleCandidateSweep(Puzzle& puzzle, Analysis& analysis);
void ApplyHiddenSingle(Puzzle& puzzle, Analysis& analysis, int column, int row,
                       Direction direction);
void HiddenSingleSweep(Puzzle& puzzle, Analysis& analysis);

// Pair and bound rules.
void ApplyNakedPair(Puzzle& puzzle, Analysis& analysis, int column, int row, Direction direction);
void NakedPairSweep(Puzzle& puzzle, Analysis& analysis);
void SumBoundSweep(Puzzle& puzzle, Analysis& analysis);

// The driver.
void PrepareAnalysis(Puzzle& puzzle, Analysis& analysis);
void SweepCycle(Puzzle& puzzle, Analysis& analysis);
void PropagateAssumption(Puzzle& puzzle, Analysis& analysis, int column, int row, int digit);
void EliminateByTrial(Puzzle& puzzle, Analysis& analysis);
void AutoSolve(Puzzle& puzzle, Analysis& analysis);

}  // namespace tallix::test::reference
