// A second, deliberately plain analyser written step by step from the rules alone, used only to
// check the real one. It shares no code and no table with solver/: it includes only the puzzle
// state, enumerates its own combinations and derives every limit from them. Every operation
// works on the cell bytes of the puzzle state directly; speed does not matter here.
#pragma once

#include "model/board/PuzzleState.h"

namespace tallix::test::reference {

// Run tables and sum limits.
void LookupCombination(PuzzleState& state, int sum, int length);
void ApplyComboMask(PuzzleState& state, int column, int row, int direction);
void InitialRunFilter(PuzzleState& state);

// Combination sweep.
void ExcludeInRun(PuzzleState& state, int column, int row, int digit, int direction);
int CountInRun(const PuzzleState& state, int column, int row, int digit, int direction);
void ApplyCombinationRule(PuzzleState& state, int column, int row, int direction);
void CombinationSweep(PuzzleState& state);

// Digit placement and the single rules.
void PlaceDigit(PuzzleState& state, int column, int row, int digit);
void SingleCandidateSweep(PuzzleState& state);
void ApplyHiddenSingle(PuzzleState& state, int column, int row, int direction);
void HiddenSingleSweep(PuzzleState& state);

// Pair and bound rules.
void ApplyNakedPair(PuzzleState& state, int column, int row, int direction);
void NakedPairSweep(PuzzleState& state);
void SumBoundSweep(PuzzleState& state);

// The driver.
void PrepareAnalysis(PuzzleState& state);
void SweepCycle(PuzzleState& state);
void PropagateAssumption(PuzzleState& state, int column, int row, int digit);
void EliminateByTrial(PuzzleState& state);
void AutoSolve(PuzzleState& state);

}  // namespace tallix::test::reference
