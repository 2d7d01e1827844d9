/*
 * Builds the combination view's data and text for one cell. For each of its across and down runs,
 * found through a white cell or started at a clue cell, it reads the run's facts. It then lists by
 * recursion every set of distinct digits 1 to 9 that avoids the digits already entered and adds up
 * to what is left, and intersects those sets for the shared digits. CombinationText formats each
 * run as a header line, the sets six to a line, and a shared-digits line, taking all words from
 * the string table.
 */
#include "ui/tools/CombinationFacts.h"

#include "model/board/RunWalk.h"
#include "ui/common/StringTable.h"

namespace tallix {
namespace {

// Sets written on one line before it breaks; with 8 sets, 6 go on the first line and 2 on the
// second.
constexpr int kSetsPerLine = 6;

// Digit d (1 to 9) maps to bit d - 1: 1 gives 0x001 and 9 gives 0x100, so all nine digits together
// are 0x1FF.
std::uint16_t Bit(int d) {
    return static_cast<std::uint16_t>(1u << (d - 1));
}

// Sets of `cells` distinct digits from `from` up, none of `banned`, adding to `sum`, in
// lexicographic order.
void CollectSets(int cells, int sum, int from, std::uint16_t banned, std::uint16_t chosen,
                 std::vector<std::uint16_t>& sets) {
    // A set counts only when the cells run out exactly as the sum reaches zero.
    if (cells == 0) {
        if (sum == 0) {
            sets.push_back(chosen);
        }
        return;
    }
    // Starting each level at the last digit plus one keeps the digits distinct and rising, so each
    // set comes once. Stopping at d <= sum prunes overshoots. For 2 cells and sum 9 this yields
    // 1+8, 2+7, 3+6, 4+5; at d = 5 the rest (4 from 6 up) finds nothing.
    for (int d = from; d <= 9 && d <= sum; ++d) {
        if ((banned & Bit(d)) == 0) {
            CollectSets(cells - 1, sum - d, d + 1, banned, chosen | Bit(d), sets);
        }
    }
}

RunCombinations CombinationsOf(const Puzzle& state, const RunPlace& run) {
    RunCombinations result;
    result.direction = run.direction;
    result.facts = FactsOfRun(state, run);
    const RunFacts& facts = result.facts;
    // No sets are searched for a run without a positive clue, or with no open cells or nothing
    // left to add.
    if (facts.clue > 0 && facts.openCells > 0 && facts.openSum > 0) {
        CollectSets(facts.openCells, facts.openSum, 1, facts.entered, 0, result.sets);
    }
    // The shared mask starts at all nine digits and is narrowed by each set. For 1+8 (0x81) and
    // 2+7 (0x42) it ends at 0, meaning none. It stays 0 when there are no sets.
    if (!result.sets.empty()) {
        result.shared = 0x1FF;
        for (std::uint16_t set : result.sets) {
            result.shared &= set;
        }
    }
    return result;
}

// The run of the clue cell (x, y) in the direction, when a white cell follows it.
bool RunFrom(const Puzzle& state, int x, int y, Direction direction, RunPlace& run) {
    // A clue cell's run starts at the next cell right or below; there is none when that cell is
    // off the board or black.
    const int nextX = direction == Direction::Across ? x + 1 : x;
    const int nextY = direction == Direction::Across ? y : y + 1;
    if (!state.onBoard(nextX, nextY) || state.cell(nextX, nextY).isBlack()) {
        return false;
    }
    run = {x, y, direction};
    return true;
}

// Digits in rising order joined by the separator, e.g. 0x81 with "+" gives "1+8".
std::string Digits(std::uint16_t set, const char* separator) {
    std::string text;
    for (int d = 1; d <= 9; ++d) {
        if (set & Bit(d)) {
            if (!text.empty()) {
                text += separator;
            }
            text += static_cast<char>('0' + d);
        }
    }
    return text;
}

void AppendRun(const RunCombinations& run, std::string& text) {
    const RunFacts& facts = run.facts;
    const QString side =
        UiString(run.direction == Direction::Across ? UiText::SideAcross : UiText::SideDown);
    // Each early return below ends the run's text with its own single line: no clue, all cells
    // filled, or no set fits.
    if (facts.clue <= 0) {
        text += UiString(UiText::CombinationNoClue).arg(side).toStdString() + "\n";
        return;
    }
    text +=
        UiString(UiText::CombinationRun).arg(side).arg(facts.clue).arg(facts.length).toStdString();
    if (facts.entered != 0) {
        text += UiString(UiText::CombinationEntered)
                    .arg(QString::fromStdString(Digits(facts.entered, " ")))
                    .arg(facts.openCells)
                    .arg(facts.openSum)
                    .toStdString();
    }
    text += "\n";
    if (facts.openCells == 0) {
        text += UiUtf8(UiText::CombinationFilled) + "\n";
        return;
    }
    if (run.sets.empty()) {
        text += UiUtf8(UiText::CombinationNone) + "\n";
        return;
    }
    for (std::size_t i = 0; i < run.sets.size(); ++i) {
        text += Digits(run.sets[i], "+");
        // A line ends after every sixth set and after the last one; sets within a line are split
        // by two spaces.
        const bool lineEnds = (i + 1) % kSetsPerLine == 0 || i + 1 == run.sets.size();
        text += lineEnds ? "\n" : "  ";
    }
    const QString shared = run.shared != 0 ? QString::fromStdString(Digits(run.shared, " "))
                                           : UiString(UiText::CombinationSharedNone);
    text += UiString(UiText::CombinationShared).arg(shared).toStdString() + "\n";
}

}  // namespace

std::vector<RunCombinations> CombinationsAt(const Puzzle& state, int x, int y) {
    std::vector<RunCombinations> runs;
    // Off the board gives no runs. A black cell is read as a clue cell with RunFrom, a white one
    // through RunThrough, across before down.
    if (!state.onBoard(x, y)) {
        return runs;
    }
    const bool black = state.cell(x, y).isBlack();
    for (Direction direction : {Direction::Across, Direction::Down}) {
        RunPlace run;
        const bool found =
            black ? RunFrom(state, x, y, direction, run) : RunThrough(state, x, y, direction, run);
        if (found) {
            runs.push_back(CombinationsOf(state, run));
        }
    }
    return runs;
}

std::string CombinationText(const Puzzle& state, int x, int y) {
    const std::vector<RunCombinations> runs = CombinationsAt(state, x, y);
    if (runs.empty()) {
        return UiUtf8(UiText::CombinationNoRun) + "\n";
    }
    std::string text;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        // A blank line separates the across block from the down block.
        if (i > 0) {
            text += "\n";
        }
        AppendRun(runs[i], text);
    }
    return text;
}

}  // namespace tallix
