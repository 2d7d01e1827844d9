// Each operation of the analyser against the reference on scrambled boards caught mid-analysis:
// random candidates ruled out, digits placed (some of them breaking the rules), leftovers in
// comboImpossible and sweepChanged. Whole analyses hide differences that later cycles repair;
// one pass at a time does not.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "solver/analyser/CombinationLookup.h"
#include "solver/analyser/CombinationSweep.h"
#include "solver/analyser/DigitPlacement.h"
#include "solver/analyser/PairBoundRules.h"
#include "solver/analyser/SolverDriver.h"
#include "solver/audit/AuditBoards.h"
#include "solver/audit/ReferenceAnalyser.h"
#include "solver/runs/RunTables.h"
#include "support/SameState.h"

namespace tallix::test {
namespace {

// A puzzle with the analysis under way on it.
struct Board {
    Puzzle puzzle;
    Analysis analysis;
};

// A damaged board, prepared and filtered, then scrambled.
std::unique_ptr<Board> MidAnalysisBoard(std::uint32_t seed) {
    auto board = std::make_unique<Board>();
    Puzzle* state = &board->puzzle;
    Analysis& analysis = board->analysis;
    DamagedBoard(*state, analysis, seed, 12, 12);
    // Both analysers are first run over the reference's own preparation and filter, so the
    // scrambled start is shaped by the reference alone and not by the code under test.
    reference::PrepareAnalysis(*state, analysis);
    reference::InitialRunFilter(*state, analysis);
    test::Random random(seed * 31u + 7u);
    const int columns = state->width;
    const int rows = state->height;
    // A digit is ruled out when its draw is at least keep, so with keep at 45 a draw of 45 or more
    // excludes it; a low keep leaves cells nearly empty of candidates, a high one leaves them
    // nearly full.
    const int keep = 30 + random.Below(60);  // chance in percent that a candidate survives
    // Only cells with both coordinates from one up to width or height less one are visited, and of
    // those only empty white cells lose candidates.
    for (int x = 1; x < columns; ++x) {
        for (int y = 1; y < rows; ++y) {
            Cell& cell = state->grid[x][y];
            if (!cell.isEmptyWhite()) {
                continue;
            }
            for (int d = 1; d <= 9; ++d) {
                if (random.Below(100) >= keep) {
                    cell.setExcluded(d, 1);
                }
            }
        }
    }
    // The rule is drawn per board so that every pass is checked under both rules.
    analysis.nonConsecutive = random.Below(2) != 0;
    // Placements go through the reference's PlaceDigit without any check of runs or neighbours,
    // which is how some of them end up breaking the rules.
    for (int i = 0; i < random.Below(12); ++i) {
        const int x = 1 + random.Below(columns - 1);
        const int y = 1 + random.Below(rows - 1);
        if (state->grid[x][y].isEmptyWhite()) {
            reference::PlaceDigit(*state, analysis, x, y, 1 + random.Below(9));
        }
    }
    // One board in three is marked as already contradicted, so each pass is also compared on what
    // it does with a failed state.
    state->status = random.Below(3) == 0 ? Status::Contradiction : Status::None;
    // Stale values in these two fields test that a pass resets or respects them the same way on
    // both sides.
    analysis.comboImpossible = static_cast<std::int8_t>(random.Below(4) == 0);
    analysis.sweepChanged = static_cast<std::int16_t>(random.Below(2));
    return board;
}

// Pairs the analyser's operation with the reference's under one name, which appears in every
// failure message.
struct Operation {
    const char* name;
    std::function<void(Puzzle&, Analysis&)> analyser;
    std::function<void(Puzzle&, Analysis&)> reference;
};

// Both sides work on their own copies, so the shared board stays untouched and one scrambled board
// serves every operation.
void ExpectSame(const Board& board, const Operation& operation, std::uint32_t seed) {
    auto actual = std::make_unique<Board>(board);
    auto expected = std::make_unique<Board>(board);
    operation.analyser(actual->puzzle, actual->analysis);
    operation.reference(expected->puzzle, expected->analysis);
    EXPECT_TRUE(SameState(actual->puzzle, expected->puzzle, Compared::Analysis))
        << operation.name << ", seed " << seed;
    EXPECT_TRUE(SameAnalysis(actual->analysis, expected->analysis))
        << operation.name << ", seed " << seed;
}

TEST(ReferencePasses, EachPassAgreesOnScrambledBoards) {
    // Each entry names one pass, with the analyser's version and the reference's version run on
    // the same start.
    const Operation passes[] = {
        {"PrepareAnalysis", PrepareAnalysis, reference::PrepareAnalysis},
        {"InitialRunFilter",
         [](Puzzle& s, Analysis& analysis) {
             // Both sides start from the reference's preparation here, so a difference can come
             // only from the filter.
             reference::PrepareAnalysis(s, analysis);
             InitialRunFilter(s, analysis);
         },
         [](Puzzle& s, Analysis& analysis) {
             reference::PrepareAnalysis(s, analysis);
             reference::InitialRunFilter(s, analysis);
         }},
        {"HiddenSingleSweep", HiddenSingleSweep, reference::HiddenSingleSweep},
        {"CombinationSweep", CombinationSweep, reference::CombinationSweep},
        {"NakedPairSweep", NakedPairSweep, reference::NakedPairSweep},
        {"SumBoundSweep", SumBoundSweep, reference::SumBoundSweep},
        {"SingleCandidateSweep", SingleCandidateSweep, reference::SingleCandidateSweep},
        {"sweep cycle", RunSweepCycle, reference::SweepCycle},
    };
    for (std::uint32_t seed = 1; seed <= static_cast<std::uint32_t>(BoardCount(300)); ++seed) {
        // One scrambled board per seed serves the whole table.
        const auto board = MidAnalysisBoard(seed);
        for (const Operation& pass : passes) {
            ExpectSame(*board, pass, seed);
        }
        // The loop stops at the first seed with a difference, so a single fault reports once
        // rather than for every later board.
        if (HasFailure()) {
            return;
        }
    }
}

TEST(ReferencePasses, PlacementsAndTrialsAgreeOnScrambledBoards) {
    for (std::uint32_t seed = 1; seed <= static_cast<std::uint32_t>(BoardCount(150)); ++seed) {
        const auto start = MidAnalysisBoard(seed);
        const Puzzle* board = &start->puzzle;
        test::Random random(seed);
        // Any cell of the grid and any digit, in or out of range, open or not.
        const int x = random.Below(kGridColumns + 2) - 1;
        const int y = random.Below(kGridRows + 2) - 1;
        // The digit may be zero or ten as well as one to nine.
        const int digit = random.Below(11);
        // The inner lambdas capture px, py and pd by reference, which holds because ExpectSame
        // runs them before place returns.
        auto place = [&](int px, int py, int pd) {
            ExpectSame(*start,
                       {"PlaceDigit",
                        [&](Puzzle& s, Analysis& analysis) { PlaceDigit(s, analysis, px, py, pd); },
                        [&](Puzzle& s, Analysis& analysis) {
                            reference::PlaceDigit(s, analysis, px, py, pd);
                        }},
                       seed);
        };
        place(x, y, digit);
        // Next to a digit, on or beyond the board, with a digit one apart from it.
        for (int cx = 1; cx < board->width; ++cx) {
            for (int cy = 1; cy < board->height; ++cy) {
                if (!board->grid[cx][cy].isEmptyWhite()) {
                    continue;
                }
                // The cell to the right is preferred; the one below is used only when the right
                // one holds no digit, and either may lie on the board's edge or past it.
                const Cell& right = board->grid[cx + 1][cy];
                const Cell& below = board->grid[cx][cy + 1];
                const Cell& beside = right.holdsDigit() ? right : below;
                if (beside.holdsDigit()) {
                    // A digit of 9 beside the cell can give 10 here and a 1 can give 0, so
                    // out-of-range placements next to digits are covered too.
                    place(cx, cy, beside.digit() + (random.Below(2) == 0 ? 1 : -1));
                }
            }
        }
        // An assumption and a trial step need an open cell and a candidate of it.
        for (int cx = 1; cx < board->width; ++cx) {
            for (int cy = 1; cy < board->height; ++cy) {
                const Cell& cell = board->grid[cx][cy];
                if (!cell.isEmptyWhite()) {
                    continue;
                }
                for (int d = 1; d <= 9; ++d) {
                    // About one open candidate in thirty is tried, which keeps the number of
                    // assumptions per board small.
                    if (cell.excluded(d) == 0 && random.Below(30) == 0) {
                        ExpectSame(*start,
                                   {"PropagateAssumption",
                                    [&](Puzzle& s, Analysis& analysis) {
                                        PropagateAssumption(s, analysis, cx, cy, d);
                                    },
                                    [&](Puzzle& s, Analysis& analysis) {
                                        reference::PropagateAssumption(s, analysis, cx, cy, d);
                                    }},
                                   seed);
                    }
                }
            }
        }
        // A trial step runs once per board, on the untouched scrambled start.
        ExpectSame(*start, {"EliminateByTrial", EliminateByTrial, reference::EliminateByTrial},
                   seed);
        if (HasFailure()) {
            return;
        }
    }
}

// Sums from −3 to 50 and lengths from −1 to 12 include impossible pairs, so both lookups are
// compared on how they reject them as well.
TEST(ReferencePasses, CombinationLookupAgreesForEveryPair) {
    for (int sum = -3; sum <= 50; ++sum) {
        for (int length = -1; length <= 12; ++length) {
            // Fresh boards on both sides mean only what the lookup itself writes can differ.
            auto actual = std::make_unique<Board>();
            auto expected = std::make_unique<Board>();
            LookupCombination(actual->puzzle, actual->analysis, sum, length);
            reference::LookupCombination(expected->puzzle, expected->analysis, sum, length);
            EXPECT_TRUE(SameState(actual->puzzle, expected->puzzle, Compared::Analysis))
                << sum << " over " << length;
            EXPECT_TRUE(SameAnalysis(actual->analysis, expected->analysis))
                << sum << " over " << length;
        }
    }
}

}  // namespace
}  // namespace tallix::test
