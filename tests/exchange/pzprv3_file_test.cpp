// The web editor's file: its sample with answers, older and newer absent clues, the one-line
// form, unknown answer tokens, and the writer's file read back.
#include <gtest/gtest.h>

#include <string>

#include "exchange/ExchangeTestSupport.h"
#include "model/PuzzLinkUrl.h"
#include "model/Pzprv3File.h"

namespace tallix::test {
namespace {

// The sample file of the web editor's tests (older `0` for no clue), with its answer.
const char* const kSampleFile =
    "pzprv3\nkakuro\n5\n5\n0 0 12 4 0 0 \n0 8,4 . . 0,10 0,0 \n10 . . . . 0,10 \n"
    "3 . . 3,17 . . \n0 21,0 . . . . \n0 0,0 12,0 . . 0,0 \n. 5 3 . . \n3 4 1 2 . \n"
    "1 2 . 1 2 \n. 1 9 3 8 \n. . 8 4 . \n";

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
    EXPECT_EQ(Problem(file), ReadPuzzLinkUrl("kakuro/5/5/48la0.na0lh3l0Bn.0cl.c4a3").puzzle);
    const char* const answer[] = {".53..", "3412.", "12.12", ".1938", "..84."};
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
    const std::string problemOnly(kSampleFile, std::string(kSampleFile).find(". 5 3"));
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
              "pzprv3\nkakuro\n5\n5\n0 -1 12 4 -1 -1 \n-1 8,4 . . -1,10 -1,-1 \n"
              "10 . . . . -1,10 \n3 . . 3,17 . . \n-1 21,-1 . . . . \n-1 -1,-1 12,-1 . . -1,-1 \n"
              ". 5 3 . . \n3 4 1 2 . \n1 2 . 1 2 \n. 1 9 3 8 \n. . 8 4 . \n");
    EXPECT_EQ(Read(written), file);
}

}  // namespace
}  // namespace tallix::test
