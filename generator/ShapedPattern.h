// Black patterns shaped as the published puzzles' are: black cells placed in point-symmetric
// pairs where they cut the longest runs, seldom leaving a run of two, never leaving a white cell
// alone in a run, never cutting the white cells apart and never forming a blotch
// (ShapeStatistics.h).
#pragma once

#include "generator/GeneratorRandom.h"
#include "generator/GridPlan.h"
#include "generator/ShapeStatistics.h"

namespace tallix {

// Boards with fewer cells than this inside the border are too small for the published shapes:
// a few black cells there already make a large share.
constexpr int kSmallBoardCells = 50;
// From this many cells inside the border the published puzzles are sparser in black cells.
constexpr int kLargeBoardCells = 400;

// Black pairs until about blackShare of the cells inside the border are black and no run is
// longer than nine, then tidied (TidyPattern). False when no usable pattern came out.
bool MakePattern(GridPlan& plan, GeneratorRandom& random, double blackShare);

ShapeStatistics MeasureShape(const GridPlan& plan);

// The share of the cells inside the border that are black.
double InnerBlackShare(const GridPlan& plan);

// An all-black 3 x 3 square, or a corner walled off (ShapeStatistics.h); never on small boards.
bool PlanBlotched(const GridPlan& plan);

}  // namespace tallix
