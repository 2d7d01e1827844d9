// The web editor's file: a puzzle of our own with its answers, older and newer absent clues, the
// one-line form, unknown answer tokens, and the writer's file read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/exchange/ExchangeMessages.h"
#include "model/exchange/ExchangeTestSupport.h"
#include "model/exchange/PuzzLinkUrl.h"
#include "model/exchange/Pzprv3File.h"

namespace tallix::test {
namespace {

// The 5 x 5 staircase of the URL tests as the web editor writes it in the older form (`0` for no
// clue), with its answer.
const char* const kSampleFile =
    "pzprv3\nkakuro\n5\n5\n0 5 19 22 0 0 \n11 . . . 0,29 0,0 \n15 . . . . 0,8 \n"
    "0 27,0 . . . . \n0 0,0 20,0 . . . \n0 0,0 0,0 10,0 . . \n2 4 5 . . \n3 6 1 5 . \n"
    ". 9 7 8 3 \n. . 9 7 4 \n. . . 9 1 \n";

ExchangePuzzle Read(const std::string& text) {
    const ExchangeRead read = ReadPzprv3(text);
    EXPECT_TRUE(read.ok) << ExchangeProblemText(read.problem);
    return read.puzzle;
}

// The puzzle without its entered digits.
ExchangePuzzle Problem(ExchangePuzzle puzzle) {
    for (ExchangeCell& cell : puzzle.cells) {
        cell.digit = 0;
    }
    return puzzle;
}

TEST(Pzprv3File, SampleReadsAsTheSamplesUrlWithItsAnswersAsDigits) {
    const ExchangePuzzle file = Read(kSampleFile);
    EXPECT_EQ(Problem(file), ReadPuzzLinkUrl("kakuro/5/5/mJ0.n800Hn.0Am..0al5jCbf").puzzle);
    const char* const answer[] = {"245..", "3615.", ".9783", "..974", "...91"};
    for (int y = 1; y <= 5; ++y) {
        for (int x = 1; x <= 5; ++x) {
            const char c = answer[y - 1][x - 1];
            EXPECT_EQ(file.at(x, y).digit, c == '.' ? 0 : c - '0') << x << "," << y;
        }
    }
    // The same file as one line with `/`, CR LF and a byte order mark, and without answers.
    std::string oneLine = kSampleFile;
    for (char& c : oneLine) {
        c = c == '\n' ? '/' : c;
    }
    EXPECT_EQ(Read(oneLine), file);
    std::string crlf = "\xEF\xBB\xBF";
    for (char c : std::string(kSampleFile)) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    EXPECT_EQ(Read(crlf), file);
    const std::string problemOnly(kSampleFile, std::string(kSampleFile).find("2 4 5 . ."));
    EXPECT_EQ(Read(problemOnly), Problem(file));
}

TEST(Pzprv3File, UnknownAnswerTokensLeaveCellsEmptyAndHistoryIsIgnored) {
    const ExchangePuzzle file =
        Read("pzprv3\nkakuro\n1\n2\n0 -1 -1 \n3 . . \n+ [1,2] \nhistory:{\"type\":\"pzpr\"}\n");
    EXPECT_EQ(file.at(1, 1).digit, 0);
    EXPECT_EQ(file.at(2, 1).digit, 0);
    EXPECT_EQ(file.at(0, 1).across, 3);
}

// The reading of a text that must be refused, with the problem's code and message.
::testing::AssertionResult Refused(const std::string& text, ExchangeError code,
                                   const std::string& shown) {
    const ExchangeRead read = ReadPzprv3(text);
    if (read.ok) {
        return ::testing::AssertionFailure() << "read";
    }
    const std::string message = ExchangeProblemText(read.problem);
    if (read.problem.code != code || message.find(shown) == std::string::npos) {
        return ::testing::AssertionFailure()
               << "code " << static_cast<int>(read.problem.code) << ": " << message;
    }
    return ::testing::AssertionSuccess();
}

// A file cut anywhere in its answers is refused with the line (and, in a line, the item) where
// they stop; nothing is read with answers quietly missing. The answers are left out as a whole
// only when nothing of them is there, which a cut before their first item cannot be told from.
TEST(Pzprv3File, AnswersCutAnywhereAreRefusedWithTheirPlace) {
    const std::string whole = kSampleFile;
    const ExchangePuzzle expected = Read(whole);
    std::string oneLine = whole;
    for (char& c : oneLine) {
        c = c == '\n' ? '/' : c;
    }
    std::string crlf;
    for (char c : whole) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    for (const std::string& file : {whole, oneLine, crlf}) {
        const std::size_t answers = file.find("2 4 5 . .");
        ASSERT_NE(answers, std::string::npos);
        EXPECT_EQ(Read(file.substr(0, answers)), Problem(expected));
        const std::string complete = file.substr(0, file.find_last_not_of("\r\n/ ") + 1);
        for (std::size_t cut = answers + 1; cut < complete.size(); ++cut) {
            const std::string text = file.substr(0, cut);
            SCOPED_TRACE(text);
            const ExchangeRead read = ReadPzprv3(text);
            ASSERT_FALSE(read.ok);
            const int line = read.problem.line;
            // Lines 11..15 hold the answers; the cut line is the last one left.
            EXPECT_GE(line, 11);
            EXPECT_LE(line, 15);
            if (read.problem.code == ExchangeError::kAnswerLineShort) {
                EXPECT_EQ(read.problem.expected, 5);
                EXPECT_EQ(read.problem.position, read.problem.count + 1);
                EXPECT_NE(ExchangeProblemText(read.problem)
                              .find(std::to_string(line) + "行目の" +
                                    std::to_string(read.problem.position) + "番目"),
                          std::string::npos);
            } else {
                EXPECT_EQ(read.problem.code, ExchangeError::kAnswersEndEarly);
                EXPECT_EQ(read.problem.expected, 5);
                EXPECT_EQ(read.problem.count, line - 10);
                EXPECT_NE(ExchangeProblemText(read.problem).find(std::to_string(line) + "行目"),
                          std::string::npos);
            }
        }
        EXPECT_EQ(Read(complete), expected);
    }
}

// The campaign's cases on a board of 11 x 11 inner cells: one answer line with 5 of 11 items,
// 3 of 11 answer lines, and what may follow the answers.
TEST(Pzprv3File, IncompleteAnswerSectionsAreRefusedAndTrailersAreNot) {
    ExchangePuzzle puzzle(12, 12);
    for (int y = 1; y < 12; ++y) {
        for (int x = 1; x < 12; ++x) {
            puzzle.at(x, y).digit = 1 + (x + y) % 9;
        }
    }
    const std::string file = WritePzprv3(puzzle);
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = file.find('\n', start)) != std::string::npos;
         start = end + 1) {
        lines.push_back(file.substr(start, end - start));
    }
    ASSERT_EQ(lines.size(), 4u + 12u + 11u);
    const auto joined = [&](std::size_t count, const std::string& last) {
        std::string text;
        for (std::size_t i = 0; i < count; ++i) {
            text += lines[i] + "\n";
        }
        return text + last;
    };
    const std::string problem = joined(16, "");
    // Line 17 is the first answer line.
    EXPECT_TRUE(Refused(problem + "1 2 3 4 5\n", ExchangeError::kAnswerLineShort,
                        "pzprv3 ﾌｧｲﾙ（17行目の6番目）：解答の行が途中で終わっています（項目が5個"
                        "あります。11個のはずです）。"));
    EXPECT_TRUE(Refused(joined(19, ""), ExchangeError::kAnswersEndEarly,
                        "pzprv3 ﾌｧｲﾙ（19行目）：解答が途中で終わっています（解答の行が3行あります。"
                        "11行のはずです）。"));
    EXPECT_TRUE(Refused(joined(19, "history:{\n \"type\": \"pzpr\"\n}\n"),
                        ExchangeError::kAnswersEndEarly, "19行目"));
    EXPECT_TRUE(
        Refused(joined(20, "1 2 3 4 5 6 7 8 9 1 2 3\n"), ExchangeError::kTokenCount, "21行目"));
    EXPECT_TRUE(Refused(problem + "junk\n", ExchangeError::kAnswerLineShort, "17行目の2番目"));
    // Whole answers with what the web editor writes after them, or no answers at all.
    EXPECT_EQ(Read(file + "history:{\n \"type\": \"pzpr\",\n \"datas\": []\n}\n"), puzzle);
    EXPECT_EQ(Read(problem + "info:{\"author\":\"x\"}\n"), Problem(puzzle));
    EXPECT_EQ(Read(problem), Problem(puzzle));
}

TEST(Pzprv3File, WrittenFileIsTheEditorsLayoutAndReadsBack) {
    const ExchangePuzzle file = Read(kSampleFile);
    const std::string written = WritePzprv3(file);
    EXPECT_EQ(written,
              "pzprv3\nkakuro\n5\n5\n0 5 19 22 -1 -1 \n11 . . . -1,29 -1,-1 \n"
              "15 . . . . -1,8 \n-1 27,-1 . . . . \n-1 -1,-1 20,-1 . . . \n"
              "-1 -1,-1 -1,-1 10,-1 . . \n2 4 5 . . \n3 6 1 5 . \n. 9 7 8 3 \n. . 9 7 4 \n"
              ". . . 9 1 \n");
    EXPECT_EQ(Read(written), file);
}

}  // namespace
}  // namespace tallix::test
