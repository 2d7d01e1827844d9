// Every published puzzle of the shared corpus that fits the board goes grid text -> .sum -> URL
// -> .sum -> pzprv3 -> .sum and comes back cell for cell; the rest are refused as too large.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/exchange/ExchangeImport.h"
#include "model/exchange/ExchangeTestSupport.h"
#include "model/files/SumFile.h"
#include "model/play/BoardOperations.h"
#include "support/PublishedCorpus.h"

namespace tallix::test {
namespace {

// Imports text and passes the new board through its .sum bytes.
std::unique_ptr<Puzzle> ThroughSumFile(const std::string& text, ExchangeFormat format,
                                       const Puzzle& current, std::string& bytes) {
    // Imports text in the given format. On failure it logs the message and text and returns null,
    // and the caller ASSERTs on that.
    const ExchangeImport imported = ImportExchangeText(text, current, format);
    EXPECT_TRUE(imported.ok) << imported.MessageText() << "\n" << text;
    if (!imported.ok) {
        return nullptr;
    }
    // The .sum bytes go back through bytes so the caller can compare the three stages. The loaded
    // board starts as a copy of current and is filled by ReadSumFile.
    bytes = SumFileBytes(*imported.state);
    auto loaded = std::make_unique<Puzzle>(current);
    EXPECT_TRUE(ReadSumFile(*loaded, bytes, "corpus.sum").ok);
    return loaded;
}

TEST(ExchangeCorpus, PublishedPuzzlesSurviveEveryFormat) {
    const std::string corpus = CorpusDirectory();
    // An empty directory path means no corpus was found, so the test is skipped rather than
    // failed.
    if (corpus.empty()) {
        GTEST_SKIP() << "no shared corpus beside the project";
    }
    Puzzle current;
    ClearBoard(current);
    int travelled = 0;
    int turned = 0;
    int tooLarge = 0;
    for (const char* file :
         {"/janko-puzzlekit/Kakuro_dataset.json", "/gecode-nikoli/nikoli_gecode.json",
          "/puzzlink-urls/puzzlink_urls.json"}) {
        for (const auto& record : ReadCorpusRecords(corpus + file)) {
            const std::string grid = record.Field("problem");
            // Each record's problem field is read as grid text first. Records refused for size are
            // counted and skipped; any other refusal fails the test.
            const ExchangeRead read = ReadExchange(grid, ExchangeFormat::kGridText);
            if (!read.ok) {
                // Both sides too long, or one side longer than any board's.
                EXPECT_TRUE(read.problem.code == ExchangeError::kTooLarge ||
                            read.problem.code == ExchangeError::kSizeTooLarge)
                    << record.key;
                ++tooLarge;
                continue;
            }
            // A board that does not fit as given is compared in its turned form, since that is the
            // shape the imported board takes.
            const bool turn = !FitsAsIs(read.puzzle.columns, read.puzzle.rows);
            const ExchangePuzzle expected = turn ? read.puzzle.Turned() : read.puzzle;
            turned += turn;

            std::string first;
            std::string second;
            std::string third;
            // Each stage starts from the board loaded from the previous stage's .sum bytes, not
            // from the import result, so the file round trip is inside the chain.
            auto fromGrid = ThroughSumFile(grid, ExchangeFormat::kGridText, current, first);
            ASSERT_TRUE(fromGrid) << record.key;
            const std::string url = ExportExchangeText(*fromGrid, ExchangeFormat::kPuzzLinkUrl);
            auto fromUrl = ThroughSumFile(url, ExchangeFormat::kPuzzLinkUrl, current, second);
            ASSERT_TRUE(fromUrl) << record.key << " " << url;
            const std::string file = ExportExchangeText(*fromUrl, ExchangeFormat::kPzprv3);
            auto fromFile = ThroughSumFile(file, ExchangeFormat::kPzprv3, current, third);
            ASSERT_TRUE(fromFile) << record.key;

            // The last board must equal the expected puzzle, and the three .sum byte strings must
            // be identical.
            EXPECT_EQ(ExchangeFromState(*fromFile), expected) << record.key;
            EXPECT_EQ(second, first) << record.key;
            EXPECT_EQ(third, first) << record.key;
            ++travelled;
        }
    }
    std::printf("corpus: %d puzzles through every format (%d of them turned), %d too large\n",
                travelled, turned, tooLarge);
    // More than 1000 puzzles must get through, so a corpus that is almost all refused still fails.
    EXPECT_GT(travelled, 1000);
}

}  // namespace
}  // namespace tallix::test
