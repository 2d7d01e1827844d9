/*
 * Builds the generator's working board, reshapes it into a usable pattern and turns it into a
 * puzzle. The constructor blackens the clue border. TidyPattern then repeats three passes until
 * none changes anything: cells alone in a run turn black with their mirror, an overlong run is
 * split by a black mirrored pair, and white groups other than one chosen group are blackened.
 * WritePuzzle reads the digits back out as clue sums.
 */
#include "generator/GridPlan.h"

#include <algorithm>

#include "model/play/BoardOperations.h"

namespace tallix {

// Row 0 and column 0 start black because they are the clue border, so a 5 x 4 plan leaves 4 x 3
// open cells.
GridPlan::GridPlan(int columns, int rows)
    : width(columns), height(rows), cells(static_cast<std::size_t>(columns * rows), kOpenCell) {
    for (int x = 0; x < width; ++x) {
        cells[Index(x, 0)] = kBlackCell;
    }
    for (int y = 0; y < height; ++y) {
        cells[Index(0, y)] = kBlackCell;
    }
}

// Meant for inner cells only: MirrorX(0) is width, which lies past the row's end. On a width 6
// board, x = 1 pairs with 5 and x = 3 with itself.
void GridPlan::MakeBlackPair(int x, int y) {
    cells[Index(x, y)] = kBlackCell;
    cells[Index(MirrorX(x), MirrorY(y))] = kBlackCell;
}

int GridPlan::WhiteCount() const {
    return static_cast<int>(
        std::count_if(cells.begin(), cells.end(), [](std::int8_t c) { return c != kBlackCell; }));
}

// Black is also true off the board, so both walks stop at the edge with no bounds check of their
// own. The cell itself counts once: white cells x = 1..3 give RunThrough(2, y, 1, 0) = 3.
int GridPlan::RunThrough(int x, int y, int dx, int dy) const {
    int length = 1;
    for (int cx = x - dx, cy = y - dy; !Black(cx, cy); cx -= dx, cy -= dy) {
        ++length;
    }
    for (int cx = x + dx, cy = y + dy; !Black(cx, cy); cx += dx, cy += dy) {
        ++length;
    }
    return length;
}

// A step with dx == 1 reads across clues and any other step reads down clues. The walk backs up to
// the black cell heading the run, where the author's clue is stored. A walk that leaves the board
// gives 0 instead of indexing outside.
int GridPlan::GivenClue(int x, int y, int dx, int dy) const {
    const std::vector<std::int8_t>& given = dx == 1 ? givenAcross : givenDown;
    if (given.empty()) {
        return 0;
    }
    while (!Black(x, y)) {
        x -= dx;
        y -= dy;
    }
    return x < 0 || y < 0 ? 0 : given[Index(x, y)];
}

namespace {

// Turns black every white cell that is alone in its across or down run.
bool DropLoneCells(GridPlan& plan) {
    bool changed = false;
    // Loops start at 1 because the border is never white. Blackening a pair can leave new lone
    // cells; a later TidyPattern pass catches them.
    for (int y = 1; y < plan.height; ++y) {
        for (int x = 1; x < plan.width; ++x) {
            if (!plan.Black(x, y) && (plan.RunThrough(x, y, Direction::Across) < kShortestRun ||
                                      plan.RunThrough(x, y, Direction::Down) < kShortestRun)) {
                plan.MakeBlackPair(x, y);
                changed = true;
            }
        }
    }
    return changed;
}

// Splits the first run longer than nine cells at a cell that leaves two pieces of two or more.
bool SplitLongRun(GridPlan& plan, GeneratorRandom& random) {
    for (const Direction direction : kRunDirections) {
        const RunStep step = StepAlong(direction);
        const bool split = ForEachRunStart(plan, direction, [&](int x, int y) {
            const int length = plan.RunThrough(x, y, direction);
            if (length <= kLongestRun) {
                return false;
            }
            // The split offset runs from kShortestRun to length - kShortestRun - 1, so both pieces
            // keep two cells or more. For length 11, Below(7) gives 2..8, and offset 8 leaves 8
            // cells before it and 2 after. A piece still over nine is split on a later pass.
            const int at = kShortestRun + random.Below(length - 2 * kShortestRun);
            plan.MakeBlackPair(x + at * step.dx, y + at * step.dy);
            return true;
        });
        if (split) {
            return true;
        }
    }
    return false;
}

// Keeps the largest group of connected white cells that is its own mirror image.
bool KeepMainGroup(GridPlan& plan) {
    // Depth-first flood fill with an explicit stack: each white cell gets a group id, and sizes
    // counts the cells of each group.
    std::vector<int> group(plan.cells.size(), -1);
    std::vector<int> sizes;
    std::vector<int> stack;
    for (int start = 0; start < static_cast<int>(plan.cells.size()); ++start) {
        if (plan.cells[start] == GridPlan::kBlackCell || group[start] >= 0) {
            continue;
        }
        const int id = static_cast<int>(sizes.size());
        sizes.push_back(0);
        stack.push_back(start);
        group[start] = id;
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            ++sizes[id];
            ForEachWhiteNeighbour(plan, at, [&](int next) {
                if (group[next] < 0) {
                    group[next] = id;
                    stack.push_back(next);
                }
            });
        }
    }
    // Only groups holding both some cell and that cell's mirror qualify; on equal sizes the
    // earlier group stays. If none qualifies, keep stays -1 and every white cell turns black, so
    // TidyPattern then fails its count.
    int keep = -1;
    for (int at = 0; at < static_cast<int>(plan.cells.size()); ++at) {
        const int id = group[at];
        if (id < 0 || (keep >= 0 && sizes[id] <= sizes[keep])) {
            continue;
        }
        const int x = at % plan.width;
        const int y = at / plan.width;
        if (group[plan.Index(plan.MirrorX(x), plan.MirrorY(y))] == id) {
            keep = id;
        }
    }
    bool changed = false;
    for (int at = 0; at < static_cast<int>(plan.cells.size()); ++at) {
        if (group[at] >= 0 && group[at] != keep) {
            plan.cells[at] = GridPlan::kBlackCell;
            changed = true;
        }
    }
    return changed;
}

}  // namespace

