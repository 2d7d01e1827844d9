// Reading .sum files: files of the older releases, round trips in every mode, what a good
// read sets and what it leaves alone.
#include <gtest/gtest.h>

#include <string>

#include "model/FileTestSupport.h"
#include "model/files/PuzzleFile.h"
#include "model/files/SumFile.h"
#include "model/play/ViewState.h"

namespace tallix::test {
namespace {

Puzzle Loaded(const std::string& path) {
    Puzzle puzzle;
    const FileResult result = LoadPuzzle(puzzle, path);
    EXPECT_TRUE(result.ok) << result.error;
    return puzzle;
}

TEST(SumFileLoad, OldAnsweringFileLoadsWithItsHistory) {
    const Puzzle puzzle = Loaded(FixturePath("answering_10x10.sum"));
    EXPECT_EQ(puzzle.mode, Mode::Answering);
    EXPECT_EQ(puzzle.width, 10);
    EXPECT_EQ(puzzle.height, 10);
    EXPECT_EQ(puzzle.selectedNumber, 9);
    EXPECT_EQ(puzzle.historyCount, 4);
    EXPECT_EQ(puzzle.status, Status::None);
    EXPECT_EQ(puzzle.paintStage, 1);
    EXPECT_EQ(puzzle.grid[0][1].acrossClue(), 45);
    EXPECT_EQ(puzzle.grid[4][4].acrossClue(), 17);
    EXPECT_EQ(puzzle.grid[4][4].downClue(), 24);
    EXPECT_EQ(puzzle.grid[3][1].digit(), 6);
    EXPECT_TRUE(puzzle.grid[2][1].isEmptyWhite());
    EXPECT_EQ(std::string(puzzle.comboMask, 10), "9001101111");
    // The last entry is undone first: it puts the erased 4 back into (2, 1).
    EXPECT_EQ(puzzle.historyColumn[3], 2);
    EXPECT_EQ(puzzle.historyRow[3], 1);
    EXPECT_EQ(puzzle.historyValue[3], 4);
    EXPECT_EQ(puzzle.historyColumn[4], 7);  // beyond the count, kept as stored
    EXPECT_TRUE(puzzle.grid[10][3].isBlack());
    EXPECT_TRUE(puzzle.grid[3][10].isBlack());
}

TEST(SumFileLoad, OldFilesSaveBackByteForByte) {
    for (const char* name : {"answering_10x10.sum", "solved_12x8.sum", "tall_10x26.sum"}) {
        Puzzle puzzle = Loaded(FixturePath(name));
        puzzle.paintStage = 2;  // as after the paint that follows the load
        EXPECT_EQ(SumFileBytes(puzzle), test::ReadBytes(FixturePath(name))) << name;
    }
}

TEST(SumFileLoad, SolvedFileKeepsCandidateFlagsAndStatus) {
    const Puzzle puzzle = Loaded(FixturePath("solved_12x8.sum"));
    EXPECT_EQ(puzzle.mode, Mode::AutoSolved);
    EXPECT_EQ(puzzle.status, Status::Solved);
    EXPECT_EQ(puzzle.width, 12);
    EXPECT_EQ(puzzle.height, 8);
    EXPECT_EQ(puzzle.grid[1][1].digit(), 1);
    EXPECT_EQ(puzzle.grid[2][2].excluded(2), 0);
    EXPECT_EQ(puzzle.grid[2][2].excluded(3), 1);
    EXPECT_EQ(puzzle.grid[0][2].acrossRemainingSum(), 5);
}

TEST(SumFileLoad, HeightTwentySixLoadsBack) {
    const Puzzle puzzle = Loaded(FixturePath("tall_10x26.sum"));
    EXPECT_EQ(puzzle.width, 10);
    EXPECT_EQ(puzzle.height, 26);
    EXPECT_EQ(puzzle.selectedNumber, 12);
    EXPECT_EQ(puzzle.grid[0][25].acrossClue(), 12);
    EXPECT_TRUE(puzzle.grid[5][26].isBlack());
}

// A puzzle with something in every stored field, in the given mode.
Puzzle BusyPuzzle(Mode mode, int width, int height, int historyCount) {
    Puzzle puzzle = ShownBoard(width, height);
    puzzle.mode = mode;
    puzzle.selectedNumber = mode == Mode::Creation ? 45 : 9;
    puzzle.status = mode == Mode::AutoSolved ? Status::Solved : static_cast<Status>(mode);
    puzzle.historyCount = static_cast<std::int16_t>(historyCount);
    for (int i = 0; i < kHistoryCapacity; ++i) {
        puzzle.historyColumn[i] = static_cast<std::int16_t>(1 + i % (width - 1));
        puzzle.historyRow[i] = static_cast<std::int16_t>(1 + i % (height - 1));
        puzzle.historyValue[i] = static_cast<std::int16_t>(i % 10);
    }
    std::memcpy(puzzle.comboMask, "9010101010", 10);
    puzzle.grid[0][1].setAcrossClue(23);
    puzzle.grid[1][0].setDownClue(10);
    puzzle.grid[1][1].setDigit(7);
    puzzle.grid[2][1].setExcluded(4, 1);
    // Values stored as the bytes 13 and 10: the pair 13, 13, 10 on disk, then a lone 13.
    puzzle.grid[0][2].remainingSum(Direction::Across) = -35;
    puzzle.grid[0][2].remainingCells(Direction::Across) = -38;
    puzzle.grid[0][3].remainingSum(Direction::Across) = -35;
    return puzzle;
}

TEST(SumFileLoad, SaveLoadSaveIsIdentityInEveryMode) {
    const struct {
        Mode mode;
        int width;
        int height;
        int historyCount;
    } cases[] = {{Mode::Creation, 10, 10, 0},
                 {Mode::AnswerStart, 25, 35, 0},
                 {Mode::Answering, 10, 26, 123},
                 {Mode::Answering, 5, 5, 300},
                 {Mode::AutoSolved, 13, 10, 1}};
    test::ScratchDir dir;
    for (const auto& c : cases) {
        const Puzzle original = BusyPuzzle(c.mode, c.width, c.height, c.historyCount);
        const std::string first = dir.path("first.sum");
        const std::string second = dir.path("second.sum");
        ASSERT_TRUE(SavePuzzle(original, first).ok);
        const std::string bytes = test::ReadBytes(first);
        EXPECT_NE(bytes.find("\r\r\n"), std::string::npos);
        EXPECT_NE(bytes.find("\r0"), std::string::npos);

        Puzzle loaded = ShownBoard(7, 7);
        ASSERT_TRUE(LoadPuzzle(loaded, first).ok) << static_cast<int>(c.mode);
        Puzzle expected = original;
        expected.paintStage = 1;
        ExpectSameState(loaded, expected);
        loaded.paintStage = original.paintStage;
        ASSERT_TRUE(SavePuzzle(loaded, second).ok);
        EXPECT_EQ(test::ReadBytes(second), bytes) << static_cast<int>(c.mode);
    }
}

TEST(SumFileLoad, SmallerBoardTurnsTheRestBlackAndKeepsUnstoredFields) {
    Puzzle puzzle = ShownBoard(25, 35);
    puzzle.grid[20][20].setDigit(5);
    puzzle.grid[20][20].bytes[3] = 1;
    puzzle.grid[2][2].bytes[10] = 6;  // never stored
    // What the view shows stays too: only a file with status 5 moves the circle.
    ViewState view;
    view.trialRounds = 13;
    view.circleColumn = 4;

    ASSERT_TRUE(LoadPuzzle(puzzle, FixturePath("solved_12x8.sum")).ok);
    ShowReadPuzzle(puzzle, view);
    EXPECT_EQ(puzzle.grid[20][20].content(), kBlack);
    EXPECT_EQ(puzzle.grid[20][20].bytes[3], 1);  // only the content changes outside the board
    EXPECT_EQ(puzzle.grid[2][2].bytes[10], 6);
    EXPECT_EQ(view.trialRounds, 13);
    EXPECT_EQ(view.circleColumn, 4);
}

TEST(SumFileLoad, OddValuesThatHarmNothingLoadAsTheyAre) {
    Puzzle odd = ShownBoard();
    odd.grid[3][3].setContent(37);    // no such cell kind
    odd.grid[0][4].setAcrossClue(2);  // below the smallest sum
    odd.grid[0][5].setAcrossClue(99);
    odd.status = Status::SecondSolution;
    std::string bytes = SumFileBytes(odd);
    bytes[bytes.size() - 9] = static_cast<char>(200);  // a status no text belongs to
    Puzzle puzzle;
    ASSERT_TRUE(ReadSumFile(puzzle, bytes, "odd.sum").ok);
    EXPECT_EQ(puzzle.grid[3][3].content(), 37);
    EXPECT_EQ(puzzle.grid[0][4].acrossClue(), 2);
    EXPECT_EQ(puzzle.grid[0][5].acrossClue(), 99);
    EXPECT_EQ(puzzle.status, static_cast<Status>(static_cast<std::int8_t>(200)));
}

// A file saved while the unreadable message showed holds status 3. Read to its end it is a good
// read: the puzzle is taken and repainted from the start, whatever paintStage it stored (a stored
// 0 would otherwise rebuild the board and lose the puzzle at the next paint).
TEST(SumFileLoad, ACompleteFileWithStatusThreeIsTakenAndRepaintedFromTheStart) {
    for (const std::int8_t storedStage : {std::int8_t{0}, std::int8_t{2}}) {
        Puzzle saved = ShownBoard({
            "# # # # # #",
            "\\9 . . . . .",
            "# . . . . .",
            "# . . . . .",
            "# . . . . .",
            "# . . . . .",
            "# . . . . .",
        });
        saved.status = Status::Unreadable;
        saved.paintStage = storedStage;
        Puzzle puzzle;
        ASSERT_TRUE(ReadSumFile(puzzle, SumFileBytes(saved), "three.sum").ok);
        EXPECT_EQ(puzzle.status, Status::Unreadable);
        EXPECT_EQ(puzzle.paintStage, 1) << int{storedStage};
        EXPECT_EQ(puzzle.width, 6);
        EXPECT_EQ(puzzle.grid[0][1].acrossClue(), 9);
    }
}

TEST(SumFileLoad, TheFourLineFeedsAtTheEndAreNotNeeded) {
    std::string bytes = SumFileBytes(ShownBoard());
    bytes.resize(bytes.size() - 8);
    Puzzle puzzle;
    EXPECT_TRUE(ReadSumFile(puzzle, bytes, "short.sum").ok);
}

}  // namespace
}  // namespace tallix::test
