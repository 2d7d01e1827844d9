// Each operation of the analyser against the reference on scrambled boards caught mid-analysis:
// random candidates ruled out, digits placed (some of them breaking the rules), leftovers in
// comboImpossible and sweepChanged. Whole analyses hide differences that later cycles repair;
// one pass at a time does not.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "solver/analyser/CombinationSweep.h"
#include "solver/analyser/DigitPlacement.h"
#include "solver/analyser/PairBoundRules.h"
#include "solver/runs/RunTables.h"
#include "solver/analyser/SolverDriver.h"
#include "solver_audit/AuditBoards.h"
#include "solver_audit/ReferenceAnalyser.h"
#include "support/SameState.h"

namespace tallix::test {
namespace {

// A damaged board, prepared and filtered, then scrambled.
std::unique_ptr<Puzzle> MidAnalysisBoard(std::uint32_t seed) {
    auto state = std::make_unique<Puzzle>();
    DamagedBoard(*state, seed, 12, 12);
    // The starting state is built by the reference's own preparation and filter, so the board
    // handed to both sides does not depend on the analyser under test.
    reference::PrepareAnalysis(*state);
    reference::InitialRunFilter(*state);
    test::Random random(seed * 31u + 7u);
    const int columns = state->width;
    const int rows = state->height;
    // A candidate is ruled out when its draw of Below(100) reaches keep, so a higher keep leaves
    // more candidates open.
    const int keep = 30 + random.Below(60);  // chance in percent that a candidate survives
    for (int x = 1; x < columns; ++x) {
        for (int y = 1; y < rows; ++y) {
            Cell& cell = state->grid[x][y];
            // Only empty white cells lose candidates; black cells and cells that hold digits are
            // left as drawn.
            if (!cell.isEmptyWhite()) {
                continue;
            }
            for (int d = 1; d <= 9; ++d) {
                if (random.Below(100) >= keep) {
                    // Each digit is drawn on its own, so a cell can lose all nine candidates and
                    // leave a contradiction for the passes to meet alike.
                    cell.setExcluded(d, 1);
                }
            }
        }
    }
    // Drawn at random so the passes are compared under both settings.
    state->nonConsecutive = static_cast<std::int16_t>(random.Below(2));
    for (int i = 0; i < random.Below(12); ++i) {
        // Coordinates start at 1, so row 0 and column 0 are never picked.
        const int x = 1 + random.Below(columns - 1);
        const int y = 1 + random.Below(rows - 1);
        if (state->grid[x][y].isEmptyWhite()) {
            // The digit is drawn without looking at the cell's ruled-out candidates or its
            // neighbours, so it can contradict them.
            reference::PlaceDigit(*state, x, y, 1 + random.Below(9));
        }
    }
    // These flags are left over at random (status 1 in about one board of three), so each pass is
    // checked on what it does with flags it did not set.
    state->status = static_cast<std::int8_t>(random.Below(3) == 0 ? 1 : 0);
    state->comboImpossible = static_cast<std::int8_t>(random.Below(4) == 0);
    state->sweepChanged = static_cast<std::int16_t>(random.Below(2));
    return state;
}

// Names one operation and pairs the analyser's function with the reference's, so a failure message
// says which pass differed.
struct Operation {
    const char* name;
    std::function<void(Puzzle&)> analyser;
    std::function<void(Puzzle&)> reference;
};

// Each side runs on its own copy of the same board, so neither sees the other's changes. Only the
// fields Compared::Analysis covers are checked.
void ExpectSame(const Puzzle& board, const Operation& operation, std::uint32_t seed) {
    auto actual = std::make_unique<Puzzle>(board);
    auto expected = std::make_unique<Puzzle>(board);
    operation.analyser(*actual);
    operation.reference(*expected);
    EXPECT_TRUE(SameState(*actual, *expected, Compared::Analysis))
        << operation.name << ", seed " << seed;
}

TEST(ReferencePasses, EachPassAgreesOnScrambledBoards) {
    // The InitialRunFilter entry runs reference::PrepareAnalysis first on both sides, so the
    // filter is the only step that can differ.
    const Operation passes[] = {
        {"PrepareAnalysis", PrepareAnalysis, reference::PrepareAnalysis},
        {"InitialRunFilter",
         [](Puzzle& s) {
             reference::PrepareAnalysis(s);
             InitialRunFilter(s);
         },
         [](Puzzle& s) {
             reference::PrepareAnalysis(s);
             reference::InitialRunFilter(s);
         }},
        {"HiddenSingleSweep", HiddenSingleSweep, reference::HiddenSingleSweep},
        {"CombinationSweep", CombinationSweep, reference::CombinationSweep},
        {"NakedPairSweep", NakedPairSweep, reference::NakedPairSweep},
        {"SumBoundSweep", SumBoundSweep, reference::SumBoundSweep},
        {"SingleCandidateSweep", SingleCandidateSweep, reference::SingleCandidateSweep},
        {"sweep cycle", RunSweepCycle, reference::SweepCycle},
    };
    // Every pass is checked against the same scrambled board for each seed.
    for (std::uint32_t seed = 1; seed <= static_cast<std::uint32_t>(BoardCount(300)); ++seed) {
        const auto board = MidAnalysisBoard(seed);
        for (const Operation& pass : passes) {
            ExpectSame(*board, pass, seed);
        }
        // Stops after the first seed with a difference, so one fault does not repeat over hundreds
        // of boards.
        if (HasFailure()) {
            return;
        }
    }
}

TEST(ReferencePasses, PlacementsAndTrialsAgreeOnScrambledBoards) {
    for (std::uint32_t seed = 1; seed <= static_cast<std::uint32_t>(BoardCount(150)); ++seed) {
        const auto board = MidAnalysisBoard(seed);
        test::Random random(seed);
        // Any cell of the grid and any digit, in or out of range, open or not.
        const int x = random.Below(kGridColumns + 2) - 1;
        const int y = random.Below(kGridRows + 2) - 1;
        const int digit = random.Below(11);
        // The lambdas capture by reference, which holds because ExpectSame runs them before place
        // returns.
        auto place = [&](int px, int py, int pd) {
            ExpectSame(*board,
                       {"PlaceDigit", [&](Puzzle& s) { PlaceDigit(s, px, py, pd); },
                        [&](Puzzle& s) { reference::PlaceDigit(s, px, py, pd); }},
                       seed);
        };
        place(x, y, digit);
        // Next to a digit, on or beyond the board, with a digit one apart from it.
        for (int cx = 1; cx < board->width; ++cx) {
            for (int cy = 1; cy < board->height; ++cy) {
                if (!board->grid[cx][cy].isEmptyWhite()) {
                    continue;
                }
                const Cell& right = board->grid[cx + 1][cy];
                const Cell& below = board->grid[cx][cy + 1];
                // Uses the right neighbour when it holds a digit, else the one below; when neither
                // holds one nothing is placed.
                const Cell& beside = right.holdsDigit() ? right : below;
                if (beside.holdsDigit()) {
                    // One apart can leave 1..9: a neighbour 9 gives 10 and a neighbour 1 gives 0.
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
                    // Only candidates still open are assumed, and of those about one in thirty is
                    // drawn.
                    if (cell.excluded(d) == 0 && random.Below(30) == 0) {
                        ExpectSame(
                            *board,
                            {"PropagateAssumption",
                             [&](Puzzle& s) { PropagateAssumption(s, cx, cy, d); },
                             [&](Puzzle& s) { reference::PropagateAssumption(s, cx, cy, d); }},
                            seed);
                    }
                }
            }
        }
        // One trial step per board, run on the unplaced scrambled board.
        ExpectSame(*board, {"EliminateByTrial", EliminateByTrial, reference::EliminateByTrial},
                   seed);
        if (HasFailure()) {
            return;
        }
    }
}

// Every sum from -3 to 50 and length from -1 to 12, impossible pairs included, is looked up on a
// fresh puzzle. The whole analysis state each side leaves is compared.
TEST(ReferencePasses, CombinationLookupAgreesForEveryPair) {
    for (int sum = -3; sum <= 50; ++sum) {
        for (int length = -1; length <= 12; ++length) {
            auto actual = std::make_unique<Puzzle>();
            auto expected = std::make_unique<Puzzle>();
            LookupCombination(*actual, sum, length);
            reference::LookupCombination(*expected, sum, length);
            EXPECT_TRUE(SameState(*actual, *expected, Compared::Analysis))
                << sum << " over " << length;
        }
    }
}

}  // namespace
}  // namespace tallix::test
