// The analyser, the counter, the hint and the entry check read no pencil marks: a board with
// marks gives what the same board without them gives, and the analyser clears them.
#include <gtest/gtest.h>

#include <memory>

#include "model/play/AnswerActions.h"
#include "model/play/PencilMarks.h"
#include "solver/analyser/AutoSolve.h"
#include "solver/counter/SolutionCounter.h"
#include "solver/hint/EntryCheck.h"
#include "solver/hint/Hint.h"
#include "support/PuzzleGenerator.h"
#include "support/SameState.h"

namespace tallix::test {
namespace {

// An answering board with a few correct digits entered and every empty cell's marks filled,
// and the same board without the marks.
struct MarkedPair {
    std::unique_ptr<Puzzle> plain = std::make_unique<Puzzle>();
    std::unique_ptr<Puzzle> marked;
};

MarkedPair MakeMarkedPair(std::uint32_t seed) {
    MarkedPair pair;
    GeneratorOptions options;
    options.width = 9;
    options.height = 9;
    std::int8_t solution[kGridColumns][kGridRows] = {};
    GeneratePuzzle(*pair.plain, seed, options, solution);
    pair.plain->mode = Mode::Answering;
    for (int x = 1; x < 4; ++x) {
        if (!pair.plain->cell(x, 2).isBlack()) {
            pair.plain->cell(x, 2).setDigit(solution[x][2]);
        }
    }
    pair.marked = std::make_unique<Puzzle>(*pair.plain);
    RedoRecord redo;
    EXPECT_TRUE(FillPencilMarks(*pair.marked, redo));
    return pair;
}

TEST(PencilMarksIgnored, AnalyserCounterHintAndEntryCheckGiveTheSame) {
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        MarkedPair pair = MakeMarkedPair(seed);
        const SolutionCount plainCount = CountSolutions(*pair.plain);
        const SolutionCount markedCount = CountSolutions(*pair.marked);
        EXPECT_EQ(plainCount.count, markedCount.count) << seed;
        EXPECT_EQ(plainCount.nodes, markedCount.nodes) << seed;

        const Hint plainHint = FindHint(*pair.plain, false, plainCount);
        const Hint markedHint = FindHint(*pair.marked, false, markedCount);
        EXPECT_EQ(plainHint.outcome, markedHint.outcome) << seed;
        EXPECT_EQ(plainHint.deduction.column, markedHint.deduction.column) << seed;
        EXPECT_EQ(plainHint.deduction.row, markedHint.deduction.row) << seed;
        EXPECT_EQ(plainHint.deduction.rule, markedHint.deduction.rule) << seed;

        const EntryCheck plainCheck = CheckEntries(*pair.plain, plainCount);
        const EntryCheck markedCheck = CheckEntries(*pair.marked, markedCount);
        EXPECT_EQ(plainCheck.verdict, markedCheck.verdict) << seed;
        EXPECT_EQ(plainCheck.wrong.size(), markedCheck.wrong.size()) << seed;

        // From the answer-start mode, as the auto-solve button runs: the marks go with the rest.
        pair.plain->mode = Mode::AnswerStart;
        pair.marked->mode = Mode::AnswerStart;
        Analysis plainAnalysis;
        Analysis markedAnalysis;
        AnalyseAsAutoSolveButton(*pair.plain, plainAnalysis);
        AnalyseAsAutoSolveButton(*pair.marked, markedAnalysis);
        EXPECT_TRUE(SameState(*pair.plain, *pair.marked, Compared::Analysis)) << seed;
        EXPECT_TRUE(SameAnalysis(plainAnalysis, markedAnalysis)) << seed;
    }
}

}  // namespace
}  // namespace tallix::test
