// Inputs that cannot become a puzzle: each is refused with its own reason, naming where it
// lies, and no new board comes out; and line endings and byte order marks that must not matter.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "exchange/ExchangeTestSupport.h"
#include "model/exchange/ExchangeImport.h"

namespace tallix::test {
namespace {

// Short names for the three formats the case table names explicitly.
constexpr auto kUrl = ExchangeFormat::kPuzzLinkUrl;
constexpr auto kFile = ExchangeFormat::kPzprv3;
constexpr auto kGrid = ExchangeFormat::kGridText;

// One refused input. The format is passed to ImportExchangeText as given, with nullopt leaving
// detection to it. place is a substring the user message must contain, such as a character, line
// or token position, or the offending value in 「」.
struct BadInput {
    const char* what;
    std::string text;
    std::optional<ExchangeFormat> format;  // none: detected
    ExchangeError error;
    const char* place;  // a piece the message must hold
};

// The first two lines of a pzprv3 file. kFileHead.substr(0, 7) is "pzprv3\n", so the wrong-genre
// case puts sudoku on the second line, the line its message names.
const std::string kFileHead = "pzprv3\nkakuro\n";

TEST(ExchangeBadInput, EachIsRefusedWithItsReasonAndPlace) {
    // The size cases report two ways. The URL's 99 x 5 is reported as 100 columns by 6 rows, one
    // more each way, while the grid text's 99 99 is reported as given. The empty-file case is a
    // byte order mark alone, which must still count as empty.
    const std::vector<BadInput> cases = {
        {"empty text", "", std::nullopt, ExchangeError::kEmpty, "空"},
        {"only white space", " \r\n\t", std::nullopt, ExchangeError::kEmpty, "空"},
        {"empty file", "\xEF\xBB\xBF", kGrid, ExchangeError::kEmpty, "空"},
        {"truncated url", "https://puzz.link/p?kakuro/5/5/mJ0.n800Hn.0Am..0al5jCb", kUrl,
         ExchangeError::kEndsEarly, "55文字目"},
        {"truncated in a clue cell", "kakuro/5/5/4", kUrl, ExchangeError::kEndsEarly, "13文字目"},
        {"url without body", "https://puzz.link/p?kakuro/5/5", kUrl, ExchangeError::kEndsEarly,
         "URL"},
        {"wrong genre", "https://puzz.link/p?nurikabe/5/5/abc", std::nullopt,
         ExchangeError::kWrongGenre, "「nurikabe」"},
        {"wrong genre in file", kFileHead.substr(0, 7) + "sudoku\n4\n4\n", kFile,
         ExchangeError::kWrongGenre, "2行目"},
        {"url size 0", "kakuro/0/5/k", kUrl, ExchangeError::kBadSize, "「0」"},
        {"url size 99", "kakuro/99/5/k", kUrl, ExchangeError::kTooLarge, "横100列×縦6行"},
        {"url size not a number", "kakuro/5x/5/k", kUrl, ExchangeError::kBadSize, "「5x」"},
        {"file size 0", kFileHead + "0\n5\n", kFile, ExchangeError::kBadSize, "3行目"},
        {"file size 99", kFileHead + "99\n99\n", kFile, ExchangeError::kTooLarge, "3行目"},
        {"grid size 0", "0 6\n", kGrid, ExchangeError::kBadSize, "1行目の1番目"},
        {"grid size 99", "99 99\n", std::nullopt, ExchangeError::kTooLarge, "横99列×縦99行"},
        {"unknown url character", "kakuro/5/5/mJ0!n800Hn.0Am..0al5jCbf", kUrl,
         ExchangeError::kUnknownCharacter, "15文字目"},
        {"unknown url byte", "kakuro/2/2/\xE3\x81\x82", kUrl, ExchangeError::kUnknownCharacter,
         "「0xE3」"},
        {"unknown grid token", "3 3\n- - -\n- x 0\n- 0 0\n", kGrid,
         ExchangeError::kUnknownCharacter, "3行目の2番目"},
        {"unknown file token", kFileHead + "1\n2\n0 -1 -1 \n3 . ? \n", kFile,
         ExchangeError::kUnknownCharacter, "6行目の3番目"},
        {"clue 46 in grid", "3 3\n- 4, 3,\n,46 0 0\n,3 0 0\n", kGrid,
         ExchangeError::kClueOutOfRange, "「46」"},
        {"clue 46 in file", kFileHead + "1\n2\n0 -1 -1 \n3 . 46,-1 \n", kFile,
         ExchangeError::kClueOutOfRange, "6行目の3番目"},
        {"clue 0 in grid", "3 3\n- 0, 3,\n,4 0 0\n,3 0 0\n", kGrid, ExchangeError::kClueOutOfRange,
         "「0」"},
        {"url run past the board", "kakuro/2/2/z", kUrl, ExchangeError::kBeyondBoard, "12文字目"},
        {"url extra characters", "kakuro/5/5/mJ0.n800Hn.0Am..0al5jCbfxyz", kUrl,
         ExchangeError::kExtraData, "「xyz」"},
        {"grid row too short", "3 3\n- - -\n- 0\n- 0 0\n", kGrid, ExchangeError::kTokenCount,
         "3行目"},
        {"grid ends early", "3 3\n- - -\n- 0 0\n", kGrid, ExchangeError::kEndsEarly, "盤面ﾃｷｽﾄ"},
        {"grid extra line", "2 2\n- -\n- 0\n0 0\n", kGrid, ExchangeError::kExtraData, "4行目"},
        {"white in border", "2 2\n- 0\n- 0\n", kGrid, ExchangeError::kWhiteInBorder, "2番目"},
        {"no url at all", "こんにちは world", std::nullopt, ExchangeError::kUnknownFormat,
         "どれとしても"},
        {"url of the kind alone", "https://puzz.link/p?kakuro", kUrl, ExchangeError::kEndsEarly,
         "27文字目"},
        {"url without kind", "https://puzz.link/p?", kUrl, ExchangeError::kUnknownFormat,
         "どれとしても"},
        {"not pzprv3", "pzprv2\nkakuro\n", kFile, ExchangeError::kUnknownFormat, "pzprv3"},
    };
    // Every import gets the same cleared current board. Each refusal must come back with no state,
    // so nothing replaces that board.
    Puzzle current;
    ClearBoard(current);
    for (const BadInput& bad : cases) {
        const ExchangeImport result = ImportExchangeText(bad.text, current, bad.format);
        EXPECT_FALSE(result.ok) << bad.what;
        EXPECT_EQ(result.state, nullptr) << bad.what;
        EXPECT_EQ(result.problem.code, bad.error) << bad.what;
        const std::string message = result.MessageText();
        EXPECT_NE(message.find(bad.place), std::string::npos) << bad.what << ": " << message;
        // Besides naming the place, every message must contain the full stop 。.
        EXPECT_NE(message.find("。"), std::string::npos) << bad.what << ": " << message;
    }
}

// Grid reads the LF text as the expected puzzle. Three variants then go through ReadExchange with
// format detection: CRLF endings after a UTF-8 byte order mark, lone CR endings, and the LF text
// wrapped in blank lines. Each must read to the same puzzle.
TEST(ExchangeBadInput, LineEndingsAndByteOrderMarkDoNotMatter) {
    const std::string grid =
        "6 6\n- - 12, 4, - -\n- 4,8 0 0 10, -\n,10 0 0 0 0 10,\n"
        ",3 0 0 17,3 0 0\n- ,21 0 0 0 0\n- - ,12 0 0 -\n";
    std::string crlf = "\xEF\xBB\xBF";
    std::string lone;
    for (char c : grid) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        lone += c == '\n' ? '\r' : c;
    }
    const ExchangePuzzle expected = test::Grid(grid);
    for (const std::string& text : {crlf, lone, "\n\n" + grid + "\n\n"}) {
        const ExchangeRead read = ReadExchange(text);
        ASSERT_TRUE(read.ok) << ExchangeProblemText(read.problem);
        EXPECT_EQ(read.puzzle, expected);
    }
}

}  // namespace
}  // namespace tallix::test