bool TidyPattern(GridPlan& plan, GeneratorRandom& random) {
    for (bool changed = true; changed;) {
        changed = DropLoneCells(plan);
        // The call comes before || so it runs even after an earlier pass already changed
        // something.
        changed = SplitLongRun(plan, random) || changed;
        changed = KeepMainGroup(plan) || changed;
    }
    // At least two fifths of the inner cells, and never fewer than 4, must stay white. A 10 x 10
    // plan has 81 inner cells and needs 81 * 2 / 5 = 32.
    const int inner = (plan.width - 1) * (plan.height - 1);
    return plan.WhiteCount() >= std::max(4, inner * 2 / 5);
}

void WritePuzzle(const GridPlan& plan, Puzzle& puzzle) {
    puzzle.width = static_cast<std::int8_t>(plan.width);
    puzzle.height = static_cast<std::int8_t>(plan.height);
    ClearBoard(puzzle);
    for (int y = 0; y < plan.height; ++y) {
        for (int x = 0; x < plan.width; ++x) {
            if (!plan.Black(x, y)) {
                continue;
            }
            Cell& cell = puzzle.cell(x, y);
            cell.setContent(kBlack);
            int across = 0;
            // Each clue sums the cells right of or below the black cell, up to the next black
            // cell. Open cells add 0, and a black cell with no run after it gets clue 0.
            for (int cx = x + 1; !plan.Black(cx, y); ++cx) {
                across += plan.cells[plan.Index(cx, y)];
            }
            int down = 0;
            for (int cy = y + 1; !plan.Black(x, cy); ++cy) {
                down += plan.cells[plan.Index(x, cy)];
            }
            cell.setAcrossClue(static_cast<std::int8_t>(across));
            cell.setDownClue(static_cast<std::int8_t>(down));
        }
    }
    puzzle.mode = Mode::AnswerStart;
}

}  // namespace tallix
