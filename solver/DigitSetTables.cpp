/*
 * Builds the digit-set tables once: for every length and sum, which digit sets fit inside some
 * combination, and for every candidate mask, the digits a neighbour is banned under the
 * non-consecutive rule.
 */
#include "solver/DigitSetTables.h"

namespace tallix::digitsets {
namespace {

Tables Build() {
    Tables tables{};
    for (unsigned combination = 0; combination < 512; ++combination) {
        int length = 0;
        int sum = 0;
        for (int d = 1; d <= 9; ++d) {
            if (combination & (1u << (d - 1))) {
                ++length;
                sum += d;
            }
        }
        std::uint64_t* set = tables.partOfCombination[length][sum];
        // Every subset of the combination, including the empty set and itself.
        for (unsigned subset = combination;; subset = (subset - 1) & combination) {
            set[subset >> 6] |= std::uint64_t{1} << (subset & 63);
            if (subset == 0) {
                break;
            }
        }
    }
    // Example: mask {4} bans 3 and 5; mask {3, 5} bans only 4; mask 0 is skipped, so its ban stays
    // 0.
    for (unsigned mask = 1; mask < 512; ++mask) {
        std::uint16_t ban = 0;
        for (int e = 1; e <= 9; ++e) {
            unsigned neighbours = 0;
            if (e > 1) {
                neighbours |= 1u << (e - 2);
            }
            if (e < 9) {
                neighbours |= 1u << e;
            }
            if ((mask & ~neighbours) == 0) {
                ban = static_cast<std::uint16_t>(ban | (1u << (e - 1)));
            }
        }
        tables.nonConsecutiveBan[mask] = ban;
    }
    return tables;
}

}  // namespace

const Tables& GetTables() {
    static const Tables tables = Build();
    return tables;
}

}  // namespace tallix::digitsets
