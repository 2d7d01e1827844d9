// The analyser again, written as plainly as possible: one loop per step of each rule, no
// caching, no bit tricks beyond a digit set. A damaged size is clamped to the grid so that no
// walk leaves the arrays; everything else follows the rules word for word. The driver is written
// from what an analysis does rather than from the analyser's loop: the board settles, then a
// trial step tries each assumption on a copy of the board and says what of it survives.
#include "solver/audit/ReferenceAnalyser.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace tallix::test::reference {
namespace {

int Columns(const Puzzle& puzzle) {
    if (puzzle.width < 0) {
        return 0;
    }
    return puzzle.width > kGridColumns ? kGridColumns : puzzle.width;
}

int Rows(const Puzzle& puzzle) {
    if (puzzle.height < 0) {
        return 0;
    }
    return puzzle.height > kGridRows ? kGridRows : puzzle.height;
}

// The cells of the run of the clue cell at (column, row): from the cell after the clue cell
// while the column is below the width and the row below the height, up to the first black cell.
struct Place {
    int x;
    int y;
};

struct RunPlaces {
    Place cells[kGridRows];
    int count = 0;
    const Place* begin() const { return cells; }
    const Place* end() const { return cells + count; }
    bool empty() const { return count == 0; }
    std::size_t size() const { return static_cast<std::size_t>(count); }
};

RunPlaces RunCells(const Puzzle& puzzle, int column, int row, Direction direction) {
    RunPlaces run;
    const int dx = direction == Direction::Across ? 1 : 0;
    const int dy = direction == Direction::Across ? 0 : 1;
    for (int x = column + dx, y = row + dy; x < Columns(puzzle) && y < Rows(puzzle);
         x += dx, y += dy) {
        if (puzzle.grid[x][y].content() == kBlack) {
            break;
        }
        run.cells[run.count++] = {x, y};
    }
    return run;
}

std::int8_t& RemainingSum(Cell& cell, Direction direction) {
    return cell.bytes[direction == Direction::Across ? 3 : 6];
}
std::int8_t& RemainingCells(Cell& cell, Direction direction) {
    return cell.bytes[direction == Direction::Across ? 4 : 7];
}
std::int8_t& Dirty(Cell& cell, Direction direction) {
    return cell.bytes[direction == Direction::Across ? 5 : 8];
}

// Every set of `length` different digits adding up to `sum`, each as a list of nine booleans.
struct Combination {
    bool has[10] = {};
};

std::vector<Combination> EnumerateCombinations(int sum, int length) {
    std::vector<Combination> result;
    for (int set = 0; set < 512; ++set) {
        int count = 0;
        int total = 0;
        Combination combination;
        for (int d = 1; d <= 9; ++d) {
            if (set & (1 << (d - 1))) {
                ++count;
                total += d;
                combination.has[d] = true;
            }
        }
        if (count == length && total == sum) {
            result.push_back(combination);
        }
    }
    return result;
}

// The enumeration is remembered per (sum, length); pairs beyond 0..45 and 0..9 have none.
const std::vector<Combination>& CombinationsOf(int sum, int length) {
    static const std::vector<std::vector<Combination>> table = [] {
        std::vector<std::vector<Combination>> all(46 * 10);
        for (int s = 0; s <= 45; ++s) {
            for (int l = 0; l <= 9; ++l) {
                all[s * 10 + l] = EnumerateCombinations(s, l);
            }
        }
        return all;
    }();
    static const std::vector<Combination> none;
    if (sum < 0 || sum > 45 || length < 0 || length > 9) {
        return none;
    }
    return table[sum * 10 + length];
}

// Turns flag d of a cell from 0 to 1 and notes the change.
void Exclude(Analysis& analysis, Cell& cell, int digit) {
    if (cell.bytes[digit] == 0) {
        cell.bytes[digit] = 1;
        analysis.sweepChanged = 1;
    }
}

int CandidateCount(const Cell& cell) {
    int count = 0;
    for (int d = 1; d <= 9; ++d) {
        if (cell.bytes[d] == 0) {
            ++count;
        }
    }
    return count;
}

}  // namespace

// ---- Run tables and sum limits ----

