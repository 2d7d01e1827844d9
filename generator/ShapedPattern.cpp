/*
 * Builds black patterns in point-symmetric pairs by repeated weighted draws. Each white cell is
 * weighted by how much blackening it cuts long runs, and runs of two are discouraged. A drawn pair
 * is undone when it leaves a one-cell run beside it, forms a blotch, or splits the white cells.
 * Drawing stops once enough cells are black and no run exceeds kLongestRun, or too many draws were
 * refused; TidyPattern then finishes the pattern.
 */
#include "generator/ShapedPattern.h"

#include <algorithm>
#include <vector>

namespace tallix {
namespace {

// White cells before and after (x, y) in its run.
void Pieces(const GridPlan& plan, int x, int y, Direction direction, int& before, int& after) {
    // Counts stop at the first black cell each way and exclude (x, y) itself, so before + after +
    // 1 is the run length while (x, y) is white.
    const auto [dx, dy] = StepAlong(direction);
    before = 0;
    for (int cx = x - dx, cy = y - dy; !plan.Black(cx, cy); cx -= dx, cy -= dy) {
        ++before;
    }
    after = 0;
    for (int cx = x + dx, cy = y + dy; !plan.Black(cx, cy); cx += dx, cy += dy) {
        ++after;
    }
}

// How much a black cell at (x, y) is wanted: runs over nine must be cut, long runs should be,
// pieces of one are not allowed, pieces of two are taken reluctantly (published large boards
// have few). 0: not at all.
double CutWeight(const GridPlan& plan, int x, int y, double twoCellFactor) {
    double weight = 0;
    double factor = 1;
    for (const Direction direction : kRunDirections) {
        int before = 0;
        int after = 0;
        Pieces(plan, x, y, direction, before, after);
        // A piece of one would become a one-cell run, so such cells get weight 0 and are never
        // drawn.
        if (before == 1 || after == 1) {
            return 0;
        }
        const int length = before + after + 1;
        if (length > kLongestRun) {
            // Each direction with a run over kLongestRun adds 1000; MakePattern uses that value as
            // the mark of a cut that must be made.
            weight += 1000;
        } else if (length > 4) {
            // Example: a run of 8 with 3 cells before and 4 after gives cut = 8 - 4 = 4 and weight
            // 4 * 4 * 4 = 64. With 2 before and 5 after it gives 16 * 3 = 48, so cuts nearer the
            // middle weigh more.
            const int cut = length - std::max(before, after);  // how much the longest piece loses
            weight += (length - 4) * (length - 4) * cut;
        }
        // Each piece of two multiplies by twoCellFactor; two such pieces at 0.5 leave a quarter of
        // the weight.
        factor *= before == 2 ? twoCellFactor : 1;
        factor *= after == 2 ? twoCellFactor : 1;
    }
    return weight * factor;
}

// Asks, in each direction, whether a run from some run start is longer than kLongestRun.
bool LongRunLeft(const GridPlan& plan) {
    for (const Direction direction : kRunDirections) {
        if (ForEachRunStart(plan, direction, [&](int x, int y) {
                return plan.RunThrough(x, y, direction) > kLongestRun;
            })) {
            return true;
        }
    }
    return false;
}

// Checks the four neighbours of a newly black cell for a white cell whose across or down run fell
// below kShortestRun.
bool LoneCellNear(const GridPlan& plan, int x, int y) {
    const int nx[4] = {x - 1, x + 1, x, x};
    const int ny[4] = {y, y, y - 1, y + 1};
    for (int i = 0; i < 4; ++i) {
        if (!plan.Black(nx[i], ny[i]) &&
            (plan.RunThrough(nx[i], ny[i], Direction::Across) < kShortestRun ||
             plan.RunThrough(nx[i], ny[i], Direction::Down) < kShortestRun)) {
            return true;
        }
    }
    return false;
}

bool WhiteJoined(const GridPlan& plan) {
    // Counts all white cells and seeds the fill from the first one. Returns true when the fill
    // reaches them all, which also holds when there is no white cell.
    std::vector<bool> seen(plan.cells.size(), false);
    std::vector<int> stack;
    int white = 0;
    for (std::size_t at = 0; at < plan.cells.size(); ++at) {
        if (plan.cells[at] != GridPlan::kBlackCell) {
            ++white;
            if (stack.empty() && !seen[at]) {
                stack.push_back(static_cast<int>(at));
                seen[at] = true;
            }
        }
    }
    int reached = 0;
    while (!stack.empty()) {
        const int at = stack.back();
        stack.pop_back();
        ++reached;
        const int x = at % plan.width;
        const int y = at / plan.width;
        const int nx[4] = {x - 1, x + 1, x, x};
        const int ny[4] = {y, y, y - 1, y + 1};
        for (int i = 0; i < 4; ++i) {
            if (!plan.Black(nx[i], ny[i]) && !seen[plan.Index(nx[i], ny[i])]) {
                seen[plan.Index(nx[i], ny[i])] = true;
                stack.push_back(plan.Index(nx[i], ny[i]));
            }
        }
    }
    return reached == white;
}

BlackAt PlanBlack(const GridPlan& plan) {
    return [&plan](int x, int y) { return plan.Black(x, y); };
}

bool SmallBoard(const GridPlan& plan) {
    return (plan.width - 1) * (plan.height - 1) < kSmallBoardCells;
}

}  // namespace

ShapeStatistics MeasureShape(const GridPlan& plan) {
    return MeasureShape(plan.width, plan.height, PlanBlack(plan));
}

double InnerBlackShare(const GridPlan& plan) {
    // Example: a 10 x 10 plan has 81 inner cells; with 61 of them white the share is 20 / 81.
    const int inner = (plan.width - 1) * (plan.height - 1);
    const int black = inner - plan.WhiteCount();
    return static_cast<double>(black) / inner;
}

bool PlanBlotched(const GridPlan& plan) {
    // Small boards are never called blotched, so only the run rules shape them.
    if (SmallBoard(plan)) {
        return false;
    }
    const BlackAt black = PlanBlack(plan);
    for (int y = 1; y + 2 < plan.height; ++y) {
        for (int x = 1; x + 2 < plan.width; ++x) {
            if (BlackSquareAt(plan.width, plan.height, black, x, y)) {
                return true;
            }
        }
    }
    const int right = plan.width - 1;
    const int bottom = plan.height - 1;
    return CornerBlack(plan.width, plan.height, black, 1, 1) > kMostCornerBlack ||
           CornerBlack(plan.width, plan.height, black, right, 1) > kMostCornerBlack ||
           CornerBlack(plan.width, plan.height, black, 1, bottom) > kMostCornerBlack ||
           CornerBlack(plan.width, plan.height, black, right, bottom) > kMostCornerBlack;
}

bool MakePattern(GridPlan& plan, GeneratorRandom& random, double blackShare) {
    const int inner = (plan.width - 1) * (plan.height - 1);
    // Truncated: a share of 0.2 over 81 cells wants 16 black cells.
    const int wanted = static_cast<int>(blackShare * inner);
    // Large boards take runs of two most reluctantly, as the published ones do.
    const double twoCellFactor = inner >= 400 ? 0.5 : 0.7;
    std::vector<int> cells;
    std::vector<double> weights;
    // rejected counts refused draws in total, not in a row, so inner refusals end the loop even
    // while black is still wanted.
    for (int rejected = 0; rejected < inner;) {
        const bool enough = inner - plan.WhiteCount() >= wanted;
        // With enough black but long runs left, only the cuts weighted 1000 or more stay drawable.
        if (enough && !LongRunLeft(plan)) {
            break;
        }
        cells.clear();
        weights.clear();
        double total = 0;
        for (int y = 1; y < plan.height; ++y) {
            for (int x = 1; x < plan.width; ++x) {
                if (plan.Black(x, y)) {
                    continue;
                }
                double weight = CutWeight(plan, x, y, twoCellFactor);
                if (enough && weight < 1000) {
                    weight = 0;  // only the runs over nine are left to cut
                }
                if (weight > 0) {
                    cells.push_back(plan.Index(x, y));
                    weights.push_back(weight);
                    total += weight;
                }
            }
        }
        // No cell can be blackened without leaving a one-cell piece, so drawing stops here.
        if (cells.empty()) {
            break;
        }
        // A draw by weight, in whole units so that every library draws alike.
        const int scale = 1 << 20;
        // pick is uniform over [0, total) in 2^20 steps. Walking the weights finds the cell whose
        // span holds it, and the last cell takes any remainder left by rounding.
        double pick = total * random.Below(scale) / scale;
        std::size_t chosen = 0;
        while (chosen + 1 < cells.size() && pick >= weights[chosen]) {
            pick -= weights[chosen++];
        }
        const int x = cells[chosen] % plan.width;
        const int y = cells[chosen] / plan.width;
        // MakeBlackPair also blackens the mirror cell, so both places are checked for lone cells.
        // Any broken rule restores the saved copy.
        const GridPlan before = plan;
        plan.MakeBlackPair(x, y);
        if (LoneCellNear(plan, x, y) || LoneCellNear(plan, plan.MirrorX(x), plan.MirrorY(y)) ||
            PlanBlotched(plan) || !WhiteJoined(plan)) {
            plan = before;
            ++rejected;
        }
    }
    // Success needs TidyPattern to succeed and the final pattern to be free of blotches.
    return TidyPattern(plan, random) && !PlanBlotched(plan);
}

}  // namespace tallix
