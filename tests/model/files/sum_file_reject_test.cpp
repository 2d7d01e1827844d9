// A .sum file that cannot be used is refused as a whole: the puzzle on screen stays as it was,
// with status 3, and the error names the file and the reason.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/FileTestSupport.h"
#include "model/files/PuzzleFile.h"
#include "model/files/SumFile.h"

namespace tallix::test {
namespace {

// The puzzle on screen before each failed load: nothing like the files read.
Puzzle OnScreen() {
    // Seven columns by nine rows, with an across clue of 11 and a digit 8, so a load that leaked
    // any cell, the width or the height into the puzzle would make ExpectRefused fail.
    Puzzle puzzle = ShownBoard({
        "# # # # # # #",
        "# . . . . . .",
        "\\11 . . . . . .",
        "# . 8 . . . .",
        "# . . . . . .",
        "# . . . . . .",
        "# . . . . . .",
        "# . . . . . .",
        "# . . . . . .",
    });
    // Mode, selected number and history count are set away from their defaults so that a failed
    // load that overwrote any of them would be seen.
    puzzle.mode = Mode::Answering;
    puzzle.selectedNumber = 4;
    puzzle.historyCount = 2;
    return puzzle;
}

// A refused load may change the status and nothing else. The expected state is the old one with
// only the status set to Unreadable, and ExpectSameState compares the rest.
void ExpectRefused(const Puzzle& before, const Puzzle& after) {
    Puzzle expected = before;
    expected.status = Status::Unreadable;
    ExpectSameState(after, expected);
}

TEST(SumFileReject, AFileCutAnywhereBeforeItsStatusByteChangesNothing) {
    Puzzle full = ShownBoard({
        "# # # # # # # # # #",
        "# 3 . . . . . . . .",
        "# . . . . . . . . .",
        "# . . . . . . . . .",
        "# . . . . . . . . .",
        "# . . . . . . . . .",
        "# . . . . . . . . .",
        "# . . . . . . . . .",
        "# . . . . . . . . .",
        "# . . . . . . . . .",
    });
    full.mode = Mode::Answering;
    full.selectedNumber = 6;
    full.historyCount = 2;
    // Both history entries name cells inside the ten-by-ten board, so the whole file is valid and
    // the cut alone decides each failure.
    full.historyColumn[0] = 1;
    full.historyRow[0] = 1;
    full.historyColumn[1] = 2;
    full.historyRow[1] = 2;
    full.status = Status::None;
    const std::string bytes = SumFileBytes(full);
    // The bytes after the status byte are not needed. With a 1000-byte file, complete is 992:
    // lengths 0 to 991 must fail and a read of exactly 992 bytes must succeed.
    const std::size_t complete = bytes.size() - 8;  // up to and with the status byte
    const Puzzle before = OnScreen();
    for (std::size_t length = 0; length < complete; ++length) {
        Puzzle puzzle = before;
        const FileResult result = ReadSumFile(puzzle, bytes.substr(0, length), "cut.sum");
        ASSERT_FALSE(result.ok) << "cut after " << length << " bytes";
        ASSERT_EQ(puzzle.status, Status::Unreadable);
        // To keep the loop cheap, the full state is compared only at lengths 0, 97, 194 and so on,
        // and at the last cut. The status is checked at every length above.
        if (length % 97 == 0 || length + 1 == complete) {
            ExpectRefused(before, puzzle);
        }
        // Every cut, even one of length 0, gets the same message naming the file.
        ASSERT_EQ(result.error, "'cut.sum' ends early") << length;
    }
    Puzzle puzzle = before;
    EXPECT_TRUE(ReadSumFile(puzzle, bytes.substr(0, complete), "cut.sum").ok);
}

TEST(SumFileReject, ValuesTheProgramCannotUseAreNamed) {
    const struct {
        std::function<void(Puzzle&)> damage;
        std::string reason;
    } cases[] = {
        {[](Puzzle& s) { s.mode = static_cast<Mode>(4); }, "mode 4 outside 0..3"},
        {[](Puzzle& s) { s.width = 40; }, "width 40 outside 5..25"},
        {[](Puzzle& s) { s.width = 4; }, "width 4 outside 5..25"},
        {[](Puzzle& s) { s.width = -3; }, "width 253 outside 5..25"},
        {[](Puzzle& s) { s.height = 36; }, "height 36 outside 5..35"},
        {[](Puzzle& s) { s.historyCount = 301; }, "history count 301 outside 0..300"},
        {[](Puzzle& s) { s.historyCount = -1; }, "history count -1 outside 0..300"},
        {[](Puzzle& s) { s.selectedNumber = 2; },
         "selected number 2 outside 3..45 in creation mode"},
        {[](Puzzle& s) { s.selectedNumber = 46; },
         "selected number 46 outside 3..45 in creation mode"},
        {[](Puzzle& s) {
             s.mode = Mode::AnswerStart;
             s.selectedNumber = 10;
         },
         "selected number 10 outside 1..9 in answer mode"},
        {[](Puzzle& s) { s.mode = Mode::AutoSolved, s.selectedNumber = 0; },
         "selected number 0 outside 1..9 in answer mode"},
        {[](Puzzle& s) { s.historyCount = 3, s.historyColumn[2] = 10; },
         "history entry 2 names cell (10, 1) outside the board"},
        {[](Puzzle& s) { s.historyCount = 1, s.historyRow[0] = -1; },
         "history entry 0 names cell (1, -1) outside the board"},
        {[](Puzzle& s) { s.historyCount = 300, s.historyValue[299] = 10; },
         "history entry 299 holds 10, outside 0..9"},
        {[](Puzzle& s) { s.historyCount = 1, s.historyValue[0] = -1; },
         "history entry 0 holds -1, outside 0..9"},
    };
    const Puzzle before = OnScreen();
    for (const auto& c : cases) {
        Puzzle file = ShownBoard();
        // Every history slot starts at cell (1, 1). When a case raises the count to 300, entries 0
        // to 298 stay inside the board, so the fault planted at 299 is the only one reported.
        for (int i = 0; i < kHistoryCapacity; ++i) {
            file.historyColumn[i] = 1;
            file.historyRow[i] = 1;
        }
        c.damage(file);
        Puzzle puzzle = before;
        // The damaged values reach the reader through SumFileBytes. A width of -3 comes back as
        // 253, while a history count of -1 stays -1, so the two fields are read with different
        // signedness.
        const FileResult result = ReadSumFile(puzzle, SumFileBytes(file), "bad.sum");
        EXPECT_FALSE(result.ok);
        // The error is the quoted file name, a colon and the reason.
        EXPECT_EQ(result.error, "'bad.sum': " + c.reason);
        ExpectRefused(before, puzzle);
    }
}

TEST(SumFileReject, HistoryBeyondTheCountIsNotChecked) {
    Puzzle file = ShownBoard();
    file.mode = Mode::Answering;
    file.selectedNumber = 1;
    file.historyCount = 1;
    file.historyColumn[0] = 1;
    file.historyRow[0] = 1;
    file.historyColumn[1] = 99;
    file.historyValue[2] = -40;
    Puzzle puzzle = OnScreen();
    EXPECT_TRUE(ReadSumFile(puzzle, SumFileBytes(file), "ok.sum").ok);
    // Slots past the count are read in as stored, not cleared.
    EXPECT_EQ(puzzle.historyColumn[1], 99);
}

// A missing file and a directory both fail to open. The error gives the quoted path and the
// system's text for the failure, and the puzzle is refused as for any bad load.
TEST(SumFileReject, AFileThatDoesNotOpenIsNamedWithTheSystemsReason) {
    test::ScratchDir dir;
    const Puzzle before = OnScreen();
    const struct {
        std::string path;
        std::string error;
    } cases[] = {
        {dir.path("missing.sum"),
         "cannot open '" + dir.path("missing.sum") + "': No such file or directory"},
        {dir.root(), "cannot open '" + dir.root() + "': Is a directory"},
    };
    for (const auto& c : cases) {
        Puzzle puzzle = before;
        const FileResult result = LoadPuzzle(puzzle, c.path);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, c.error);
        ExpectRefused(before, puzzle);
    }

    // An empty file opens, so it fails like a cut at length 0, as ending early.
    const std::string empty = dir.path("empty.sum");
    test::WriteBytes(empty, "");
    Puzzle puzzle = before;
    EXPECT_EQ(LoadPuzzle(puzzle, empty).error, "'" + empty + "' ends early");
    ExpectRefused(before, puzzle);
}

}  // namespace
}  // namespace tallix::test