void LookupCombination(Puzzle& puzzle, Analysis& analysis, int sum, int length) {
    analysis.comboImpossible = 0;
    std::memcpy(puzzle.comboMask, "9000000000", 10);
    const std::vector<Combination>& combinations = CombinationsOf(sum, length);
    if (combinations.empty()) {
        analysis.comboImpossible = 1;
        return;
    }
    for (int d = 1; d <= 9; ++d) {
        bool occurs = false;
        for (const Combination& combination : combinations) {
            occurs = occurs || combination.has[d];
        }
        if (!occurs) {
            puzzle.comboMask[d] = '1';
        }
    }
}

void ApplyComboMask(Puzzle& puzzle, int column, int row, Direction direction) {
    for (const Place& place : RunCells(puzzle, column, row, direction)) {
        for (int d = 1; d <= 9; ++d) {
            if (puzzle.comboMask[d] == '1') {
                puzzle.grid[place.x][place.y].bytes[d] = 1;
            }
        }
    }
}

void InitialRunFilter(Puzzle& puzzle, Analysis& analysis) {
    for (int x = 0; x < Columns(puzzle); ++x) {
        for (int y = 0; y < Rows(puzzle); ++y) {
            Cell& cell = puzzle.grid[x][y];
            if (cell.content() != kBlack) {
                continue;
            }
            for (Direction direction : {Direction::Across, Direction::Down}) {
                if (Dirty(cell, direction) != 1) {
                    continue;
                }
                LookupCombination(puzzle, analysis, RemainingSum(cell, direction),
                                  RemainingCells(cell, direction));
                if (analysis.comboImpossible == 1) {
                    puzzle.status = Status::Contradiction;
                    analysis.errorKind = static_cast<std::int16_t>(direction);
                    analysis.errorColumn = static_cast<std::int16_t>(x);
                    analysis.errorRow = static_cast<std::int16_t>(y);
                }
                ApplyComboMask(puzzle, x, y, direction);
                Dirty(cell, direction) = 0;
            }
        }
    }
}

// ---- Combination sweep ----

void ExcludeInRun(Puzzle& puzzle, Analysis& analysis, int column, int row, int digit,
                  Direction direction) {
    for (const Place& place : RunCells(puzzle, column, row, direction)) {
        Exclude(analysis, puzzle.grid[place.x][place.y], digit);
    }
}

int CountInRun(const Puzzle& puzzle, int column, int row, int digit, Direction direction) {
    int count = 0;
    for (const Place& place : RunCells(puzzle, column, row, direction)) {
        if (puzzle.grid[place.x][place.y].bytes[digit] == 0) {
            ++count;
        }
    }
    return count;
}

void ApplyCombinationRule(Puzzle& puzzle, Analysis& analysis, int column, int row,
                          Direction direction) {
    Cell& clue = puzzle.grid[column][row];
    const int sum = RemainingSum(clue, direction);
    const int length = RemainingCells(clue, direction);
    int count[10] = {};
    for (int d = 1; d <= 9; ++d) {
        count[d] = CountInRun(puzzle, column, row, d, direction);
    }
    if (length < 2 || length > 7) {
        return;
    }
    const std::vector<Combination>& all = CombinationsOf(sum, length);
    for (int missing = 1; missing <= 9; ++missing) {
        if (count[missing] != 0) {
            continue;
        }
        bool anySurviving = false;
        for (const Combination& combination : all) {
            anySurviving = anySurviving || !combination.has[missing];
        }
        if (all.empty() || !anySurviving) {
            continue;
        }
        for (int y = 1; y <= 9; ++y) {
            if (y == missing) {
                continue;
            }
            bool inAll = false;
            bool inSurviving = false;
            for (const Combination& combination : all) {
                inAll = inAll || combination.has[y];
                inSurviving = inSurviving || (!combination.has[missing] && combination.has[y]);
            }
            if (inAll && !inSurviving) {
                ExcludeInRun(puzzle, analysis, column, row, y, direction);
            }
        }
    }
}

void CombinationSweep(Puzzle& puzzle, Analysis& analysis) {
    for (int x = 0; x < Columns(puzzle); ++x) {
        for (int y = 0; y < Rows(puzzle); ++y) {
            Cell& cell = puzzle.grid[x][y];
            if (cell.content() != kBlack) {
                continue;
            }
            if (cell.acrossRemainingCells() >= 2 && cell.acrossRemainingCells() <= 7) {
                ApplyCombinationRule(puzzle, analysis, x, y, Direction::Across);
            }
            if (cell.downRemainingCells() >= 2 && cell.downRemainingCells() <= 7) {
                ApplyCombinationRule(puzzle, analysis, x, y, Direction::Down);
            }
        }
    }
}

// ---- Digit placement and the single rules ----

