// The combination rule: which (cells, sum, missing digit) cases exclude what, and the sweep.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "solver/SolverTestSupport.h"
#include "solver/analyser/CombinationLookup.h"
#include "solver/analyser/CombinationSweep.h"
#include "solver/analyser/DigitPlacement.h"
#include "solver/analyser/SolverDriver.h"
#include "solver/runs/RunTables.h"

namespace tallix::test {
namespace {

// Lists the digits set in the mask in ascending order, "" for zero, so exclusion masks can be
// compared as readable strings.
std::string Digits(std::uint16_t mask) {
    std::string digits;
    for (int d = 1; d <= 9; ++d) {
        if (mask & DigitBit(d)) {
            digits += static_cast<char>('0' + d);
        }
    }
    return digits;
}

// Cell counts 0 to 10 and sums -3 to 50 reach past legal runs, so out-of-range pairs must give no
// exclusions; the listed ranges hold 11 + 12 + 12 + 12 + 12 + 11 = 70 sums.
TEST(CombinationRule, HasAnEffectForExactlySeventyPairsAndTwoHundredSeventySixCases) {
    // remaining cells -> the sums with an effect, as closed ranges.
    const std::map<int, std::vector<std::pair<int, int>>> effective = {
        {2, {{5, 15}}},
        {3, {{8, 13}, {17, 22}}},
        {4, {{12, 17}, {23, 28}}},
        {5, {{17, 22}, {28, 33}}},
        {6, {{23, 28}, {32, 37}}},
        {7, {{30, 40}}},
    };
    // pairs counts the (cells, sum) pairs where some missing digit excludes something; cases
    // counts each such (cells, sum, missing) triple.
    int pairs = 0;
    int cases = 0;
    for (int cells = 0; cells <= 10; ++cells) {
        for (int sum = -3; sum <= 50; ++sum) {
            bool expected = false;
            const auto ranges = effective.find(cells);
            if (ranges != effective.end()) {
                for (const auto& range : ranges->second) {
                    // A sum is expected to have an effect when it lies in any closed range for its
                    // cell count; counts without an entry expect none.
                    expected = expected || (sum >= range.first && sum <= range.second);
                }
            }
            int effects = 0;
            for (int missing = 1; missing <= 9; ++missing) {
                effects += CombinationRuleExclusions(cells, sum, missing) != 0 ? 1 : 0;
            }
            EXPECT_EQ(effects > 0, expected) << sum << " over " << cells;
            pairs += effects > 0 ? 1 : 0;
            cases += effects;
        }
    }
    EXPECT_EQ(pairs, 70);
    EXPECT_EQ(cases, 276);
}

// For (3, 9) the combinations are {1,2,6}, {1,3,5} and {2,3,4}; missing 1 rules out the first two,
// and of their digits only 2 and 3 survive in {2,3,4}, so 5 and 6 are excluded.
TEST(CombinationRule, ExcludesWhatOnlyTheRuledOutCombinationsUse) {
    struct Pair {
        int cells;
        int sum;
        std::map<int, std::string> cases;  // missing digit -> excluded digits; others: none
    };
    const Pair pairs[] = {
        {2, 5, {{1, "4"}, {2, "3"}, {3, "2"}, {4, "1"}}},
        {2, 10, {{1, "9"}, {2, "8"}, {3, "7"}, {4, "6"}, {6, "4"}, {7, "3"}, {8, "2"}, {9, "1"}}},
        {3, 9, {{1, "56"}, {2, "46"}, {3, "45"}}},
        {3, 10, {{1, "467"}, {2, "7"}, {3, "6"}, {5, "4"}}},
        {3, 19, {{6, "5"}, {7, "3"}, {8, "25"}, {9, "23"}}},
        {4, 25, {{6, "2"}, {7, "14"}, {8, "12"}, {9, "1235"}}},
        {5, 30, {{5, "1"}, {6, "3"}, {7, "1"}, {8, "124"}, {9, "123"}}},
        {6, 35, {{4, "15"}, {6, "13"}, {7, "12"}}},
        {7, 35, {{1, "9"}, {2, "8"}, {3, "7"}, {4, "6"}, {6, "4"}, {7, "3"}, {8, "2"}, {9, "1"}}},
    };
    for (const Pair& pair : pairs) {
        for (int missing = 1; missing <= 9; ++missing) {
            // A missing digit absent from the map expects "", so the quiet cases are pinned down
            // as well as the effective ones.
            const auto expected = pair.cases.find(missing);
            EXPECT_EQ(Digits(CombinationRuleExclusions(pair.cells, pair.sum, missing)),
                      expected == pair.cases.end() ? "" : expected->second)
                << pair.sum << " over " << pair.cells << ", missing " << missing;
        }
    }
}

// One across run of the given cells under the clue, filtered and ready for the rule.
std::unique_ptr<Puzzle> FilteredRun(int clue, int cells, Analysis& analysis) {
    // Black cells above and below frame a clue cell and the open cells, so the across run is the
    // only run with a clue.
    std::string top = "#";
    std::string row = "\\" + std::to_string(clue);
    for (int i = 0; i < cells; ++i) {
        top += " #";
        row += " .";
    }
    auto state = BoardFromRows({top, row, top});
    PrepareAnalysis(*state, analysis);
    InitialRunFilter(*state, analysis);
    return state;
}

TEST(CombinationSweep, RemovesTheDigitsOfRuledOutCombinationsFromTheWholeRun) {
    Analysis analysis;
    struct Case {
        int clue;
        int cells;
        std::string before;  // every cell of the run
        std::string after;
    };
    const Case cases[] = {
        {10, 2, "1246789", "124689"},  // no 3: {3,7} is gone, so is 7
        {9, 3, "23456", "234"},        // no 1: only {2,3,4} is left
        {8, 3, "2345", "2345"},        // no 1: no combination is left, nothing to do
        {17, 2, "89", "89"},           // a single combination: nothing missing
    };
    for (const Case& c : cases) {
        auto state = FilteredRun(c.clue, c.cells, analysis);
        for (int x = 1; x <= c.cells; ++x) {
            SetCandidates(*state, x, 1, c.before);
        }
        // The one Analysis is shared by all cases, so the flag is cleared each time and must rise
        // exactly when a candidate changed.
        analysis.sweepChanged = 0;
        CombinationSweep(*state, analysis);
        for (int x = 1; x <= c.cells; ++x) {
            EXPECT_EQ(Candidates(*state, x, 1), c.after) << c.clue << " over " << c.cells;
        }
        EXPECT_EQ(analysis.sweepChanged, c.before != c.after ? 1 : 0);
    }
}

// Both cells lack 3, 5 and 7; for (10, 2) that rules out {3,7}, whose digits are already gone, so
// no change may be reported.
TEST(CombinationSweep, RaisesNothingWhenTheFlagsAreAlreadySet) {
    Analysis analysis;
    auto state = FilteredRun(10, 2, analysis);
    SetCandidates(*state, 1, 1, "1249");
    SetCandidates(*state, 2, 1, "68");
    analysis.sweepChanged = 0;
    CombinationSweep(*state, analysis);  // 3 and 7 are missing: 7 and 3 go, which are gone already
    EXPECT_EQ(Candidates(*state, 1, 1), "1249");
    EXPECT_EQ(analysis.sweepChanged, 0);
}

TEST(CombinationSweep, WalksPlacedDigitsWithoutCountingOrChangingThem) {
    Analysis analysis;
    auto state = FilteredRun(
        14, 3, analysis);  // {1,4,9} {1,5,8} {1,6,7} {2,3,9} {2,4,8} {2,5,7} {3,4,7} {3,5,6}
    PlaceDigit(*state, analysis, 1, 1, 5);  // record (9, 2): {1,8} {2,7} {3,6} {4,5}, 5 missing
    // The sweep works from the record, which must read 9 over two cells once 5 is placed into 14.
    ASSERT_EQ(state->grid[0][1].acrossRemainingSum(), 9);
    SetCandidates(*state, 2, 1, "12678");
    SetCandidates(*state, 3, 1, "12678");  // 3 missing too: 6 goes
    CombinationSweep(*state, analysis);
    EXPECT_EQ(Candidates(*state, 2, 1), "1278");
    EXPECT_EQ(Candidates(*state, 3, 1), "1278");
    EXPECT_EQ(state->grid[1][1].content(), 25);
    EXPECT_EQ(Candidates(*state, 1, 1), "");
}

// The record is rewritten to 1, 8 and 9 cells, counts where the rule never bites; with two cells,
// the missing 3 would take 7 out of these candidates.
TEST(CombinationSweep, LeavesRunsOfOneOrMoreThanSevenCellsAlone) {
    Analysis analysis;
    auto state = FilteredRun(10, 2, analysis);
    SetCandidates(*state, 1, 1, "1246789");
    SetCandidates(*state, 2, 1, "1246789");
    for (int cells : {1, 8, 9}) {
        state->grid[0][1].remainingCells(Direction::Across) = static_cast<std::int8_t>(cells);
        CombinationSweep(*state, analysis);
        EXPECT_EQ(Candidates(*state, 1, 1), "1246789");
    }
}

}  // namespace
}  // namespace tallix::test
