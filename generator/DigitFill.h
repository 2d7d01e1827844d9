// Digits for the white cells of a pattern: no digit twice in a run, and in the non-consecutive
// variant no two side-by-side cells one apart.
#pragma once

#include <cstdint>
#include <vector>

#include "generator/GeneratorRandom.h"
#include "generator/GridPlan.h"
#include "solver/runs/DigitSetTables.h"

namespace tallix {

// How the fill picks among the digits a cell allows.
enum class DigitPreference {
    kEven,      // every allowed digit alike
    kExtremes,  // 1, 2, 8, 9 first: sums with few combinations, easier puzzles
    kMiddle,    // 4, 5, 6 first: sums with many combinations, harder puzzles
};

// Fills every open cell (digits already there stay). False when the search gave up.
bool FillDigits(GridPlan& plan, bool nonConsecutive, DigitPreference preference,
                GeneratorRandom& random);

// FillDigits that tells a search that gave up from one that proved no digits fit (the plan's
// digits and the author's clues as they are).
enum class FillAnswer { Filled, NoFilling, GaveUp };
FillAnswer TryFillDigits(GridPlan& plan, bool nonConsecutive, DigitPreference preference,
                         GeneratorRandom& random);

// Moves the digits toward sums with few combinations (stepsPerCell > 0; the combination lookup
// then settles more and the puzzle gets easier) or with many (< 0): that many changes of one
// cell's digit per white cell are tried, each kept when it does not add to (take from) the
// combinations of the cell's two runs, counted by their logarithm. Digits stay valid.
void SteerSums(GridPlan& plan, bool nonConsecutive, int stepsPerCell, GeneratorRandom& random);

// By how much another digit in the cell changes the combinations of its two runs, counted by
// their logarithm (negative: fewer).
double CombinationChange(const GridPlan& plan, int x, int y, int digit);

// The digits the cell could take instead of its own, its runs and (non-consecutive) its
// neighbours as they are (a digit set, solver/runs/DigitSetTables.h).
std::uint16_t AlternativeDigits(const GridPlan& plan, int x, int y, bool nonConsecutive);

// One of the digits (a digit set, at least one on), all alike.
int PickDigit(std::uint16_t digits, GeneratorRandom& random);

// The places (y * width + x) of the plan's white cells, in board order.
std::vector<int> WhiteCellPlaces(const GridPlan& plan);

// One cell drawn from `places` and another digit it could take there (AlternativeDigits), with
// its CombinationChange; false when the drawn cell can take no other digit.
struct DigitChange {
    int at = 0;
    int digit = 0;
    double combinationChange = 0;
};
bool DrawDigitChange(const GridPlan& plan, const std::vector<int>& places, bool nonConsecutive,
                     GeneratorRandom& random, DigitChange& change);

}  // namespace tallix