namespace {

// Steps 3 and 5 of a placement: the part of the run toward its clue cell. Returns true when the
// run was found impossible.
bool WalkTowardClue(Puzzle& puzzle, Analysis& analysis, int x, int y, int digit,
                    Direction direction) {
    const int dx = direction == Direction::Across ? -1 : 0;
    const int dy = direction == Direction::Across ? 0 : -1;
    for (int cx = x + dx, cy = y + dy; cx >= 0 && cy >= 0; cx += dx, cy += dy) {
        Cell& cell = puzzle.grid[cx][cy];
        if (cell.content() != kBlack) {
            cell.bytes[digit] = 1;
            continue;
        }
        RemainingSum(cell, direction) =
            static_cast<std::int8_t>(RemainingSum(cell, direction) - digit);
        RemainingCells(cell, direction) =
            static_cast<std::int8_t>(RemainingCells(cell, direction) - 1);
        const int sum = RemainingSum(cell, direction);
        const int cells = RemainingCells(cell, direction);
        bool impossible = sum < 0 || cells < 0;
        if (sum > 0) {
            LookupCombination(puzzle, analysis, sum, cells);
            ApplyComboMask(puzzle, cx, cy, direction);
            impossible = impossible || analysis.comboImpossible == 1;
        }
        return impossible;
    }
    return false;
}

// Steps 4 and 6: the part of the run away from its clue cell.
void WalkAwayFromClue(Puzzle& puzzle, int x, int y, int digit, Direction direction) {
    const int dx = direction == Direction::Across ? 1 : 0;
    const int dy = direction == Direction::Across ? 0 : 1;
    for (int cx = x + dx, cy = y + dy; cx < Columns(puzzle) && cy < Rows(puzzle);
         cx += dx, cy += dy) {
        Cell& cell = puzzle.grid[cx][cy];
        if (cell.content() == kBlack) {
            break;
        }
        cell.bytes[digit] = 1;
    }
}

// Step 8: keeps `other` (d + 1 or d - 1) out of the four neighbours. Returns false on a conflict.
bool KeepNeighbourDigitOut(Puzzle& puzzle, int x, int y, int other) {
    const int dx[4] = {0, -1, 0, 1};
    const int dy[4] = {-1, 0, 1, 0};
    for (int i = 0; i < 4; ++i) {
        const int nx = x + dx[i];
        const int ny = y + dy[i];
        if (nx < 0 || ny < 0 || nx >= kGridColumns || ny >= kGridRows) {
            continue;
        }
        if (puzzle.grid[nx][ny].content() == kDigitBase + other) {
            puzzle.status = Status::Contradiction;
            return false;
        }
    }
    for (int i = 0; i < 4; ++i) {
        const int nx = x + dx[i];
        const int ny = y + dy[i];
        if (nx < 0 || ny < 0 || nx >= kGridColumns || ny >= kGridRows) {
            continue;
        }
        if (puzzle.grid[nx][ny].content() == kEmptyWhite) {
            puzzle.grid[nx][ny].bytes[other] = 1;
        }
    }
    return true;
}

}  // namespace

void PlaceDigit(Puzzle& puzzle, Analysis& analysis, int column, int row, int digit) {
    if (column < 0 || row < 0 || column >= kGridColumns || row >= kGridRows || digit < 1 ||
        digit > 9) {
        return;
    }
    analysis.comboImpossible = 0;
    Cell& cell = puzzle.grid[column][row];
    cell.bytes[0] = static_cast<std::int8_t>(digit + kDigitBase);
    for (int d = 1; d <= 9; ++d) {
        cell.bytes[d] = 1;
    }
    const bool acrossImpossible =
        WalkTowardClue(puzzle, analysis, column, row, digit, Direction::Across);
    WalkAwayFromClue(puzzle, column, row, digit, Direction::Across);
    const bool downImpossible =
        WalkTowardClue(puzzle, analysis, column, row, digit, Direction::Down);
    WalkAwayFromClue(puzzle, column, row, digit, Direction::Down);
    analysis.comboImpossible = (acrossImpossible || downImpossible) ? 1 : 0;
    if (analysis.nonConsecutive) {
        if (digit < 9 && !KeepNeighbourDigitOut(puzzle, column, row, digit + 1)) {
            return;
        }
        if (digit > 1 && !KeepNeighbourDigitOut(puzzle, column, row, digit - 1)) {
            return;
        }
    }
    analysis.emptyCount = static_cast<std::int16_t>(analysis.emptyCount - 1);
    analysis.sweepChanged = 1;
}

