// A second, deliberately plain analyser written step by step from the rules alone, used only to
// check the real one. It shares no code and no table with solver/: it includes only the puzzle
// state, enumerates its own combinations and derives every limit from them. Every operation
// works on the cell bytes of the puzzle state directly; speed does not matter here.
#pragma once

#include "model/board/Puzzle.h"

namespace tallix::test::reference {

// Run tables and sum limits.
void LookupCombination(Puzzle& state, int sum, int length);
void ApplyComboMask(Puzzle& state, int column, int row, int direction);
void InitialRunFilter(Puzzle& state);

// Combination sweep.
void ExcludeInRun(Puzzle& state, int column, int row, int digit, int direction);
int CountInRun(const Puzzle& state, int column, int row, int digit, int direction);
void ApplyCombinationRule(Puzzle& state, int column, int row, int direction);
void CombinationSweep(Puzzle& state);

// Digit placement and the single rules.
void PlaceDigit(Puzzle& state, int column, int row, int digit);
void SingleCandidateSweep(Puzzle& state);
void ApplyHiddenSingle(Puzzle& state, int column, int row, int direction);
void HiddenSingleSweep(Puzzle& state);

// Pair and bound rules.
void ApplyNakedPair(Puzzle& state, int column, int row, int direction);
void NakedPairSweep(Puzzle& state);
void SumBoundSweep(Puzzle& state);

// The driver.
void PrepareAnalysis(Puzzle& state);
void SweepCycle(Puzzle& state);
void PropagateAssumption(Puzzle& state, int column, int row, int digit);
void EliminateByTrial(Puzzle& state);
void AutoSolve(Puzzle& state);

}  // namespace tallix::test::reference
