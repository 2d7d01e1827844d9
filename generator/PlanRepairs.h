// Repairs that take ambiguity out of a filled plan: at one cell, another digit (mostly the one
// that leaves its two runs the fewest combinations) or the cell and its mirror turned black,
// chosen among a few by how much the puzzle leaves open afterwards.
#pragma once

#include <functional>
#include <vector>

#include "generator/GeneratorRandom.h"
#include "generator/GridPlan.h"

namespace tallix {

class PlanRepairs {
  public:
    // What the puzzle of a plan leaves open: candidates beyond one per cell, over all cells
    // (fewer is better).
    using Measure = std::function<int(const GridPlan& plan)>;
    // A quicker estimate of the measure after a small change from `before`.
    using Estimate = std::function<int(const GridPlan& changed, const GridPlan& before)>;

    // anyDigitQuarters: how often (out of 4) a digit repair takes any other digit instead, so
    // that harder puzzles stay possible.
    PlanRepairs(bool nonConsecutive, int anyDigitQuarters, GeneratorRandom& random)
        : nonConsecutive_(nonConsecutive), anyDigitQuarters_(anyDigitQuarters), random_(random) {}

    // A few repairs at cells drawn from the targets, each measured; the best is made even when
    // it is no better (a second solution the counter found must go, and on the way to few
    // open cells a step back now and then helps). Returns the repairs made.
    int BestRepair(GridPlan& plan, const std::vector<int>& targets, const Measure& measure);

    // Large boards: many target cells far apart, each with the repair the estimate likes best
    // if it beats spareNow, all made at once (they barely interact), or only the best of them
    // when together they do not lower the measure. Returns the repairs made (0: none helped).
    int RepairFarApart(GridPlan& plan, std::vector<int> targets, int spareNow,
                       const Estimate& estimate, const Measure& measure);

  private:
    struct Change {
        int at = -1;
        bool black = false;
        int digit = 0;
    };

    bool Apply(GridPlan& plan, const Change& change);
    Change BestAt(const GridPlan& plan, int at, int baseline, int& spare,
                  const std::function<int(const GridPlan&)>& measure, bool blackToo);
    int RepairDigit(const GridPlan& plan, int x, int y, std::uint16_t others);

    bool nonConsecutive_;
    int anyDigitQuarters_;
    GeneratorRandom& random_;
};

}  // namespace tallix
