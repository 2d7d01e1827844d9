#include "generator/PatternFill.h"

#include "solver/runs/DigitSetTables.h"

namespace tallix {
namespace {

bool BlackAt(const Puzzle& pattern, int x, int y) {
    return !pattern.onBoard(x, y) || pattern.cell(x, y).isBlack();
}

int RunAfter(const Puzzle& pattern, int x, int y, int dx, int dy) {
    int length = 0;
    while (!BlackAt(pattern, x + (length + 1) * dx, y + (length + 1) * dy)) {
        ++length;
    }
    return length;
}

}  // namespace

PatternProblem FindPatternProblem(const Puzzle& pattern) {
    PatternProblem problem;
    const auto fault = [&problem](PatternFault kind, int x, int y, bool across) {
        problem.fault = kind;
        problem.x = x;
        problem.y = y;
        problem.across = across;
        return problem;
    };
    int white = 0;
    for (int y = 0; y < pattern.height; ++y) {
        for (int x = 0; x < pattern.width; ++x) {
            if (!BlackAt(pattern, x, y)) {
                ++white;
                if (x == 0 || y == 0) {
                    return fault(PatternFault::kWhiteBorder, x, y, true);
                }
            }
        }
    }
    if (white == 0) {
        return fault(PatternFault::kNoWhiteCell, 0, 0, true);
    }
    for (int y = 0; y < pattern.height; ++y) {
        for (int x = 0; x < pattern.width; ++x) {
            for (const bool across : {true, false}) {
                const int dx = across ? 1 : 0;
                const int dy = 1 - dx;
                if (!BlackAt(pattern, x, y)) {
                    if (BlackAt(pattern, x - dx, y - dy) && BlackAt(pattern, x + dx, y + dy)) {
                        return fault(PatternFault::kLoneCell, x, y, across);
                    }
                    continue;
                }
                const int length = RunAfter(pattern, x, y, dx, dy);
                const Cell& cell = pattern.cell(x, y);
                const int clue = across ? cell.acrossClue() : cell.downClue();
                problem.length = length;
                problem.clue = clue;
                if (length > kLongestRun) {
                    return fault(PatternFault::kLongRun, x + dx, y + dy, across);
                }
                if (clue != 0 && length == 0) {
                    return fault(PatternFault::kClueWithoutRun, x, y, across);
                }
                if (clue != 0 && length >= kShortestRun &&
                    digitsets::CombinationCount(length, clue) == 0) {
                    return fault(PatternFault::kClueImpossible, x, y, across);
                }
            }
        }
    }
    problem.length = 0;
    problem.clue = 0;
    return problem;
}

std::string PatternProblemText(const PatternProblem& problem) {
    const std::string place =
        "column " + std::to_string(problem.x) + ", row " + std::to_string(problem.y) + ": ";
    const std::string side = problem.across ? "across" : "down";
    const std::string aSide = problem.across ? "an across" : "a down";
    switch (problem.fault) {
        case PatternFault::kNone:
            return "";
        case PatternFault::kNoWhiteCell:
            return "the pattern has no white cell";
        case PatternFault::kWhiteBorder:
            return place + "a white cell in the clue border";
        case PatternFault::kLoneCell:
            return place + "a white cell alone in its " + side +
                   " run (a run needs two cells or more)";
        case PatternFault::kLongRun:
            return place + aSide + " run of " + std::to_string(problem.length) +
                   " cells (nine at most)";
        case PatternFault::kClueWithoutRun:
            return place + aSide + " clue with no white cell after it";
        case PatternFault::kClueImpossible:
            return place + "no " + std::to_string(problem.length) +
                   " different digits add up to the " + side + " clue " +
                   std::to_string(problem.clue);
        case PatternFault::kNoUniqueFill:
            return place + "no clues pinned down the white cells here in " +
                   std::to_string(problem.tries) + (problem.tries == 1 ? " try" : " tries");
    }
    return "";
}

GridPlan PlanFromPattern(const Puzzle& pattern) {
    GridPlan plan(pattern.width, pattern.height);
    plan.patternFixed = true;
    plan.givenAcross.assign(plan.cells.size(), 0);
    plan.givenDown.assign(plan.cells.size(), 0);
    plan.frozen.assign(plan.cells.size(), false);
    for (int y = 0; y < plan.height; ++y) {
        for (int x = 0; x < plan.width; ++x) {
            if (!BlackAt(pattern, x, y)) {
                continue;
            }
            const int at = plan.Index(x, y);
            plan.cells[at] = GridPlan::kBlackCell;
            plan.givenAcross[at] = pattern.cell(x, y).acrossClue();
            plan.givenDown[at] = pattern.cell(x, y).downClue();
        }
    }
    for (int y = 1; y < plan.height; ++y) {
        for (int x = 1; x < plan.width; ++x) {
            if (!plan.Black(x, y)) {
                plan.frozen[plan.Index(x, y)] =
                    plan.GivenClue(x, y, 1, 0) != 0 || plan.GivenClue(x, y, 0, 1) != 0;
            }
        }
    }
    return plan;
}

}  // namespace tallix
