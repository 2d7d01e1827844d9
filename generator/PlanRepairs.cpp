#include "generator/PlanRepairs.h"

#include <cstdlib>

#include "generator/DigitFill.h"
#include "generator/ShapedPattern.h"

namespace tallix {
namespace {

// Repairs tried per BestRepair, the best kept.
constexpr int kRepairSamples = 8;
// RepairFarApart: cells repaired at most, this far apart (steps along rows and columns).
constexpr int kFarApartSamples = 16;
constexpr int kRepairSpacing = 6;
// A black repair may take this many white cells with it (its mirror and the tidying).
constexpr int kMostCellsLost = 8;
// Repairs turn cells black while less than this share of the cells inside the border is black:
// on small boards, where a few cells make a large share, as before; on the others a share the
// published puzzles of the size seldom pass.
constexpr double kMostBlackShareSmall = 0.5;
constexpr double kMostBlackShare = 0.3;
constexpr double kMostBlackShareLarge = 0.27;  // 400 cells and more inside the border

double MostBlackShare(const GridPlan& plan) {
    if (plan.mostBlackShare > 0) {
        return plan.mostBlackShare;
    }
    const int inner = (plan.width - 1) * (plan.height - 1);
    return inner < kSmallBoardCells
               ? kMostBlackShareSmall
               : (inner < kLargeBoardCells ? kMostBlackShare : kMostBlackShareLarge);
}

bool BlackAllowed(const GridPlan& plan) {
    return !plan.patternFixed && InnerBlackShare(plan) < MostBlackShare(plan);
}

int Distance(const GridPlan& plan, int a, int b) {
    return std::abs(a % plan.width - b % plan.width) + std::abs(a / plan.width - b / plan.width);
}

}  // namespace

bool PlanRepairs::Apply(GridPlan& plan, const Change& change) {
    if (plan.cells[change.at] == GridPlan::kBlackCell) {
        return false;
    }
    const int x = change.at % plan.width;
    const int y = change.at / plan.width;
    if (!change.black) {
        const std::uint16_t others = AlternativeDigits(plan, x, y, nonConsecutive_);
        if ((others & DigitBit(change.digit)) == 0) {
            return false;
        }
        plan.cells[change.at] = static_cast<std::int8_t>(change.digit);
        return true;
    }
    if (plan.patternFixed) {
        return false;
    }
    const int whiteBefore = plan.WhiteCount();
    plan.MakeBlackPair(x, y);
    return TidyPattern(plan, random_) && whiteBefore - plan.WhiteCount() <= kMostCellsLost &&
           InnerBlackShare(plan) <= MostBlackShare(plan) && !PlanBlotched(plan);
}

// The better of the two repairs at a cell by the measure, when it beats `baseline`; spare is
// its measure (else the baseline).
PlanRepairs::Change PlanRepairs::BestAt(const GridPlan& plan, int at, int baseline, int& spare,
                                        const std::function<int(const GridPlan&)>& measure,
                                        bool blackToo) {
    const int x = at % plan.width;
    const int y = at / plan.width;
    Change best;
    spare = baseline;
    const std::uint16_t others = AlternativeDigits(plan, x, y, nonConsecutive_);
    GridPlan trial = plan;
    auto consider = [&](const Change& change) {
        trial = plan;
        if (!Apply(trial, change)) {
            return;
        }
        const int left = measure(trial);
        if (left < spare || (left == spare && best.at >= 0 && random_.Chance(1, 2))) {
            spare = left;
            best = change;
        }
    };
    if (others != 0) {
        consider({at, false, RepairDigit(plan, x, y, others)});
    }
    if (blackToo && BlackAllowed(plan)) {
        consider({at, true, 0});
    }
    return best;
}

int PlanRepairs::BestRepair(GridPlan& plan, const std::vector<int>& targets,
                            const Measure& measure) {
    Change best;
    int bestSpare = 0;
    for (int sample = 0; sample < kRepairSamples; ++sample) {
        const int at = targets[random_.Below(static_cast<int>(targets.size()))];
        int spare = 0;
        const Change change = BestAt(plan, at, 1 << 30, spare, measure, true);
        if (change.at >= 0 && (best.at < 0 || spare < bestSpare)) {
            best = change;
            bestSpare = spare;
        }
    }
    return best.at >= 0 && Apply(plan, best) ? 1 : 0;
}

int PlanRepairs::RepairFarApart(GridPlan& plan, std::vector<int> targets, int spareNow,
                                const Estimate& estimate, const Measure& measure) {
    std::vector<Change> chosen;
    int bestSpare = 0;
    int bestIndex = 0;
    const auto estimateFromPlan = [&](const GridPlan& changed) { return estimate(changed, plan); };
    for (int sample = 0; sample < kFarApartSamples && !targets.empty(); ++sample) {
        const int pick = random_.Below(static_cast<int>(targets.size()));
        const int at = targets[pick];
        targets[pick] = targets.back();
        targets.pop_back();
        bool near = false;
        for (const Change& other : chosen) {
            near = near || Distance(plan, other.at, at) < kRepairSpacing;
        }
        if (near) {
            --sample;
            continue;
        }
        int spare = 0;
        // Digits only: the few black cells the published share leaves are kept for the last
        // open cells, which digits alone often cannot settle.
        const Change change = BestAt(plan, at, spareNow, spare, estimateFromPlan, false);
        if (change.at >= 0) {
            if (chosen.empty() || spare < bestSpare) {
                bestSpare = spare;
                bestIndex = static_cast<int>(chosen.size());
            }
            chosen.push_back(change);
        }
    }
    if (chosen.empty()) {
        return 0;
    }
    // Together they may undo each other: then the best alone.
    const GridPlan before = plan;
    for (const Change& change : chosen) {
        GridPlan kept = plan;
        if (!Apply(plan, change)) {
            plan = std::move(kept);
        }
    }
    if (chosen.size() > 1 && measure(plan) >= spareNow) {
        plan = before;
        Apply(plan, chosen[bestIndex]);
        return 1;
    }
    return static_cast<int>(chosen.size());
}

// Mostly the digit that leaves the cell's two runs with the fewest combinations (the
// ambiguity then dies out quickly), now and then any other.
int PlanRepairs::RepairDigit(const GridPlan& plan, int x, int y, std::uint16_t others) {
    if (random_.Chance(anyDigitQuarters_, 4)) {
        return PickDigit(others, random_);
    }
    int best = 0;
    double bestChange = 0;
    for (int d = 1; d <= 9; ++d) {
        if ((others & DigitBit(d)) == 0) {
            continue;
        }
        const double change = CombinationChange(plan, x, y, d);
        if (best == 0 || change < bestChange - 1e-9 ||
            (change < bestChange + 1e-9 && random_.Chance(1, 2))) {
            best = d;
            bestChange = change;
        }
    }
    return best;
}

}  // namespace tallix
