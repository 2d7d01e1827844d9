// Read-only tables over digit sets, for the solution counter and the generator's clue
// propagation. A digit set is a 9-bit mask: bit d - 1 stands for digit d. The tables are worked
// out by the compiler, so a count starts without building or guarding anything.
#pragma once

#include <cstdint>

namespace tallix::digitsets {

constexpr std::uint16_t kAll = 0x1FF;

struct Tables {
    // partOfCombination[length][sum]: bit S of the 512-bit set is on when the digit set S is
    // contained in some set of `length` distinct digits adding up to `sum`.
    std::uint64_t partOfCombination[10][46][8];
    // combinationDigits[length][sum]: the digits of all those sets together, which is what a
    // cell of such a run can hold while its other cells are still open.
    std::uint16_t combinationDigits[10][46];
    // nonConsecutiveBan[m]: the digits a neighbour cannot hold when a cell's candidates are m,
    // that is the digits e with every candidate of m equal to e - 1 or e + 1.
    std::uint16_t nonConsecutiveBan[512];
    // mirrored[m]: digit 10 - d for every digit d of m.
    std::uint16_t mirrored[512];
    // digitCount[m]: how many digits m holds.
    std::uint8_t digitCount[512];
    // Every digit set, ordered by length and then sum: the combinations of `length` digits
    // adding up to `sum` are combinations[combinationStart[k]] up to (not including)
    // combinations[combinationStart[k + 1]], for k = length * 46 + sum.
    std::uint16_t combinations[512];
    std::uint16_t combinationStart[10 * 46 + 1];
};

// length * 46 + sum of a digit set.
constexpr int CombinationKey(unsigned digits) {
    int length = 0;
    int sum = 0;
    for (int d = 1; d <= 9; ++d) {
        if (digits & (1u << (d - 1))) {
            ++length;
            sum += d;
        }
    }
    return length * 46 + sum;
}

constexpr Tables BuildTables() {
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
        tables.combinationDigits[length][sum] =
            static_cast<std::uint16_t>(tables.combinationDigits[length][sum] | combination);
        std::uint64_t* set = tables.partOfCombination[length][sum];
        // Every subset of the combination, including the empty set and itself.
        for (unsigned subset = combination;; subset = (subset - 1) & combination) {
            set[subset >> 6] |= std::uint64_t{1} << (subset & 63);
            if (subset == 0) {
                break;
            }
        }
    }
    for (unsigned mask = 0; mask < 512; ++mask) {
        std::uint16_t ban = 0;
        std::uint16_t mirror = 0;
        for (int e = 1; e <= 9; ++e) {
            unsigned neighbours = 0;
            if (e > 1) {
                neighbours |= 1u << (e - 2);
            }
            if (e < 9) {
                neighbours |= 1u << e;
            }
            if (mask != 0 && (mask & ~neighbours) == 0) {
                ban = static_cast<std::uint16_t>(ban | (1u << (e - 1)));
            }
            if (mask & (1u << (e - 1))) {
                mirror = static_cast<std::uint16_t>(mirror | (1u << (9 - e)));
            }
        }
        tables.nonConsecutiveBan[mask] = ban;
        tables.mirrored[mask] = mirror;
        tables.digitCount[mask] =
            static_cast<std::uint8_t>(mask == 0 ? 0 : tables.digitCount[mask >> 1] + (mask & 1));
    }
    // Counting sort of the digit sets by length * 46 + sum.
    for (unsigned mask = 0; mask < 512; ++mask) {
        ++tables.combinationStart[CombinationKey(mask) + 1];
    }
    for (int key = 0; key < 10 * 46; ++key) {
        tables.combinationStart[key + 1] = static_cast<std::uint16_t>(
            tables.combinationStart[key + 1] + tables.combinationStart[key]);
    }
    std::uint16_t placed[10 * 46] = {};
    for (unsigned mask = 0; mask < 512; ++mask) {
        const int key = CombinationKey(mask);
        tables.combinations[tables.combinationStart[key] + placed[key]++] =
            static_cast<std::uint16_t>(mask);
    }
    return tables;
}

inline constexpr Tables kTables = BuildTables();

inline bool Contains(const std::uint64_t* set, unsigned digits) {
    return (set[digits >> 6] >> (digits & 63)) & 1u;
}

}  // namespace tallix::digitsets
