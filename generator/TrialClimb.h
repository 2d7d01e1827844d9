// Brings a puzzle the analyser solves into a band of trial rounds by small measured steps: another
// digit in one cell at a time (black cells never move, so the pattern stays as it is). Climbing,
// a change moves a cell's runs toward sums with more combinations and is kept when the analyser
// still solves the whole puzzle (which proves it unique) with no fewer trial rounds and not past
// the band. Coming down, changes go to the cells the rules alone leave open, toward fewer
// combinations (or any other digit), and are kept while the trial rounds do not grow; one that
// falls below the band is climbed back. The climb stops inside the band. Hitting a band of stars
// this way is exact where making whole puzzles and hoping they land in it is a lottery.
#pragma once

#include <atomic>

#include "generator/GeneratorRandom.h"
#include "generator/GridPlan.h"
#include "solver/score/DifficultyScore.h"

namespace tallix {

struct TrialBand {
    int lowest = 0;
    int highest = 0;
    bool Holds(int rounds) const { return rounds >= lowest && rounds <= highest; }
};

// The trial rounds that give the stars (StarCount of model/board/StatusText.h); five stars
// are open above.
TrialBand TrialBandForStars(int stars);

// The plan must be one the analyser solves. At most `analyses` changes are analysed; the plan
// stays one the analyser solves throughout. Returns its analysis as left (in the band, or the
// nearest the climb came).
DifficultyScore ClimbToTrialBand(GridPlan& plan, bool nonConsecutive, const TrialBand& band,
                                 int analyses, GeneratorRandom& random,
                                 const std::atomic<bool>* cancel = nullptr);

}  // namespace tallix
