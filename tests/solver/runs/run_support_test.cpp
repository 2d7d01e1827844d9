// The run deduction of the counter and the generator: on random candidates for every length and
// clue, the same digits as trying every filling of the run.
#include <gtest/gtest.h>

#include "solver/runs/DigitSetTables.h"
#include "solver/runs/RunSupport.h"
#include "support/PuzzleGenerator.h"

namespace tallix::test {
namespace {

// Every filling of the run, cell by cell: the digits each cell takes in some filling.
struct AllFillings {
    const unsigned* candidates;
    int length;
    int sum;
    unsigned support[9] = {};
    unsigned digits[9] = {};

    bool Fill(int k, unsigned used, int total) {
        if (k == length) {
            if (total != sum) {
                return false;
            }
            for (int i = 0; i < length; ++i) {
                support[i] |= digits[i];
            }
            return true;
        }
        bool any = false;
        for (int d = 1; d <= 9 && total + d <= sum; ++d) {
            const unsigned bit = 1u << (d - 1);
            if ((candidates[k] & bit) && !(used & bit)) {
                digits[k] = bit;
                any |= Fill(k + 1, used | bit, total + d);
            }
        }
        return any;
    }
};

void ExpectSameAsAllFillings(const unsigned* candidates, int length, int sum) {
    AllFillings all{candidates, length, sum};
    const bool exists = all.Fill(0, 0, 0);
    unsigned support[9];
    ASSERT_EQ(RunSupport(candidates, length, sum, support), exists)
        << "length " << length << " sum " << sum;
    if (!exists) {
        return;
    }
    for (int k = 0; k < length; ++k) {
        EXPECT_EQ(support[k], all.support[k])
            << "length " << length << " sum " << sum << " cell " << k;
    }
}

TEST(RunSupport, MatchesEveryFillingOnRandomCandidates) {
    Random random(7);
    for (int length = 1; length <= 9; ++length) {
        const int cases = length <= 6 ? 400 : 80;
        for (int i = 0; i < cases; ++i) {
            unsigned candidates[9];
            for (int k = 0; k < length; ++k) {
                // Mostly four to seven candidates, as the counter sees them; now and then one.
                candidates[k] = static_cast<unsigned>(random.Below(512));
                if (random.Below(3) != 0) {
                    candidates[k] |= static_cast<unsigned>(random.Below(512));
                }
                if (random.Below(10) == 0) {
                    candidates[k] = 1u << random.Below(9);
                }
            }
            const int smallest = length * (length + 1) / 2;
            const int largest = length * (19 - length) / 2;
            const int sum = smallest + random.Below(largest - smallest + 1);
            ExpectSameAsAllFillings(candidates, length, sum);
        }
    }
}

// Full candidates leave each cell the digits of the clue's combinations, the table the counter
// starts its cells with; clues out of reach, and a cell without candidates, leave nothing.
TEST(RunSupport, FullCandidatesGiveTheCombinationDigits) {
    const unsigned full[9] = {0x1FF, 0x1FF, 0x1FF, 0x1FF, 0x1FF, 0x1FF, 0x1FF, 0x1FF, 0x1FF};
    for (int length = 1; length <= 9; ++length) {
        for (int sum = 0; sum <= 46; ++sum) {
            unsigned support[9];
            const bool exists = RunSupport(full, length, sum, support);
            const unsigned digits =
                sum <= 45 ? digitsets::kTables.combinationDigits[length][sum] : 0;
            ASSERT_EQ(exists, digits != 0) << "length " << length << " sum " << sum;
            for (int k = 0; exists && k < length; ++k) {
                EXPECT_EQ(support[k], digits) << "length " << length << " sum " << sum;
            }
            ExpectSameAsAllFillings(full, length, sum);
        }
        unsigned oneEmpty[9] = {0x1FF, 0x1FF, 0x1FF, 0x1FF, 0x1FF, 0x1FF, 0x1FF, 0x1FF, 0x1FF};
        oneEmpty[length - 1] = 0;
        const unsigned allButOneEmpty[9] = {0x1FF};
        unsigned support[9];
        EXPECT_FALSE(RunSupport(oneEmpty, length, length * 5, support)) << "length " << length;
        EXPECT_EQ(RunSupport(allButOneEmpty, length, length * 5, support), length == 1)
            << "length " << length;
    }
}

}  // namespace
}  // namespace tallix::test
