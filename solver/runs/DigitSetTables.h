// Digit sets and the one table of them that every part of the program reads: the analyser and
// its fast path, the solution counter, the generator, the hint and the score.
//
// A digit set is a 9-bit mask: bit d - 1 stands for digit d, so a set is also an index into the
// per-set tables below (0..511) and the lowest digit is one more than the lowest bit. The cell
// bytes keep one flag per digit and are read digit by digit, so they need no other form.
//
// The tables are worked out by the compiler from one enumeration of the 512 sets, so neither an
// analysis nor a count builds or guards anything.
#pragma once

#include <cstdint>

namespace tallix {

constexpr std::uint16_t kAllDigits = 0x1FF;

// The set holding digit d (1..9) alone.
constexpr std::uint16_t DigitBit(int d) {
    return static_cast<std::uint16_t>(1u << (d - 1));
}

// Digits from..to, clamped to 1..9 (empty when to < from).
constexpr std::uint16_t DigitsBetween(int from, int to) {
    from = from < 1 ? 1 : from;
    to = to > 9 ? 9 : to;
    if (to < from) {
        return 0;
    }
    return static_cast<std::uint16_t>(((1u << to) - 1) & ~((1u << (from - 1)) - 1));
}

namespace digitsets {

constexpr std::uint16_t kAll = kAllDigits;
constexpr int kMaxLength = 9;
constexpr int kMaxSum = 45;
constexpr int kKeys = (kMaxLength + 1) * (kMaxSum + 1);

struct Tables {
    // partOfCombination[length][sum]: bit S of the 512-bit set is on when the digit set S is
    // contained in some set of `length` distinct digits adding up to `sum`.
    std::uint64_t partOfCombination[kMaxLength + 1][kMaxSum + 1][8];
    // combinationCount[length][sum]: how many sets of `length` distinct digits add up to `sum`.
    std::uint8_t combinationCount[kMaxLength + 1][kMaxSum + 1];
    // combinationDigits[length][sum]: the digits of all those sets together, which is what a
    // cell of such a run can hold while its other cells are still open.
    std::uint16_t combinationDigits[kMaxLength + 1][kMaxSum + 1];
    // ruleExclusions[length][sum][missing]: the digits that occur in some combination of the
    // pair but in none of those without the missing digit (and not the missing digit itself);
    // 0 when every combination holds it. The analyser's combination rule.
    std::uint16_t ruleExclusions[kMaxLength + 1][kMaxSum + 1][10];
    // nonConsecutiveBan[m]: the digits a neighbour cannot hold when a cell's candidates are m,
    // that is the digits e with every candidate of m equal to e - 1 or e + 1.
    std::uint16_t nonConsecutiveBan[512];
    // mirrored[m]: digit 10 - d for every digit d of m.
    std::uint16_t mirrored[512];
    // digitCount[m], lowestDigit[m], highestDigit[m]: how many digits m holds, its smallest and
    // its largest digit (0 for the empty set).
    std::uint8_t digitCount[512];
    std::uint8_t lowestDigit[512];
    std::uint8_t highestDigit[512];
    // Every digit set, ordered by length and then sum: the combinations of `length` digits
    // adding up to `sum` are combinations[combinationStart[k]] up to (not including)
    // combinations[combinationStart[k + 1]], for k = CombinationKey(length, sum).
    std::uint16_t combinations[512];
    std::uint16_t combinationStart[kKeys + 1];
};

constexpr int CombinationKey(int length, int sum) {
    return length * (kMaxSum + 1) + sum;
}

constexpr Tables BuildTables() {
    Tables tables{};
    int keyOf[512] = {};
    for (unsigned mask = 0; mask < 512; ++mask) {
        int length = 0;
        int sum = 0;
        std::uint8_t lowest = 0;
        std::uint8_t highest = 0;
        std::uint16_t ban = 0;
        std::uint16_t mirror = 0;
        for (int d = 1; d <= 9; ++d) {
            if (mask & DigitBit(d)) {
                ++length;
                sum += d;
                lowest = lowest != 0 ? lowest : static_cast<std::uint8_t>(d);
                highest = static_cast<std::uint8_t>(d);
                mirror = static_cast<std::uint16_t>(mirror | DigitBit(10 - d));
            }
            const unsigned neighbours =
                (d > 1 ? DigitBit(d - 1) : 0u) | (d < 9 ? DigitBit(d + 1) : 0u);
            if (mask != 0 && (mask & ~neighbours) == 0) {
                ban = static_cast<std::uint16_t>(ban | DigitBit(d));
            }
        }
        keyOf[mask] = CombinationKey(length, sum);
        tables.digitCount[mask] = static_cast<std::uint8_t>(length);
        tables.lowestDigit[mask] = lowest;
        tables.highestDigit[mask] = highest;
        tables.nonConsecutiveBan[mask] = ban;
        tables.mirrored[mask] = mirror;
        ++tables.combinationCount[length][sum];
        tables.combinationDigits[length][sum] =
            static_cast<std::uint16_t>(tables.combinationDigits[length][sum] | mask);
        std::uint64_t* part = tables.partOfCombination[length][sum];
        // Every subset of the combination, including the empty set and itself.
        for (unsigned subset = mask;; subset = (subset - 1) & mask) {
            part[subset >> 6] |= std::uint64_t{1} << (subset & 63);
            if (subset == 0) {
                break;
            }
        }
    }
    // Counting sort of the digit sets by their key.
    for (unsigned mask = 0; mask < 512; ++mask) {
        ++tables.combinationStart[keyOf[mask] + 1];
    }
    for (int key = 0; key < kKeys; ++key) {
        tables.combinationStart[key + 1] = static_cast<std::uint16_t>(
            tables.combinationStart[key + 1] + tables.combinationStart[key]);
    }
    std::uint16_t placed[kKeys] = {};
    for (unsigned mask = 0; mask < 512; ++mask) {
        const int key = keyOf[mask];
        tables.combinations[tables.combinationStart[key] + placed[key]++] =
            static_cast<std::uint16_t>(mask);
    }
    // The combination rule, from each pair's combinations.
    for (int length = 0; length <= kMaxLength; ++length) {
        for (int sum = 0; sum <= kMaxSum; ++sum) {
            const int key = CombinationKey(length, sum);
            const std::uint16_t all = tables.combinationDigits[length][sum];
            for (int missing = 1; missing <= 9; ++missing) {
                bool anySurvivor = false;
                std::uint16_t survivors = 0;
                for (int i = tables.combinationStart[key]; i < tables.combinationStart[key + 1];
                     ++i) {
                    const std::uint16_t combination = tables.combinations[i];
                    if ((combination & DigitBit(missing)) == 0) {
                        anySurvivor = true;
                        survivors = static_cast<std::uint16_t>(survivors | combination);
                    }
                }
                if (anySurvivor) {
                    tables.ruleExclusions[length][sum][missing] =
                        static_cast<std::uint16_t>(all & ~survivors & ~DigitBit(missing));
                }
            }
        }
    }
    return tables;
}

inline constexpr Tables kTables = BuildTables();

inline bool Contains(const std::uint64_t* set, unsigned digits) {
    return (set[digits >> 6] >> (digits & 63)) & 1u;
}

// How many sets of `length` distinct digits add up to `sum` (0 outside 0..9 and 0..45).
constexpr int CombinationCount(int length, int sum) {
    if (length < 0 || length > kMaxLength || sum < 0 || sum > kMaxSum) {
        return 0;
    }
    return kTables.combinationCount[length][sum];
}

// The digits of all those sets (0 outside 0..9 and 0..45).
constexpr std::uint16_t CombinationDigits(int length, int sum) {
    if (length < 0 || length > kMaxLength || sum < 0 || sum > kMaxSum) {
        return 0;
    }
    return kTables.combinationDigits[length][sum];
}

}  // namespace digitsets

// Facts of a digit set (m < 512).
inline int DigitCount(std::uint16_t m) {
    return digitsets::kTables.digitCount[m];
}
inline int LowestDigit(std::uint16_t m) {
    return digitsets::kTables.lowestDigit[m];
}
inline int HighestDigit(std::uint16_t m) {
    return digitsets::kTables.highestDigit[m];
}

}  // namespace tallix
