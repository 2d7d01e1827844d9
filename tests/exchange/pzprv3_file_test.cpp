// The web editor's file: a puzzle of our own with its answers, older and newer absent clues, the
// one-line form, unknown answer tokens, and the writer's file read back.
#include <gtest/gtest.h>

#include <string>

#include "exchange/ExchangeTestSupport.h"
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
