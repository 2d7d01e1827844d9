// What SavePuzzle writes, byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "model/FileTestSupport.h"
#include "model/files/PuzzleFile.h"
#include "model/files/SumFile.h"

namespace tallix::test {
namespace {

const std::string kCrLf = "\r\n";

// The empty 10 x 10 board after its first paint, written out from the layout by hand.
std::string EmptyTenByTenFile() {
    std::string file;
    // Bytes 0 and 2, then width and height as raw bytes; 10 is a line feed, so each is written as
    // CR LF. Then the character '3' and the history count "00" end the header.
    file += std::string(1, '\0') + '\2' + kCrLf + kCrLf + "300";
    // Cells run column by column, 10 bytes each; only the frame cells (x or y zero) start with
    // 'b'.
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 10; ++y) {
            file += (x == 0 || y == 0) ? "b000000000" : "0000000000";
        }
    }
    // Ten bytes of the combination mask, then 300 history entries of 3 bytes each.
    file += std::string(10, '0') + std::string(900, '0');
    file += '\0';
    // Header 9 + cells 1000 + mask 10 + history 900 + status 1 + four CR LF 8 = 1928.
    file += kCrLf + kCrLf + kCrLf + kCrLf;
    return file;
}

TEST(SumFileBytes, EmptyTenByTenBoardIs1928Bytes) {
    test::ScratchDir dir;
    const std::string path = dir.path("empty.sum");
    ASSERT_TRUE(SavePuzzle(ShownBoard(), path).ok);
    const std::string bytes = test::ReadBytes(path);
    EXPECT_EQ(bytes.size(), 1928u);
    EXPECT_EQ(bytes, EmptyTenByTenFile());
}

TEST(SumFileBytes, RawHeaderBytesOnlyTranslateALineFeed) {
    const struct {
        int width;
        int height;
        std::string sizeBytes;
    } cases[] = {
        {12, 12, "\x0c\x0c"},
        {10, 26, "\r\n\x1a"},
        {25, 10, "\x19\r\n"},
        {5, 35, "\x05\x23"},
    };
    for (const auto& c : cases) {
        const std::string bytes = SumFileBytes(ShownBoard(c.width, c.height));
        EXPECT_EQ(bytes.substr(2, c.sizeBytes.size()), c.sizeBytes) << c.width << "x" << c.height;
        // A size byte of 10 takes two bytes on disk, so 10 x 26 gives 922 + 2600 + 4 + 1 = 3527.
        const std::size_t newlines = c.sizeBytes.size() - 2;  // each stored as a pair
        EXPECT_EQ(bytes.size(), 922u + 10u * c.width * c.height + 4 + newlines);
    }
}

TEST(SumFileBytes, HistoryCountIsTwoShiftedParts) {
    const struct {
        int count;
        const char* stored;
    } cases[] = {{0, "00"}, {9, "09"}, {99, "0\x93"}, {123, "1G"}, {300, "30"}};
    for (const auto& c : cases) {
        Puzzle puzzle = ShownBoard();
        puzzle.mode = Mode::Answering;
        puzzle.selectedNumber = 5;
        puzzle.historyCount = static_cast<std::int16_t>(c.count);
        const std::string bytes = SumFileBytes(puzzle);
        EXPECT_EQ(bytes.substr(7, 2), c.stored) << c.count;  // after 0, 2, CR LF, CR LF, "5"
        EXPECT_EQ(bytes[6], '5');
    }
}

TEST(SumFileBytes, CellsComboMaskHistoryAndStatusAreShiftedExceptStatus) {
    Puzzle puzzle = ShownBoard({
        "# # 45\\ # #",
        "# 1 . . .",
        "# 9 . . .",
        "\\3 . . . .",
        "# . . . .",
    });
    std::memcpy(puzzle.comboMask, "9000000001", 10);
    puzzle.historyColumn[299] = 4;
    puzzle.historyRow[299] = 3;
    puzzle.historyValue[299] = 7;
    puzzle.status = Status::Solved;
    const std::string bytes = SumFileBytes(puzzle);
    const std::size_t cells = 7;
    // Width 5 and height 5 give 1-byte sizes, so the cells start at byte 7; cell (x, y) is at 7 +
    // 10 * (5x + y).
    auto cell = [&](int x, int y) { return bytes.substr(cells + 10 * (5 * x + y), 10); };
    EXPECT_EQ(cell(1, 1), "E000000000");
    EXPECT_EQ(cell(1, 2), "M000000000");
    EXPECT_EQ(cell(2, 0), "b0]0000000");
    EXPECT_EQ(cell(0, 3), "b300000000");
    const std::size_t combo = cells + 250;
    // The mask is shifted by '0': '9' (57) becomes 'i' (105), '0' becomes '`', '1' becomes 'a'.
    EXPECT_EQ(bytes.substr(combo, 10), "i````````a");
    EXPECT_EQ(bytes.substr(combo + 10 + 3 * 299, 3), "437");
    // The status comes right after the history, unshifted, followed by the four CR LF.
    EXPECT_EQ(bytes.substr(combo + 910), "\x07\r\n\r\n\r\n\r\n");
}

}  // namespace
}  // namespace tallix::test