void SingleCandidateSweep(Puzzle& puzzle, Analysis& analysis) {
    for (int x = 1; x < Columns(puzzle); ++x) {
        for (int y = 1; y < Rows(puzzle); ++y) {
            if (puzzle.grid[x][y].content() != kEmptyWhite) {
                continue;
            }
            const int count = CandidateCount(puzzle.grid[x][y]);
            if (count == 1) {
                for (int d = 1; d <= 9; ++d) {
                    if (puzzle.grid[x][y].bytes[d] == 0) {
                        PlaceDigit(puzzle, analysis, x, y, d);
                        break;
                    }
                }
            }
            if (count == 0 || analysis.comboImpossible == 1) {
                puzzle.status = Status::Contradiction;
                analysis.errorKind = 0;
                analysis.errorColumn = static_cast<std::int16_t>(x);
                analysis.errorRow = static_cast<std::int16_t>(y);
                return;
            }
        }
    }
}

void ApplyHiddenSingle(Puzzle& puzzle, Analysis& analysis, int column, int row,
                       Direction direction) {
    for (int j = 1; j <= 9; ++j) {
        int count = 0;
        Place last{0, 0};
        for (const Place& place : RunCells(puzzle, column, row, direction)) {
            if (puzzle.grid[place.x][place.y].bytes[j] == 0) {
                ++count;
                last = place;
            }
        }
        if (count == 1) {
            for (int k = 1; k <= 9; ++k) {
                if (k != j) {
                    Exclude(analysis, puzzle.grid[last.x][last.y], k);
                }
            }
        }
    }
}

namespace {

// The hidden-single rule looks at runs whose remaining digits are settled: runs of eight or nine
// cells (one digit left out at most), and runs of three to seven cells with at most one
// combination left.
bool HiddenSingleVisits(int cells, int sum) {
    if (cells == 8 || cells == 9) {
        return true;
    }
    return cells >= 3 && cells <= 7 && CombinationsOf(sum, cells).size() <= 1;
}

}  // namespace

void HiddenSingleSweep(Puzzle& puzzle, Analysis& analysis) {
    for (int x = 0; x < Columns(puzzle); ++x) {
        for (int y = 0; y < Rows(puzzle); ++y) {
            Cell& cell = puzzle.grid[x][y];
            if (cell.content() != kBlack) {
                continue;
            }
            for (Direction direction : {Direction::Across, Direction::Down}) {
                if (HiddenSingleVisits(RemainingCells(cell, direction),
                                       RemainingSum(cell, direction))) {
                    ApplyHiddenSingle(puzzle, analysis, x, y, direction);
                }
            }
        }
    }
}

// ---- Pair and bound rules ----

namespace {

// The candidates of a cell, digit by digit.
std::vector<int> CandidatesOf(const Cell& cell) {
    std::vector<int> digits;
    for (int d = 1; d <= 9; ++d) {
        if (cell.bytes[d] == 0) {
            digits.push_back(d);
        }
    }
    return digits;
}

}  // namespace

// The rule looks at no more than the first ten open cells of the run with two candidates; the
// first two of them with the same two take those digits from every other cell of the run.
void ApplyNakedPair(Puzzle& puzzle, Analysis& analysis, int column, int row, Direction direction) {
    const RunPlaces cells = RunCells(puzzle, column, row, direction);
    std::vector<Place> twos;
    for (const Place& place : cells) {
        const Cell& cell = puzzle.grid[place.x][place.y];
        if (cell.content() == kEmptyWhite && CandidatesOf(cell).size() == 2 && twos.size() < 10) {
            twos.push_back(place);
        }
    }
    for (std::size_t i = 0; i < twos.size(); ++i) {
        const std::vector<int> pair = CandidatesOf(puzzle.grid[twos[i].x][twos[i].y]);
        for (std::size_t j = i + 1; j < twos.size(); ++j) {
            if (CandidatesOf(puzzle.grid[twos[j].x][twos[j].y]) != pair) {
                continue;
            }
            for (const Place& place : cells) {
                const bool inPair = (place.x == twos[i].x && place.y == twos[i].y) ||
                                    (place.x == twos[j].x && place.y == twos[j].y);
                if (!inPair) {
                    Exclude(analysis, puzzle.grid[place.x][place.y], pair[0]);
                    Exclude(analysis, puzzle.grid[place.x][place.y], pair[1]);
                }
            }
            return;
        }
    }
}

