/*
 * Checks an author's pattern and turns it into a generator plan. FindPatternProblem scans in board
 * order for shape faults and clues no digits can make, and returns the first fault with its place.
 * EveryRunGiven and AnyClueGiven tell how much of the clueing the author already supplied.
 * PatternProblemText words a fault for the command line. PlanFromPattern copies the black cells
 * and clues into a GridPlan and freezes each white cell that a given clue touches.
 */
#include "generator/PatternFill.h"

#include <cstdio>

#include "solver/runs/DigitSetTables.h"

namespace tallix {
namespace {

// Anything off the board counts as black, so the walks below need no bounds checks of their own.
bool BlackAt(const Puzzle& pattern, int x, int y) {
    return !pattern.onBoard(x, y) || pattern.cell(x, y).isBlack();
}

// "87.6": one decimal, as the command line prints scores.
std::string FixedOne(double value) {
    char text[32];
    // One decimal, rounded by snprintf: 87.64 prints as "87.6".
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// White cells after (x, y) in the direction, up to the first black cell or the edge.
int RunAfter(const Puzzle& pattern, int x, int y, Direction direction) {
    // Counts only the cells after (x, y), never (x, y) itself. A clue cell followed by three white
    // cells gives 3.
    const auto [dx, dy] = StepAlong(direction);
    int length = 0;
    while (!BlackAt(pattern, x + (length + 1) * dx, y + (length + 1) * dy)) {
        ++length;
    }
    return length;
}

// The block of white cells whose upper left cell is (x, y), when black cells wall it in on all
// four sides (each of its rows one across run, each of its columns one down run) and it is nine
// cells wide or high: its width and height, else false.
bool WalledNineBlock(const Puzzle& pattern, int x, int y, int& width, int& height) {
    // Only a white cell with black both to its left and above can be the upper left corner of a
    // walled block.
    if (BlackAt(pattern, x, y) || !BlackAt(pattern, x - 1, y) || !BlackAt(pattern, x, y - 1)) {
        return false;
    }
    // The first row and first column fix the block's size, and one side must be exactly nine.
    width = RunAfter(pattern, x - 1, y, Direction::Across);
    height = RunAfter(pattern, x, y - 1, Direction::Down);
    if (width != kLongestRun && height != kLongestRun) {
        return false;
    }
    // Every row must start behind a black cell and be exactly width long, which also forces black
    // on the right. The columns do the same for the bottom. In a 9 x 3 block, every row is a run
    // of nine and every column a run of three.
    for (int row = y; row < y + height; ++row) {
        if (!BlackAt(pattern, x - 1, row) ||
            RunAfter(pattern, x - 1, row, Direction::Across) != width) {
            return false;
        }
    }
    for (int column = x; column < x + width; ++column) {
        if (!BlackAt(pattern, column, y - 1) ||
            RunAfter(pattern, column, y - 1, Direction::Down) != height) {
            return false;
        }
    }
    return true;
}

}  // namespace

PatternProblem FindPatternProblem(const Puzzle& pattern) {
    PatternProblem problem;
    // Records the kind and place and returns a copy of problem, including whatever length and clue
    // were set before the call.
    const auto fault = [&problem](PatternFault kind, int x, int y, bool across) {
        problem.fault = kind;
        problem.x = x;
        problem.y = y;
        problem.across = across;
        return problem;
    };
    // The border is checked on its own first, because the run checks below assume it is black.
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
            for (const Direction direction : kRunDirections) {
                const bool across = direction == Direction::Across;
                const auto [dx, dy] = StepAlong(direction);
                // For a white cell, both neighbours along the direction being black or off the
                // board makes a lone cell. Across is tested before down for the same cell.
                if (!BlackAt(pattern, x, y)) {
                    if (BlackAt(pattern, x - dx, y - dy) && BlackAt(pattern, x + dx, y + dy)) {
                        return fault(PatternFault::kLoneCell, x, y, across);
                    }
                    continue;
                }
                // A run of one skips the clue tests here; its cell is reported as a lone cell when
                // the scan reaches it. A two-cell run clued 2 fails the last test because its
                // digits must differ, so 1 + 2 = 3 is the smallest sum.
                const int length = RunAfter(pattern, x, y, direction);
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
    // Cleared so the block fault and the clean result do not carry the last run's length and clue.
    problem.length = 0;
    problem.clue = 0;
    // Turned over, such a block keeps every clue: its runs of nine add up to 45 whatever their
    // digits, its other runs keep their digits, and no cell has a neighbour outside it.
    for (int y = 1; y < pattern.height; ++y) {
        for (int x = 1; x < pattern.width; ++x) {
            if (WalledNineBlock(pattern, x, y, problem.width, problem.height)) {
                return fault(PatternFault::kMirroredBlock, x, y, true);
            }
        }
    }
    // Cleared because WalledNineBlock writes width and height even for corners it rejects.
    problem.width = 0;
    problem.height = 0;
    return problem;
}

bool EveryRunGiven(const Puzzle& pattern) {
    for (int y = 0; y < pattern.height; ++y) {
        for (int x = 0; x < pattern.width; ++x) {
            if (!BlackAt(pattern, x, y)) {
                continue;
            }
            const Cell& cell = pattern.cell(x, y);
            // A black cell with no white cell after it in a direction needs no clue there.
            if ((cell.acrossClue() == 0 && !BlackAt(pattern, x + 1, y)) ||
                (cell.downClue() == 0 && !BlackAt(pattern, x, y + 1))) {
                return false;
            }
        }
    }
    return true;
}

bool AnyClueGiven(const Puzzle& pattern) {
    for (int y = 0; y < pattern.height; ++y) {
        for (int x = 0; x < pattern.width; ++x) {
            const Cell& cell = pattern.cell(x, y);
            // Any clue counts, even one with no run after it.
            if (BlackAt(pattern, x, y) && (cell.acrossClue() != 0 || cell.downClue() != 0)) {
                return true;
            }
        }
    }
    return false;
}

std::string PatternProblemText(const PatternProblem& problem) {
    // The place prefix is left out when the fault has no single place.
    const std::string place = problem.placed ? "column " + std::to_string(problem.x) + ", row " +
                                                   std::to_string(problem.y) + ": "
                                             : "";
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
        case PatternFault::kMirroredBlock:
            return place + "a block of " + std::to_string(problem.width) + " x " +
                   std::to_string(problem.height) +
                   " white cells walled in by black cells: its runs of nine cells all add up to "
                   "45, so the block " +
                   (problem.width == kLongestRun ? "turned upside down"
                                                 : "mirrored left to right") +
                   " is a second solution whatever the clues";
        case PatternFault::kGivensContradict:
            return "the given clues have no solution";
        case PatternFault::kGivensAmbiguous:
            return place +
                   "every run has its clue and the clues have more than one solution (two "
                   "differ here)";
        case PatternFault::kGivensFixed:
            // With solved false, no stars or score are printed.
            if (!problem.solved) {
                return "every run has its clue, and the analyser does not solve the puzzle they "
                       "make";
            }
            return "every run has its clue, and the puzzle they make has " +
                   std::to_string(problem.stars) + (problem.stars == 1 ? " star" : " stars") +
                   " (score " + FixedOne(problem.score) + "), not the difficulty asked";
        case PatternFault::kNoUniqueFill:
            // The word "here" is added only when the fault has a place, and one try is worded "1
            // try".
            return place + "no clues pinned down the white cells" +
                   (problem.placed ? " here" : "") + " in " + std::to_string(problem.tries) +
                   (problem.tries == 1 ? " try" : " tries");
    }
    return "";
}

GridPlan PlanFromPattern(const Puzzle& pattern) {
    // The constructor has already blackened the border. Filling givenAcross and givenDown makes
    // them non-empty, so GivenClue reads them. patternFixed keeps repairs from adding black cells.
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
    // One clued run is enough to freeze a cell: a cell whose across run has a given clue is frozen
    // even when its down run has none.
    for (int y = 1; y < plan.height; ++y) {
        for (int x = 1; x < plan.width; ++x) {
            if (!plan.Black(x, y)) {
                plan.frozen[plan.Index(x, y)] = plan.GivenClue(x, y, Direction::Across) != 0 ||
                                                plan.GivenClue(x, y, Direction::Down) != 0;
            }
        }
    }
    return plan;
}

}  // namespace tallix
