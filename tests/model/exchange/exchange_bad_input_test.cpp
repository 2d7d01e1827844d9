// Inputs that cannot become a puzzle: each is refused with its own reason, naming where it
// lies, and no new board comes out; and line endings and byte order marks that must not matter.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/exchange/ExchangeImport.h"
#include "model/exchange/ExchangeMessages.h"
#include "model/exchange/ExchangeTestSupport.h"
#include "model/play/BoardOperations.h"

namespace tallix::test {
namespace {

// Short names for the three formats used in the case tables.
constexpr auto kUrl = ExchangeFormat::kPuzzLinkUrl;
constexpr auto kFile = ExchangeFormat::kPzprv3;
constexpr auto kGrid = ExchangeFormat::kGridText;

// One refused input. format set to nullopt lets the importer detect the format, and place is a
// piece of text that the message must contain.
struct BadInput {
    const char* what;
    std::string text;
    std::optional<ExchangeFormat> format;  // none: detected
    ExchangeError error;
    const char* place;  // a piece the message must hold
};

// The first two lines of a pzprv3 file. Cases append size and cell lines to it;
// kFileHead.substr(0, 7) keeps only its 7-character first line, so the genre line can be swapped.
const std::string kFileHead = "pzprv3\nkakuro\n";

TEST(ExchangeBadInput, EachIsRefusedWithItsReasonAndPlace) {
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
        {"url size not a number", "kakuro/5x/5/k", kUrl, ExchangeError::kBadSize, "「5x」"},
        {"grid size 1", "1 6\n", kGrid, ExchangeError::kSizeTooSmall, "1行目の1番目"},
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
    // A cleared board stands in for the editor's current one. Every failed import must leave
    // result.state null.
    Puzzle current;
    ClearBoard(current);
    for (const BadInput& bad : cases) {
        // A nullopt format makes the importer detect the format first, so the detection refusals
        // (wrong genre, unknown format) are reached that way.
        const ExchangeImport result = ImportExchangeText(bad.text, current, bad.format);
        EXPECT_FALSE(result.ok) << bad.what;
        EXPECT_EQ(result.state, nullptr) << bad.what;
        EXPECT_EQ(result.problem.code, bad.error) << bad.what;
        // Besides its place, each message must contain the sentence-ending mark 。.
        const std::string message = result.MessageText();
        EXPECT_NE(message.find(bad.place), std::string::npos) << bad.what << ": " << message;
        EXPECT_NE(message.find("。"), std::string::npos) << bad.what << ": " << message;
    }
}

// Every size says what is wrong with it: no number, too small (no cell inside the border), a
// side longer than any board's, or two sides that fit neither as they are nor turned. The URL
// and the pzprv3 file count the cells inside the border, grid text counts the border too.
TEST(ExchangeBadInput, SizesAreRefusedForWhatTheyAre) {
    // One size to refuse, with the code expected and a piece of text the message must show.
    const struct {
        const char* what;
        std::string text;
        ExchangeError error;
        const char* shown;  // in the message
    } cases[] = {
        {"url 0", "kakuro/0/5/k", ExchangeError::kSizeTooSmall, "「0」は小さすぎます"},
        {"url 000", "kakuro/5/000/k", ExchangeError::kSizeTooSmall, "「000」"},
        {"url 99", "kakuro/99/5/k", ExchangeError::kSizeTooLarge, "「99」は大きすぎます"},
        {"url 35", "kakuro/35/5/k", ExchangeError::kSizeTooLarge, "「35」"},
        {"url 10000", "kakuro/10000/10000/k", ExchangeError::kSizeTooLarge, "「10000」"},
        {"url 100000", "kakuro/100000/100000/k", ExchangeError::kSizeTooLarge, "「100000」"},
        {"url 30 by 30", "kakuro/30/30/k", ExchangeError::kTooLarge, "横31列×縦31行"},
        {"url no number", "kakuro/-5/5/k", ExchangeError::kBadSize, "「-5」が読めません"},
        {"file 0", kFileHead + "0\n5\n", ExchangeError::kSizeTooSmall, "3行目"},
        {"file -1", kFileHead + "5\n-1\n", ExchangeError::kSizeTooSmall, "4行目"},
        {"file 99", kFileHead + "99\n99\n", ExchangeError::kSizeTooLarge, "3行目"},
        {"file 99999999", kFileHead + "5\n99999999\n", ExchangeError::kSizeTooLarge,
         "「99999999」"},
        {"file 30 by 30", kFileHead + "30\n30\n", ExchangeError::kTooLarge, "横31列×縦31行"},
        {"file no number", kFileHead + "5\nfive\n", ExchangeError::kBadSize, "「five」"},
        {"grid 0", "0 6\n", ExchangeError::kSizeTooSmall, "1行目の1番目"},
        {"grid 1", "6 1\n", ExchangeError::kSizeTooSmall, "1行目の2番目"},
        {"grid 99", "99 99\n", ExchangeError::kSizeTooLarge, "「99」"},
        {"grid 36", "36 5\n", ExchangeError::kSizeTooLarge, "「36」"},
        {"grid 99999999", "99999999 6\n", ExchangeError::kSizeTooLarge, "「99999999」"},
        {"grid 31 by 31", "31 31\n", ExchangeError::kTooLarge, "横31列×縦31行"},
        {"grid no number", "6 six\n", ExchangeError::kBadSize, "「six」"},
    };
    Puzzle current;
    ClearBoard(current);
    // "30 by 30" cases show the reader's count plus the border: 30 inner cells per side are named
    // as 31 columns by 31 rows.
    for (const auto& c : cases) {
        // "6 six" is no size line that tells grid text: that reading is asked for.
        const std::optional<ExchangeFormat> format =
            std::string(c.what) == "grid no number" ? std::optional(kGrid) : std::nullopt;
        const ExchangeImport result = ImportExchangeText(c.text, current, format);
        EXPECT_FALSE(result.ok) << c.what;
        EXPECT_EQ(result.problem.code, c.error) << c.what;
        const std::string message = result.MessageText();
        EXPECT_NE(message.find(c.shown), std::string::npos) << c.what << ": " << message;
        // The largest board is named in the reader's own count and with the border.
        if (c.error == ExchangeError::kSizeTooLarge) {
            // Both counts of the largest board must appear: 25 by 35 with the border and 24 by 34
            // inside it.
            EXPECT_NE(message.find("横25列×縦35行"), std::string::npos) << message;
            EXPECT_NE(message.find("横24列×縦34行"), std::string::npos) << message;
        }
    }
    // The largest sides themselves are read.
    for (const std::string& text : {std::string("kakuro/24/34/") + std::string(1, 'k'),
                                    kFileHead + "34\n24\n", std::string("35 25\n")}) {
        // Each largest size is read with format detection. Only the two size codes are ruled out;
        // a later problem with the short body is allowed.
        const ExchangeRead read = ReadExchange(text);
        EXPECT_NE(read.problem.code, ExchangeError::kSizeTooLarge) << text;
        EXPECT_NE(read.problem.code, ExchangeError::kTooLarge) << text;
    }
}

// A text over the limit is refused whole, whatever it holds, before any of it is read.
TEST(ExchangeBadInput, ATextOverTheLimitIsRefusedWhole) {
    Puzzle current;
    ClearBoard(current);
    // A small readable 5 by 5 grid used as the real content.
    const std::string grid = "5 5\n- 3, 4, - -\n,3 0 0 - -\n,4 0 0 - -\n- - - - -\n- - - - -\n";
    // Trailing spaces pad the text to exactly kExchangeTextLimit bytes, and that text must still
    // import. One more space must give kTooLong.
    std::string atLimit = grid + std::string(kExchangeTextLimit - grid.size(), ' ');
    EXPECT_TRUE(ImportExchangeText(atLimit, current).ok);
    const ExchangeImport over = ImportExchangeText(atLimit + " ", current);
    EXPECT_FALSE(over.ok);
    EXPECT_EQ(over.problem.code, ExchangeError::kTooLong);
    EXPECT_NE(over.MessageText().find("大きすぎます（1 MiBまで）"), std::string::npos)
        << over.MessageText();
}

TEST(ExchangeBadInput, LineEndingsAndByteOrderMarkDoNotMatter) {
    const std::string grid =
        "6 6\n- - 12, 4, - -\n- 4,8 0 0 10, -\n,10 0 0 0 0 10,\n"
        ",3 0 0 17,3 0 0\n- ,21 0 0 0 0\n- - ,12 0 0 -\n";
    // crlf starts with a byte order mark and turns each \n into \r\n. lone turns each \n into a
    // single \r. The third text adds blank lines before and after.
    std::string crlf = "\xEF\xBB\xBF";
    std::string lone;
    for (char c : grid) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        lone += c == '\n' ? '\r' : c;
    }
    // The reference is read from the plain text with \n endings.
    const ExchangePuzzle expected = test::Grid(grid);
    for (const std::string& text : {crlf, lone, "\n\n" + grid + "\n\n"}) {
        // Each variant is read with format detection and must give a puzzle equal to the
        // reference.
        const ExchangeRead read = ReadExchange(text);
        ASSERT_TRUE(read.ok) << ExchangeProblemText(read.problem);
        EXPECT_EQ(read.puzzle, expected);
    }
}

}  // namespace
}  // namespace tallix::test
