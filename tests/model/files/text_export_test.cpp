// The box-drawing text export, compared with drawings written out in UTF-8 and turned into
// Shift_JIS by the C library's encoder.
#include <gtest/gtest.h>

#include <string>

#include "model/FileTestSupport.h"
#include "model/files/PuzzleFile.h"
#include "model/files/TextExport.h"
#include "support/ShiftJis.h"

namespace tallix::test {
namespace {

// Encodes the UTF-8 drawing as Shift_JIS, then puts a carriage return before each line feed.
// Scanning byte by byte is sound because no Shift_JIS trail byte equals a line feed. A failed
// encoding fails the test and leaves an empty string.
std::string ShiftJisLines(const std::string& utf8) {
    const auto bytes = ShiftJis(utf8);
    EXPECT_TRUE(bytes);
    const std::string text = bytes.value_or("");
    std::string crlf;
    for (char c : text) {
        if (c == '\n') {
            crlf += '\r';
        }
        crlf += c;
    }
    return crlf;
}

std::string Repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

TEST(TextExport, EmptyTenByTenBoard) {
    // The title, an empty line and the top border: ten cells, each two full-width characters wide.
    std::string drawing = "簡易タリックス\n\n┌" + Repeat("──┬", 9) + "──┐\n";
    for (int y = 0; y < 10; ++y) {
        // Row 0 is the clue border, drawn with diagonals in every cell. Later rows draw only
        // column 0 that way and leave the nine cells to its right blank.
        if (y == 0) {
            drawing += "│" + Repeat("＼　│", 10) + "\n";
            drawing += "│" + Repeat("　＼│", 10) + "\n";
        } else {
            drawing += "│＼　│" + Repeat("　　│", 9) + "\n";
            drawing += "│　＼│" + Repeat("　　│", 9) + "\n";
        }
        drawing += y < 9 ? "├" + Repeat("──┼", 9) + "──┤\n" : "└" + Repeat("──┴", 9) + "──┘\n";
    }
    drawing += "\n";

    test::ScratchDir dir;
    const std::string path = dir.path("empty.txt");
    ASSERT_TRUE(ExportText(ShownBoard(), path).ok);
    const std::string bytes = test::ReadBytes(path);
    EXPECT_EQ(bytes, ShiftJisLines(drawing));
    int lines = 0;
    for (std::size_t at = bytes.find("\r\n"); at != std::string::npos;
         at = bytes.find("\r\n", at + 2)) {
        ++lines;
    }
    // 34 lines: the title, the empty line, the top border, three lines for each of ten rows (30),
    // and the empty last line.
    EXPECT_EQ(lines, 34);
    EXPECT_EQ(bytes.substr(bytes.size() - 4), "\r\n\r\n");  // the last line is empty
}

TEST(TextExport, CluesAndDigitsAreRightAlignedInTwoCharacters) {
    Puzzle puzzle = ShownBoard({
        "# # # 3\\ #",
        "\\45 . . . .",
        "# 9 16\\7 1 .",
        "# . . . .",
        "# . . . .",
    });
    puzzle.status = Status::Refused;
    const Puzzle before = puzzle;

    const std::string bytes = TextExportBytes(puzzle);
    // In row 2 the across clue 7 sits top right and the down clue 16 bottom left. One-digit values
    // are padded on the left with a half-width space.
    const std::string row2 = ShiftJisLines(
        "│＼　│　　│＼ 7│　　│　　│\n"
        "│　＼│　 9│16＼│　 1│　　│\n");
    EXPECT_NE(bytes.find(row2), std::string::npos);
    EXPECT_NE(bytes.find(ShiftJisLines("│　＼│　＼│　＼│ 3＼│　＼│\n")), std::string::npos);
    EXPECT_NE(bytes.find(ShiftJisLines("│＼45│　　│　　│　　│　　│\n")), std::string::npos);
    test::ExpectSameState(puzzle, before);  // the export changes nothing
}

TEST(TextExport, EveryLineIsTwoPlusSixBytesPerColumn) {
    Puzzle puzzle;
    ASSERT_TRUE(LoadPuzzle(puzzle, test::FixturePath("solved_12x8.sum")).ok);
    const std::string bytes = TextExportBytes(puzzle);
    std::size_t start = bytes.find("\r\n\r\n") + 4;  // after the title and the empty line
    int lines = 0;
    for (std::size_t end = bytes.find("\r\n", start); end + 2 < bytes.size();
         start = end + 2, end = bytes.find("\r\n", start)) {
        // Shift_JIS takes two bytes per full-width character. The left border is 2 bytes, and each
        // cell's two characters plus its border are 6, so twelve columns give 74.
        EXPECT_EQ(end - start, 2u + 6u * 12u) << "line " << lines;
        ++lines;
    }
    // The loop stops before the final empty line. That leaves the top border and three lines for
    // each of eight rows.
    EXPECT_EQ(lines, 1 + 3 * 8);
}

}  // namespace
}  // namespace tallix::test
