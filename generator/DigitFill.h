// Digits for the white cells of a pattern: no digit twice in a run, and in the non-consecutive
// variant no two side-by-side cells one apart.
#pragma once

#include <cstdint>

#include "generator/GeneratorRandom.h"
#include "generator/GridPlan.h"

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

// The digits the cell could take instead of its own, its runs and (non-consecutive) its
// neighbours as they are, as bits 1..9.
std::uint16_t AlternativeDigits(const GridPlan& plan, int x, int y, bool nonConsecutive);

}  // namespace tallix