void NakedPairSweep(Puzzle& puzzle, Analysis& analysis) {
    for (int x = 0; x < Columns(puzzle); ++x) {
        for (int y = 0; y < Rows(puzzle); ++y) {
            Cell& cell = puzzle.grid[x][y];
            if (cell.content() != kBlack) {
                continue;
            }
            if (cell.acrossRemainingCells() >= 3) {
                ApplyNakedPair(puzzle, analysis, x, y, Direction::Across);
            }
            if (cell.downRemainingCells() >= 3) {
                ApplyNakedPair(puzzle, analysis, x, y, Direction::Down);
            }
        }
    }
}

namespace {

// The rule reads the first nine open cells of the run, each by its smallest and largest
// candidate (a cell without any counts as 1 and 9, so that it bounds nothing). A cell loses the
// digits above the sum less the other cells' smallest, when its largest is above it, and those
// below the sum less the other cells' largest, when its smallest is below that.
void ApplySumBound(Puzzle& puzzle, Analysis& analysis, int column, int row, Direction direction) {
    const int sum = RemainingSum(puzzle.grid[column][row], direction);
    struct Extremes {
        Place place;
        int lowest;
        int highest;
    };
    std::vector<Extremes> open;
    for (const Place& place : RunCells(puzzle, column, row, direction)) {
        const Cell& cell = puzzle.grid[place.x][place.y];
        if (cell.content() != kEmptyWhite || open.size() == 9) {
            continue;
        }
        const std::vector<int> digits = CandidatesOf(cell);
        open.push_back(
            {place, digits.empty() ? 1 : digits.front(), digits.empty() ? 9 : digits.back()});
    }
    for (std::size_t i = 0; i < open.size(); ++i) {
        int othersLowest = 0;
        int othersHighest = 0;
        for (std::size_t j = 0; j < open.size(); ++j) {
            if (j != i) {
                othersLowest += open[j].lowest;
                othersHighest += open[j].highest;
            }
        }
        Cell& cell = puzzle.grid[open[i].place.x][open[i].place.y];
        const int most = sum - othersLowest;
        const int least = sum - othersHighest;
        for (int d = 1; d <= 9; ++d) {
            if ((open[i].highest > most && d > most) || (open[i].lowest < least && d < least)) {
                Exclude(analysis, cell, d);
            }
        }
    }
}

}  // namespace

void SumBoundSweep(Puzzle& puzzle, Analysis& analysis) {
    for (int x = 0; x < Columns(puzzle); ++x) {
        for (int y = 0; y < Rows(puzzle); ++y) {
            Cell& cell = puzzle.grid[x][y];
            if (cell.content() != kBlack) {
                continue;
            }
            if (cell.acrossRemainingCells() >= 2 && cell.acrossRemainingCells() <= 7) {
                ApplySumBound(puzzle, analysis, x, y, Direction::Across);
            }
            if (cell.downRemainingCells() >= 2 && cell.downRemainingCells() <= 7) {
                ApplySumBound(puzzle, analysis, x, y, Direction::Down);
            }
        }
    }
}

// ---- The driver ----

void PrepareAnalysis(Puzzle& puzzle, Analysis& analysis) {
    analysis.emptyCount = static_cast<std::int16_t>(Columns(puzzle) * Rows(puzzle));
    analysis.trialRounds = 0;
    puzzle.status = Status::None;
    for (int x = 0; x < Columns(puzzle); ++x) {
        for (int y = 0; y < Rows(puzzle); ++y) {
            Cell& cell = puzzle.grid[x][y];
            if (cell.content() != kBlack) {
                for (int b = 0; b <= 9; ++b) {
                    cell.bytes[b] = 0;
                }
                continue;
            }
            analysis.emptyCount = static_cast<std::int16_t>(analysis.emptyCount - 1);
            for (int b = 3; b <= 9; ++b) {
                cell.bytes[b] = 0;
            }
            for (Direction direction : {Direction::Across, Direction::Down}) {
                const int clue = cell.clue(direction);
                if (clue >= 3 && clue <= 45) {
                    RemainingSum(cell, direction) = static_cast<std::int8_t>(clue);
                    Dirty(cell, direction) = 1;
                    RemainingCells(cell, direction) =
                        static_cast<std::int8_t>(RunCells(puzzle, x, y, direction).size());
                }
            }
        }
    }
}

