// The naked-pair and sum-bound rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solver/analyser/PairBoundRules.h"
#include "solver/analyser/SolverDriver.h"
#include "solver/SolverTestSupport.h"

namespace tallix::test {
namespace {

// An across run of as many cells as candidate strings, with the record set to (sum, cells).
std::unique_ptr<Puzzle> RunWith(const std::vector<std::string>& candidates, int sum,
                                Analysis& analysis) {
    // The clue 45 only sets up a record whose sum is overwritten below; no run filter runs, so the
    // candidates stay exactly as given.
    std::string border = "#";
    std::string row = "\\45";
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        border += " #";
        row += " .";
    }
    auto state = BoardFromRows({border, row, border});
    PrepareAnalysis(*state, analysis);
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        SetCandidates(*state, static_cast<int>(i) + 1, 1, candidates[i]);
    }
    // Only the sum is rewritten; the record's cell count stays as PrepareAnalysis left it.
    state->grid[0][1].remainingSum(Direction::Across) = static_cast<std::int8_t>(sum);
    analysis.sweepChanged = 0;
    return state;
}

// Reads row 1 from x = 1 up to the given count, in order, so a whole run can be compared as one
// vector.
std::vector<std::string> AllCandidates(const Puzzle& puzzle, int cells) {
    std::vector<std::string> result;
    for (int x = 1; x <= cells; ++x) {
        result.push_back(Candidates(puzzle, x, 1));
    }
    return result;
}

using Cells = std::vector<std::string>;

// In the third case a cell that matches the pair loses both digits and ends empty; in the fourth
// no two cells hold the same two digits, so nothing moves.
TEST(NakedPair, TakesThePairsDigitsFromTheOtherCells) {
    Analysis analysis;
    struct Case {
        const char* why;
        Cells before;
        Cells after;
    };
    const Case cases[] = {
        {"one pair", {"1358", "35", "345", "35"}, {"18", "35", "4", "35"}},
        {"a third cell with the same two", {"27", "27", "27"}, {"27", "27", ""}},
        {"only the first matching pair",
         {"12", "34", "12", "34", "1234"},
         {"12", "34", "12", "34", "34"}},
        {"no pair", {"12", "13", "23", "123"}, {"12", "13", "23", "123"}},
    };
    for (const Case& c : cases) {
        auto state = RunWith(c.before, 20, analysis);
        NakedPairSweep(*state, analysis);
        EXPECT_EQ(AllCandidates(*state, static_cast<int>(c.before.size())), c.after) << c.why;
        EXPECT_EQ(analysis.sweepChanged, c.before != c.after ? 1 : 0) << c.why;
    }
}

// The record's cell count is set to 2, and with only two open cells the rule is not applied,
// though the first two cells form a pair.
TEST(NakedPair, LeavesRunsWithTwoOpenCellsAlone) {
    Analysis analysis;
    auto state = RunWith({"35", "35", "345"}, 12, analysis);
    state->grid[0][1].remainingCells(Direction::Across) = 2;
    NakedPairSweep(*state, analysis);
    EXPECT_EQ(Candidates(*state, 3, 1), "345");
}

// The placed cell, with its candidates cleared, must keep its content and count as no change.
TEST(NakedPair, WalksPlacedCellsWithoutChangingThem) {
    Analysis analysis;
    auto state = RunWith({"35", "35", "345"}, 12, analysis);
    state->grid[3][1].setDigit(4);
    SetCandidates(*state, 3, 1, "");
    NakedPairSweep(*state, analysis);
    EXPECT_EQ(state->grid[3][1].content(), 24);
    EXPECT_EQ(analysis.sweepChanged, 0);
}

// Each digit d must let d plus the others' smallest candidates stay within the sum and d plus
// their largest reach it: for sum 20 against 89 and 79, the others span 15 to 18, so the open cell
// keeps 2 to 5.
TEST(SumBound, KeepsEachCellWithinReachOfTheOthersExtremes) {
    Analysis analysis;
    struct Case {
        const char* why;
        int sum;
        Cells before;
        Cells after;
    };
    const Case cases[] = {
        {"sum 4: the open cell loses 4 and up; {1,3} is bounded by the other's 1 and 9",
         4,
         {"123456789", "13"},
         {"123", "13"}},
        {"sum 20: 6 to 9 and 1 go, 2 stays though B and C cannot both be 9",
         20,
         {"123456789", "89", "79"},
         {"2345", "89", "79"}},
        {"no room left at all", 3, {"123456789", "56"}, {"", ""}},
        {"more needed than 9", 17, {"123456789", "12"}, {"", ""}},
        {"a cell with no candidate counts as 1 to 9",
         10,
         {"", "123456789", "123456789"},
         {"", "12345678", "12345678"}},
    };
    for (const Case& c : cases) {
        auto state = RunWith(c.before, c.sum, analysis);
        SumBoundSweep(*state, analysis);
        EXPECT_EQ(AllCandidates(*state, static_cast<int>(c.before.size())), c.after) << c.why;
    }
}

TEST(SumBound, UsesTheExtremesCollectedBeforeAnyExclusion) {
    Analysis analysis;
    auto state = RunWith({"19", "28"}, 10, analysis);
    SumBoundSweep(*state, analysis);
    // A against B's 2 and 8 loses 9 and 1; B is judged against A's 1 and 9 as collected, not
    // against the empty cell A has become, and keeps both.
    EXPECT_EQ(Candidates(*state, 1, 1), "");
    EXPECT_EQ(Candidates(*state, 2, 1), "28");
}

// Under the bound, eight full cells with sum 10 would keep only 1 to 3, since the other seven give
// at least 7, so the unchanged candidates show the run was skipped.
TEST(SumBound, LeavesRunsOfEightOrNineOpenCellsAlone) {
    Analysis analysis;
    auto state = RunWith(Cells(8, "123456789"), 10, analysis);
    SumBoundSweep(*state, analysis);
    EXPECT_EQ(AllCandidates(*state, 8), Cells(8, "123456789"));
}

}  // namespace
}  // namespace tallix::test
