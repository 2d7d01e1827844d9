// Importing into the program's board: a new state as a .sum load of the same board leaves it,
// turned and corner-placed puzzles with their notices, the first run without a clue, digits,
// and the board back out again.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/FileTestSupport.h"
#include "model/exchange/ExchangeImport.h"
#include "model/exchange/ExchangeMessages.h"
#include "model/exchange/ExchangeTestSupport.h"
#include "model/files/SumFile.h"
#include "support/BoardText.h"

namespace tallix::test {
namespace {

// The puzzle on screen: another size, a digit and a clue of its own.
const Puzzle& Current() {
    static const Puzzle puzzle = [] {
        Puzzle s;
        DrawBoard(s, {
                         "#   # # # # # # #",
                         "\\17 . . . . . . .",
                         "#   . . . . . . .",
                         "#   . 4 . . . . .",
                         "#   . . . . . . .",
                         "#   . . . . . . .",
                         "#   . . . . . . .",
                         "#   . . . . . . .",
                         "#   . . . . . . .",
                         "#   . . . . . . .",
                         "#   . . . . . . .",
                     });
        return s;
    }();
    return puzzle;
}

TEST(ExchangeImport, BuildsTheStateALoadOfTheSameBoardLeaves) {
    const ExchangeImport result = ImportExchangeText(
        "pzprv3\nkakuro\n1\n4\n0 -1 -1 -1 -1 \n10 . . . . \n1 2 . . \n", Current());
    ASSERT_TRUE(result.ok) << result.MessageText();

    // By hand: a 5 x 5 board, the top inner row white, the rest black.
    auto board = std::make_unique<Puzzle>();
    DrawBoard(*board, {
                          "#   # # # #",
                          "\\10 1 2 . .",
                          "#   # # # #",
                          "#   # # # #",
                          "#   # # # #",
                      });
    auto loaded = std::make_unique<Puzzle>(Current());
    ASSERT_TRUE(ReadSumFile(*loaded, SumFileBytes(*board), "board.sum").ok);
    test::ExpectSameState(*result.state, *loaded);

    ASSERT_EQ(result.notices.size(), 2u);  // the corner, and the downs without clues
    EXPECT_EQ(result.notices[0].kind, ExchangeNoticeKind::PlacedInCorner);
    EXPECT_EQ(result.MessageText(),
              "盤面が小さいため、横5列×縦5行の盤面の左上に置き、残りを黒マスにしました。\n"
              "上から1行目、左から2列目の黒マスから下へ続く白マスに合計数字がありません。");
}

TEST(ExchangeImport, APuzzleTooWideIsTurnedWithANotice) {
    ExchangePuzzle wide(30, 6);  // 30 columns: fits only as 6 columns by 30 rows
    for (int x = 1; x < 30; ++x) {
        wide.at(x, 0).down = x % 45 + 1;
    }
    for (int y = 1; y < 6; ++y) {
        wide.at(0, y).across = 40 + y;
    }
    wide.at(7, 3) = {true, 0, 34, 0};  // the run right of it has no clue
    const ExchangeImport result = ImportExchange(wide, Current());
    ASSERT_TRUE(result.ok) << result.MessageText();
    EXPECT_EQ(result.state->width, 6);
    EXPECT_EQ(result.state->height, 30);
    EXPECT_EQ(ExchangeFromState(*result.state), wide.Turned());
    EXPECT_EQ(result.state->cell(3, 7).acrossClue(), 34);
    EXPECT_EQ(result.state->cell(3, 7).downClue(), 0);
    ASSERT_EQ(result.notices.size(), 2u);
    EXPECT_EQ(result.notices[0].kind, ExchangeNoticeKind::Turned);
    EXPECT_EQ(result.notices[1].kind, ExchangeNoticeKind::RunWithoutClue);  // now below it
    EXPECT_EQ(result.notices[1].x, 3);
    EXPECT_EQ(result.notices[1].y, 7);
    EXPECT_EQ(result.notices[1].direction, Direction::Down);
    EXPECT_EQ(ExchangeNoticeText(result.notices[0]),
              "盤面が大きいため、縦と横を入れ替えて読み込みました（枠を含めて横6列×縦30行）。");

    ExchangePuzzle huge(36, 26);
    const ExchangeImport refused = ImportExchange(huge, Current());
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.problem.code, ExchangeError::kTooLarge);
}

TEST(ExchangeImport, AFullyCluedPuzzleHasNoNoticesAndComesBackOut) {
    const ExchangePuzzle puzzle = Grid(
        "6 6\n- - 12, 4, - -\n- 4,8 0 0 10, -\n,10 0 0 0 0 10,\n,3 0 0 17,3 0 0\n"
        "- ,21 0 0 0 0\n- - ,12 0 0 -");
    const ExchangeImport result = ImportExchange(puzzle, Current());
    ASSERT_TRUE(result.ok);
    EXPECT_TRUE(result.notices.empty()) << result.MessageText();
    EXPECT_EQ(result.MessageText(), "");
    EXPECT_EQ(ExchangeFromState(*result.state), puzzle);
    EXPECT_EQ(ExportExchangeText(*result.state, ExchangeFormat::kGridText),
              WriteExchange(puzzle, ExchangeFormat::kGridText));
}

TEST(ExchangeImport, DetectsTheFormatOfAText) {
    EXPECT_EQ(DetectExchangeFormat("\xEF\xBB\xBF pzprv3\r\nkakuro"), ExchangeFormat::kPzprv3);
    EXPECT_EQ(DetectExchangeFormat("6 6\n- -"), ExchangeFormat::kGridText);
    EXPECT_EQ(DetectExchangeFormat("https://puzz.link/p?kakuro/5/5/k"),
              ExchangeFormat::kPuzzLinkUrl);
    EXPECT_EQ(DetectExchangeFormat("  \n"), std::nullopt);
}

}  // namespace
}  // namespace tallix::test