void SweepCycle(Puzzle& puzzle, Analysis& analysis) {
    analysis.sweepChanged = 0;
    HiddenSingleSweep(puzzle, analysis);
    CombinationSweep(puzzle, analysis);
    NakedPairSweep(puzzle, analysis);
    SumBoundSweep(puzzle, analysis);
    SingleCandidateSweep(puzzle, analysis);
}

void PropagateAssumption(Puzzle& puzzle, Analysis& analysis, int column, int row, int digit) {
    PlaceDigit(puzzle, analysis, column, row, digit);
    puzzle.status = Status::None;
    for (;;) {
        SweepCycle(puzzle, analysis);
        if (puzzle.status == Status::Contradiction || analysis.sweepChanged == 0) {
            return;
        }
    }
}

namespace {

// What an assumption leaves behind on the board it was tried on. The cells and the count of open
// cells are as before; the analyser's scratch keeps what the assumption's propagation left (the
// combination text reaches the saved file, the error place the verdict), and nothing else of
// the puzzle changes.
void KeepScratchOfAssumption(const Puzzle& tried, const Analysis& triedAnalysis, Puzzle& puzzle,
                             Analysis& analysis) {
    puzzle.status = tried.status;
    analysis.comboImpossible = triedAnalysis.comboImpossible;
    std::memcpy(puzzle.comboMask, tried.comboMask, sizeof puzzle.comboMask);
    analysis.sweepChanged = triedAnalysis.sweepChanged;
    analysis.errorColumn = triedAnalysis.errorColumn;
    analysis.errorRow = triedAnalysis.errorRow;
    analysis.errorKind = triedAnalysis.errorKind;
}

// Tries the candidates of the open cells in board order, each on a copy of the board, up to the
// first that runs into a contradiction; that one is ruled out. False when none does.
bool RuleOutOneCandidateByTrial(Puzzle& puzzle, Analysis& analysis) {
    for (int x = 1; x < Columns(puzzle); ++x) {
        for (int y = 1; y < Rows(puzzle); ++y) {
            for (int d = 1; d <= 9; ++d) {
                const Cell& cell = puzzle.grid[x][y];
                if (cell.content() != kEmptyWhite || cell.bytes[d] != 0) {
                    continue;
                }
                auto tried = std::make_unique<Puzzle>(puzzle);
                Analysis triedAnalysis = analysis;
                PropagateAssumption(*tried, triedAnalysis, x, y, d);
                KeepScratchOfAssumption(*tried, triedAnalysis, puzzle, analysis);
                if (tried->status == Status::Contradiction) {
                    puzzle.status = Status::None;
                    analysis.comboImpossible = 0;
                    puzzle.grid[x][y].bytes[d] = 1;
                    return true;
                }
            }
        }
    }
    return false;
}

enum class Settled { Contradiction, NoOpenCell, AtRest };

// Sweep cycles until one runs into a contradiction, leaves no open cell or changes nothing.
Settled Settle(Puzzle& puzzle, Analysis& analysis) {
    for (;;) {
        SweepCycle(puzzle, analysis);
        if (puzzle.status == Status::Contradiction) {
            return Settled::Contradiction;
        }
        if (analysis.emptyCount == 0) {
            return Settled::NoOpenCell;
        }
        if (analysis.sweepChanged == 0) {
            return Settled::AtRest;
        }
    }
}

}  // namespace

void EliminateByTrial(Puzzle& puzzle, Analysis& analysis) {
    if (!RuleOutOneCandidateByTrial(puzzle, analysis)) {
        puzzle.status = Status::Unsolvable;
    }
}

// The clues are read, then the board settles; a board at rest with open cells takes one trial
// step (counted) and settles again, until a contradiction (status 1), no open cell (solved,
// status 7) or a trial step that rules nothing out (beyond the methods, status 2).
void AutoSolve(Puzzle& puzzle, Analysis& analysis) {
    PrepareAnalysis(puzzle, analysis);
    InitialRunFilter(puzzle, analysis);
    for (;;) {
        switch (Settle(puzzle, analysis)) {
            case Settled::Contradiction:
                return;
            case Settled::NoOpenCell:
                puzzle.status = Status::Solved;
                return;
            case Settled::AtRest:
                break;
        }
        analysis.trialRounds = static_cast<std::int16_t>(analysis.trialRounds + 1);
        if (!RuleOutOneCandidateByTrial(puzzle, analysis)) {
            puzzle.status = Status::Unsolvable;
            return;
        }
    }
}

}  // namespace tallix::test::reference
