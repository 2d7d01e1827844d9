#include "solver/runs/RunSupport.h"

#include <cstdint>

#include "solver/runs/DigitSetTables.h"

namespace tallix {
namespace {

using digitsets::kAll;
using digitsets::kTables;

// How many pairs Enumerate may settle, per candidate in the run, before the dynamic programme
// is cheaper; measured in instructions on the published puzzles.
constexpr long kEnumerationWeight = 2;

// Up to how many combinations of the clue Matching is cheaper than the dynamic programme.
constexpr int kMatchingCombinations = 2;

int Count(unsigned mask) {
    return kTables.digitCount[mask];
}

// The digits a partner of a digit of a pair adding up to `sum` (3..17) may be: all but sum / 2,
// since the two cells differ.
constexpr std::uint16_t kPairDigits[18] = {
    0,
    0,
    0,
    kAll,
    kAll & ~0x002u,
    kAll,
    kAll & ~0x004u,
    kAll,
    kAll & ~0x008u,
    kAll,
    kAll & ~0x010u,
    kAll,
    kAll & ~0x020u,
    kAll,
    kAll & ~0x040u,
    kAll,
    kAll & ~0x080u,
    kAll,
};

// The digits sum - d for the digits d of the mask that fall within 1..9, apart from d = sum - d;
// sum is 3..17. Digit 10 - d of the mirrored mask lands on sum - d when shifted by sum - 10,
// done as one shift of the mask placed ten bits up.
unsigned Partners(unsigned mask, int sum) {
    const std::uint64_t mirrored = kTables.mirrored[mask];
    return static_cast<unsigned>((mirrored << 10) >> (20 - sum)) & kPairDigits[sum];
}

// Two cells with different digits adding up to `sum`: adds their supported digits to s0, s1.
bool Two(unsigned c0, unsigned c1, int sum, unsigned& s0, unsigned& s1) {
    if (sum < 3 || sum > 17) {
        return false;  // no two different digits make it
    }
    const unsigned first = c0 & Partners(c1, sum);
    if (first == 0) {
        return false;
    }
    s0 |= first;
    s1 |= c1 & Partners(c0, sum);
    return true;
}

// Three cells: each digit of the cell with the fewest candidates, then the other two as a pair
// without it. Adds the supported digits to s[0..2].
bool Three(const unsigned* c, int sum, unsigned* s) {
    int outer = Count(c[0]) <= Count(c[1]) ? 0 : 1;
    outer = Count(c[outer]) <= Count(c[2]) ? outer : 2;
    const int a = outer == 0 ? 1 : 0;
    const int b = outer == 2 ? 1 : 2;
    bool any = false;
    for (unsigned free = c[outer]; free != 0; free &= free - 1) {
        const unsigned bit = free & (0u - free);
        const int digit = __builtin_ctz(free) + 1;
        if (Two(c[a] & ~bit, c[b] & ~bit, sum - digit, s[a], s[b])) {
            s[outer] |= bit;
            any = true;
        }
    }
    return any;
}

// Three or more cells: each digit of the cell with the fewest candidates, then the others
// without it, keeping only the digits of the combinations they can still make. Adds the
// supported digits to s[0..n).
bool Enumerate(const unsigned* c, int n, int sum, unsigned* s) {
    if (n == 3) {
        return Three(c, sum, s);
    }
    int outer = 0;
    for (int k = 1; k < n; ++k) {
        if (Count(c[k]) < Count(c[outer])) {
            outer = k;
        }
    }
    unsigned others[8];
    unsigned otherSupport[8] = {};
    bool any = false;
    for (unsigned free = c[outer]; free != 0; free &= free - 1) {
        const unsigned bit = free & (0u - free);
        const int rest = sum - (__builtin_ctz(free) + 1);
        if (rest <= 0) {
            break;  // the digits come in rising order
        }
        const unsigned allowed = kTables.combinationDigits[n - 1][rest] & ~bit;
        bool open = true;
        for (int k = 0, i = 0; k < n; ++k) {
            if (k != outer) {
                others[i] = c[k] & allowed;
                open = open && others[i] != 0;
                ++i;
            }
        }
        if (open && Enumerate(others, n - 1, rest, otherSupport)) {
            s[outer] |= bit;
            any = true;
        }
    }
    for (int k = 0, i = 0; k < n; ++k) {
        if (k != outer) {
            s[k] |= otherSupport[i++];
        }
    }
    return any;
}

// Whether Enumerate is cheaper than the dynamic programme below: it tries at most the product
// of the candidate counts of all cells but the two with the most (which it settles as a pair),
// where the programme works through every candidate of every cell at a somewhat higher cost.
bool EnumerationIsCheaper(const unsigned* c, int n) {
    int most = 0;
    int second = 0;
    int total = 0;
    long product = 1;
    for (int k = 0; k < n; ++k) {
        const int count = Count(c[k]);
        total += count;
        product *= count;
        if (count > most) {
            second = most;
            most = count;
        } else if (count > second) {
            second = count;
        }
    }
    if (second == 0) {
        return true;  // a cell without candidates: no filling, which Enumerate sees at once
    }
    return product / (most * second) <= kEnumerationWeight * total;
}

// Cell k of the run, and the cells it displaces, take digits of a[] (one bit each) so that
// every cell so far keeps one: Kuhn's augmenting path from cell k, over the digits not yet
// visited on this search. owner[j]: the cell holding digit j + 1, or -1; taken[k]: its digit.
bool Augment(int k, const unsigned* a, unsigned& visited, int* owner, unsigned* taken) {
    for (unsigned free = a[k] & ~visited; free != 0; free = a[k] & ~visited) {
        const unsigned bit = free & (0u - free);
        const int j = __builtin_ctz(free);
        visited |= bit;
        if (owner[j] < 0 || Augment(owner[j], a, visited, owner, taken)) {
            owner[j] = k;
            taken[k] = bit;
            return true;
        }
    }
    return false;
}

// Runs whose clue leaves few combinations: for each combination that the cells can make, a
// perfect matching of the cells to its digits; then a cell can also take the digit of another
// cell that can, through cells taking each other's digits in turn, take the cell's own (an
// alternating cycle: the matching with the cycle turned is another perfect matching). These are
// exactly the digits some filling with that combination gives the cell.
bool Matching(const unsigned* c, int n, int sum, unsigned* s) {
    const int key = n * 46 + sum;
    bool any = false;
    for (int i = kTables.combinationStart[key]; i < kTables.combinationStart[key + 1]; ++i) {
        const unsigned combination = kTables.combinations[i];
        unsigned a[9];
        unsigned all = 0;
        bool open = true;
        for (int k = 0; k < n; ++k) {
            a[k] = c[k] & combination;
            open = open && a[k] != 0;
            all |= a[k];
        }
        if (!open || all != combination) {
            continue;
        }
        int owner[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
        unsigned taken[9];
        unsigned held = 0;
        bool matched = true;
        for (int k = 0; k < n && matched; ++k) {
            const unsigned free = a[k] & ~held;
            if (free != 0) {  // most cells find a digit still free
                taken[k] = free & (0u - free);
                owner[__builtin_ctz(free)] = k;
                held |= taken[k];
            } else {
                unsigned visited = 0;
                matched = Augment(k, a, visited, owner, taken);
                held = 0;  // the path moved digits along and took one more
                for (int m = 0; m <= k; ++m) {
                    held |= taken[m];
                }
            }
        }
        if (!matched) {
            continue;
        }
        any = true;
        // reach[k]: the cells whose digit cell k can take, then all it reaches that way.
        unsigned reach[9];
        for (int k = 0; k < n; ++k) {
            reach[k] = 0;
            for (unsigned other = a[k] & ~taken[k]; other != 0; other &= other - 1) {
                reach[k] |= 1u << owner[__builtin_ctz(other)];
            }
        }
        for (int m = 0; m < n; ++m) {
            for (int k = 0; k < n; ++k) {
                if ((reach[k] >> m) & 1u) {
                    reach[k] |= reach[m];
                }
            }
        }
        for (int k = 0; k < n; ++k) {
            unsigned digits = taken[k];
            for (int m = 0; m < n; ++m) {
                if ((reach[m] >> k) & 1u) {
                    digits |= taken[m];
                }
            }
            s[k] |= a[k] & digits;
        }
    }
    return any;
}

// A set of digit sets: bit S of the 512 for the digit set S, in eight 64-bit words: the word is
// chosen by digits 7, 8 and 9 of S, the bit within it by digits 1 to 6. As a vector type each
// step below is a few vector operations (SSE2 or NEON registers, four of them) on all words.
using Sets = std::uint64_t __attribute__((vector_size(64)));

constexpr Sets kNoSets = {0, 0, 0, 0, 0, 0, 0, 0};

bool IsEmpty(const Sets& sets) {
    return (sets[0] | sets[1] | sets[2] | sets[3] | sets[4] | sets[5] | sets[6] | sets[7]) == 0;
}

// Bit p on when the position p within a word lacks digit j + 1 (j < 6).
constexpr std::uint64_t kLacking[6] = {
    0x5555555555555555ull, 0x3333333333333333ull, 0x0F0F0F0F0F0F0F0Full,
    0x00FF00FF00FF00FFull, 0x0000FFFF0000FFFFull, 0x00000000FFFFFFFFull,
};

// { S + digit j + 1 : S in from, S lacks it }. Digits 1..6 move bits within each word, digits
// 7..9 move whole words, to the word with that digit's bit of the word index set.
void AddDigit(const Sets& from, int j, Sets& into) {
    switch (j) {
        case 6:
            into |= __builtin_shufflevector(kNoSets, from, 0, 8, 0, 10, 0, 12, 0, 14);
            break;
        case 7:
            into |= __builtin_shufflevector(kNoSets, from, 0, 0, 8, 9, 0, 0, 12, 13);
            break;
        case 8:
            into |= __builtin_shufflevector(kNoSets, from, 0, 0, 0, 0, 8, 9, 10, 11);
            break;
        default:
            into |= (from & kLacking[j]) << (1u << j);
    }
}

// { S - digit j + 1 : S in from, S holds it } within `within`, added to `into`; true when any.
bool RemoveDigit(const Sets& from, int j, const Sets& within, Sets& into) {
    Sets moved;
    switch (j) {
        case 6:
            moved = __builtin_shufflevector(from, kNoSets, 1, 8, 3, 8, 5, 8, 7, 8);
            break;
        case 7:
            moved = __builtin_shufflevector(from, kNoSets, 2, 3, 8, 8, 6, 7, 8, 8);
            break;
        case 8:
            moved = __builtin_shufflevector(from, kNoSets, 4, 5, 6, 7, 8, 8, 8, 8);
            break;
        default:
            moved = (from >> (1u << j)) & kLacking[j];
    }
    moved &= within;
    into |= moved;
    return !IsEmpty(moved);
}

bool Longer(const unsigned* candidates, int length, int sum, unsigned* support) {
    const std::uint64_t* part = kTables.partOfCombination[length][sum];
    const Sets parts = {part[0], part[1], part[2], part[3], part[4], part[5], part[6], part[7]};
    Sets reach[10];
    reach[0] = Sets{1, 0, 0, 0, 0, 0, 0, 0};  // the empty set
    for (int k = 0; k < length; ++k) {
        Sets next = kNoSets;
        for (unsigned free = candidates[k]; free != 0; free &= free - 1) {
            AddDigit(reach[k], __builtin_ctz(free), next);
        }
        reach[k + 1] = next & parts;
        if (IsEmpty(reach[k + 1])) {
            return false;
        }
    }
    Sets good = reach[length];
    for (int k = length - 1; k >= 0; --k) {
        Sets previous = kNoSets;
        unsigned kept = 0;
        for (unsigned free = candidates[k]; free != 0; free &= free - 1) {
            const int j = __builtin_ctz(free);
            if (RemoveDigit(good, j, reach[k], previous)) {
                kept |= 1u << j;
            }
        }
        support[k] = kept;
        good = previous;
    }
    return true;
}

}  // namespace

bool RunSupport(const unsigned* candidates, int length, int sum, unsigned* support) {
    if (length < 1 || length > 9 || sum < 1 || sum > 45) {
        return false;
    }
    switch (length) {
        case 1:
            support[0] = sum <= 9 ? candidates[0] & (1u << (sum - 1)) : 0;
            return support[0] != 0;
        case 2:
            support[0] = support[1] = 0;
            return Two(candidates[0], candidates[1], sum, support[0], support[1]);
        case 3:
            support[0] = support[1] = support[2] = 0;
            return Three(candidates, sum, support);
        default: {
            const bool enumerate = EnumerationIsCheaper(candidates, length);
            const int key = length * 46 + sum;
            const int combinations =
                kTables.combinationStart[key + 1] - kTables.combinationStart[key];
            if (!enumerate && combinations > kMatchingCombinations) {
                return Longer(candidates, length, sum, support);
            }
            for (int k = 0; k < length; ++k) {
                support[k] = 0;
            }
            return enumerate ? Enumerate(candidates, length, sum, support)
                             : Matching(candidates, length, sum, support);
        }
    }
}

}  // namespace tallix
