// Read-only tables over digit sets, for the solution counter. A digit set is a 9-bit mask:
// bit d - 1 stands for digit d.
#pragma once

#include <cstdint>

namespace tallix::digitsets {

constexpr std::uint16_t kAll = 0x1FF;

struct Tables {
    // partOfCombination[length][sum]: bit S of the 512-bit set is on when the digit set S is
    // contained in some set of `length` distinct digits adding up to `sum`.
    std::uint64_t partOfCombination[10][46][8];
    // nonConsecutiveBan[m]: the digits a neighbour cannot hold when a cell's candidates are m,
    // that is the digits e with every candidate of m equal to e - 1 or e + 1.
    std::uint16_t nonConsecutiveBan[512];
};

// Built once, on first use, thread-safely.
const Tables& GetTables();

inline bool Contains(const std::uint64_t* set, unsigned digits) {
    return (set[digits >> 6] >> (digits & 63)) & 1u;
}

}  // namespace tallix::digitsets
