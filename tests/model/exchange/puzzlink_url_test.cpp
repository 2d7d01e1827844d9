// The puzz.link URL: the worked examples, the envelopes other tools write, both absent-clue
// forms, the writer's runs and trailing slash, and the real URLs of the shared corpus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/exchange/ExchangeMessages.h"
#include "model/exchange/ExchangeTestSupport.h"
#include "model/exchange/PuzzLinkUrl.h"
#include "support/PublishedCorpus.h"

namespace tallix::test {
namespace {

// Two puzzles of our own: a 5 x 5 staircase with clue cells that lack one clue and black cells
// without clues, in the older form (`0` for no clue), and a generated 6 x 5 one in the newer form
// (`-` for no clue).
const char* const kSampleBody = "5/5/mJ0.n800Hn.0Am..0al5jCbf";
const char* const kSampleGrid =
    "6 6\n- 5, 19, 22, - -\n,11 0 0 0 29, -\n,15 0 0 0 0 8,\n- ,27 0 0 0 0\n- - ,20 0 0 0\n"
    "- - - ,10 0 0";
const char* const kNewerUrl = "https://puzz.link/p?kakuro/6/5/m-fo9dl8Cnh-l-do-AmhK6Kgid4f";
const char* const kNewerGrid =
    "6 7\n- 17, 30, 6, - 30, 16,\n,18 0 0 0 ,15 0 0\n,13 0 0 0 9,13 0 0\n- 8,22 0 0 0 0 17,\n"
    ",4 0 0 ,13 0 0 0\n,15 0 0 ,20 0 0 0";

ExchangePuzzle Decoded(const std::string& url) {
    const ExchangeRead read = ReadPuzzLinkUrl(url);
    EXPECT_TRUE(read.ok) << url << ": " << ExchangeProblemText(read.problem);
    return read.puzzle;
}

TEST(PuzzLinkUrl, WorkedExamplesDecodeAndTheWriterUsesTheNewerForm) {
    const ExchangePuzzle sample = Decoded(std::string("https://puzz.link/p?kakuro/") + kSampleBody);
    EXPECT_EQ(sample, Grid(kSampleGrid));
    EXPECT_EQ(WritePuzzLinkUrl(sample), "https://puzz.link/p?kakuro/5/5/mJ-.n8--Hn.-Am..-al5jCbf");

    const ExchangePuzzle newer = Decoded(kNewerUrl);
    EXPECT_EQ(newer, Grid(kNewerGrid));
    EXPECT_EQ(WritePuzzLinkUrl(newer), kNewerUrl);
}

TEST(PuzzLinkUrl, EveryEnvelopeAndBothAbsentClueFormsGiveTheSamePuzzle) {
    const std::string body = kSampleBody;
    const std::vector<std::string> urls = {
        "https://puzz.link/p?kakuro/" + body,
        "http://pzv.jp/p.html?kakuro/" + body,
        "https://pzprxs.vercel.app/p?kakuro/" + body,
        "https://puzz.link/p?kakuro_edit/" + body,
        "puzz.link/p?kakuro_play/" + body,
        "https://puzz.link/p?type=player&kakuro/" + body,
        "kakuro/" + body,
        "kakuro/" + body + "/",
        "\xEF\xBB\xBF  https://puzz.link/p?kakuro/" + body + "\r\n",
        "kakuro/5/5/mJ-.n8--Hn.-Am..-al5jCbf",  // newer writers' `-` for no clue
    };
    const ExchangePuzzle expected = Grid(kSampleGrid);
    for (const std::string& url : urls) {
        EXPECT_EQ(Decoded(url), expected) << url;
    }
}

TEST(PuzzLinkUrl, LongRunsSplitAtSixteenAndABodyEndingInADashGetsASlash) {
    ExchangePuzzle wide(18, 2);  // one row of 17 white cells, no clues
    const std::string url = WritePuzzLinkUrl(wide);
    EXPECT_EQ(url, "https://puzz.link/p?kakuro/17/1/zk" + std::string(18, '-') + "/");
    EXPECT_EQ(Decoded(url), wide);

    // A clue cell first, a black cell last: the body ends in `.`, which the slash protects.
    ExchangePuzzle edges(3, 2);
    edges.at(1, 1) = {true, 7, 0, 0};
    edges.at(2, 1).black = true;
    const std::string written = WritePuzzLinkUrl(edges);
    EXPECT_EQ(written, "https://puzz.link/p?kakuro/2/1/-7./");
    EXPECT_EQ(Decoded(written), edges);
}

TEST(UrlFile, HoldsTheUrlItselfOrOnTheShortcutsUrlLine) {
    const struct {
        std::string file;
        std::string url;
    } cases[] = {
        {"https://puzz.link/p?kakuro/1/1/k\r\n", "https://puzz.link/p?kakuro/1/1/k\r\n"},
        {"[InternetShortcut]\r\nURL=https://puzz.link/p?kakuro/1/1/k\r\n",
         "https://puzz.link/p?kakuro/1/1/k"},
        {"[InternetShortcut]\nIDList=\nURL=kakuro/2/2/k\nHotKey=0\n", "kakuro/2/2/k"},
        {"[InternetShortcut]\rURL=kakuro/1/1/k", "kakuro/1/1/k"},
        {"URL=", ""},
        {" URL=kakuro/1/1/k", " URL=kakuro/1/1/k"},  // only at the start of a line
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UrlOfUrlFile(c.file), c.url) << c.file;
    }
}

TEST(PuzzLinkUrl, RealUrlsOfTheCorpusDecodeAsGivenAndSurviveRewriting) {
    const std::string corpus = CorpusDirectory();
    if (corpus.empty()) {
        GTEST_SKIP() << "no shared corpus beside the project";
    }
    const auto records = ReadCorpusRecords(corpus + "/puzzlink-urls/puzzlink_urls.json");
    ASSERT_EQ(records.size(), 4u);
    for (const auto& record : records) {
        const ExchangePuzzle decoded = Decoded(record.Field("url"));
        EXPECT_EQ(decoded, Grid(record.Field("problem"))) << record.key;
        EXPECT_EQ(Decoded(WritePuzzLinkUrl(decoded)), decoded) << record.key;
    }
}

}  // namespace
}  // namespace tallix::test
