/*
 * Gives a grid plan's open cells digits, and afterwards nudges those digits one cell at a time.
 * The filler runs a depth-first search that always takes next the open cell with the fewest
 * allowed digits. A digit is allowed when it is unused in both of the cell's runs, is not one
 * apart from a neighbour in the non-consecutive variant, and still lets an author's given clue be
 * reached. The digits are tried in an order drawn from the preference's weights, and the search
 * gives up after a node limit. The steering functions draw random single-cell changes and keep
 * those that move the log count of run combinations the chosen way, writing into the plan in
 * place.
 */
#include "generator/DigitFill.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace tallix {
namespace {

// The digit of a plan cell as a set: empty for a cell without one.
std::uint16_t DigitOf(const GridPlan& plan, int x, int y) {
    const int d = plan.cells[plan.Index(x, y)];
    return d >= 1 && d <= 9 ? DigitBit(d) : 0;
}

// Digits used in the run through (x, y) by cells other than (x, y).
std::uint16_t UsedInRun(const GridPlan& plan, int x, int y, Direction direction) {
    const auto [dx, dy] = StepAlong(direction);
    std::uint16_t used = 0;
    // Walks back, then forward, from the cell until a black cell ends the run each way, so the
    // cell's own digit is never counted.
    for (int cx = x - dx, cy = y - dy; !plan.Black(cx, cy); cx -= dx, cy -= dy) {
        used = static_cast<std::uint16_t>(used | DigitOf(plan, cx, cy));
    }
    for (int cx = x + dx, cy = y + dy; !plan.Black(cx, cy); cx += dx, cy += dy) {
        used = static_cast<std::uint16_t>(used | DigitOf(plan, cx, cy));
    }
    return used;
}

// The digits one apart from a white neighbour's digit: a neighbour holding 1 bans only 2, a 9 bans
// only 8, and a 5 bans both 4 and 6.
std::uint16_t NeighbourBan(const GridPlan& plan, int x, int y) {
    std::uint16_t banned = 0;
    const int nx[4] = {x - 1, x + 1, x, x};
    const int ny[4] = {y, y, y - 1, y + 1};
    for (int i = 0; i < 4; ++i) {
        if (plan.Black(nx[i], ny[i])) {
            continue;
        }
        const int d = plan.cells[plan.Index(nx[i], ny[i])];
        if (d > 1) {
            banned = static_cast<std::uint16_t>(banned | DigitBit(d - 1));
        }
        if (d > 0 && d < 9) {
            banned = static_cast<std::uint16_t>(banned | DigitBit(d + 1));
        }
    }
    return banned;
}

// A digit's share in Draw. kExtremes favours 1 and 9 six to one over 4 to 6, kMiddle favours 4 to
// 6 four to one over 1 and 9, and any other preference weighs every digit alike.
int Weight(DigitPreference preference, int d) {
    static const int kExtremes[10] = {0, 6, 4, 2, 1, 1, 1, 2, 4, 6};
    static const int kMiddle[10] = {0, 1, 2, 3, 4, 4, 4, 3, 2, 1};
    switch (preference) {
        case DigitPreference::kExtremes:
            return kExtremes[d];
        case DigitPreference::kMiddle:
            return kMiddle[d];
        default:
            return 1;
    }
}

// Fills the plan in place from the open cells found once at construction, so the plan must outlive
// it. nodes_ counts Search calls over the whole run, which lets GaveUp tell a cut-off search from
// a plan that has no filling.
class Filler {
  public:
    Filler(GridPlan& plan, bool nonConsecutive, DigitPreference preference, GeneratorRandom& random)
        : plan_(plan), nonConsecutive_(nonConsecutive), preference_(preference), random_(random) {
        for (int y = 1; y < plan.height; ++y) {
            for (int x = 1; x < plan.width; ++x) {
                if (plan.cells[plan.Index(x, y)] == GridPlan::kOpenCell) {
                    open_.push_back(plan.Index(x, y));
                }
            }
        }
    }

    bool Run() { return Search(static_cast<int>(open_.size())); }
    bool GaveUp() const { return nodes_ > kNodeLimit; }

  private:
    std::uint16_t Allowed(int at) const {
        const int x = at % plan_.width;
        const int y = at / plan_.width;
        std::uint16_t used = static_cast<std::uint16_t>(UsedInRun(plan_, x, y, Direction::Across) |
                                                        UsedInRun(plan_, x, y, Direction::Down));
        if (nonConsecutive_) {
            used = static_cast<std::uint16_t>(used | NeighbourBan(plan_, x, y));
        }
        std::uint16_t allowed = static_cast<std::uint16_t>(kAllDigits & ~used);
        for (const Direction direction : kRunDirections) {
            // Once nothing is left, the clue checks, which walk whole runs, are skipped.
            if (allowed != 0) {
                allowed = static_cast<std::uint16_t>(allowed & WithinGivenSum(x, y, direction));
            }
        }
        return allowed;
    }

    // The digits that still let a run with an author's clue reach it.
    std::uint16_t WithinGivenSum(int x, int y, Direction direction) const {
        const int clue = plan_.GivenClue(x, y, direction);
        // A run without an author's clue puts no bound on the cell.
        if (clue == 0) {
            return kAllDigits;
        }
        const auto [dx, dy] = StepAlong(direction);
        int cx = x;
        int cy = y;
        // Backs up to the run's first cell so that the loop below sums the whole run.
        while (!plan_.Black(cx - dx, cy - dy)) {
            cx -= dx;
            cy -= dy;
        }
        int sum = 0;
        int openOthers = -1;  // the cell itself is open
        std::uint16_t used = 0;
        for (; !plan_.Black(cx, cy); cx += dx, cy += dy) {
            const int d = plan_.cells[plan_.Index(cx, cy)];
            if (d > 0) {
                sum += d;
                used = static_cast<std::uint16_t>(used | DigitBit(d));
            } else {
                ++openOthers;
            }
        }
        // A digit d stays when the other open cells can still make up what the clue leaves, using
        // digits not yet in the run and other than d. Example: clue 10 over three cells, one
        // holding 2 and one other open. For d = 3, 5 is left for one cell, so 3 stays. For d = 4,
        // 4 is left, which is d itself, and for d = 6, 2 is left, which is already used, so both
        // go.
        std::uint16_t allowed = 0;
        for (int d = 1; d <= 9; ++d) {
            const int left = clue - sum - d;
            const std::uint16_t others = static_cast<std::uint16_t>(
                digitsets::CombinationDigits(openOthers, left) & ~used & ~DigitBit(d));
            // With no other open cell the run must land on the clue exactly; otherwise at least as
            // many digits must be left as there are cells to fill.
            if (openOthers == 0 ? left == 0 : DigitCount(others) >= openOthers) {
                allowed = static_cast<std::uint16_t>(allowed | DigitBit(d));
            }
        }
        return allowed;
    }

    // The open cells live in open_[0, remaining); the one with the fewest digits goes next.
    bool Search(int remaining) {
        if (remaining == 0) {
            return true;
        }
        // Past the limit every level returns false, and GaveUp tells this apart from a true dead
        // end.
        if (++nodes_ > kNodeLimit) {
            return false;
        }
        int best = -1;
        int bestCount = 10;
        std::uint16_t bestAllowed = 0;
        for (int i = 0; i < remaining; ++i) {
            const std::uint16_t allowed = Allowed(open_[i]);
            const int count = DigitCount(allowed);
            if (count < bestCount) {
                best = i;
                bestCount = count;
                bestAllowed = allowed;
                // A count of one or none cannot be beaten, so the scan stops there.
                if (count <= 1) {
                    break;
                }
            }
        }
        // Some open cell has no allowed digit, so this branch has no filling.
        if (bestCount == 0) {
            return false;
        }
        const int at = open_[best];
        // Moving the chosen cell to the end keeps the still-open cells in open_[0, remaining - 1)
        // for the next level; the swap is undone on the way back.
        std::swap(open_[best], open_[remaining - 1]);
        for (std::uint16_t left = bestAllowed; left != 0;) {
            const int d = Draw(left);
            left = static_cast<std::uint16_t>(left & ~DigitBit(d));
            plan_.cells[at] = static_cast<std::int8_t>(d);
            if (Search(remaining - 1)) {
                return true;
            }
            if (nodes_ > kNodeLimit) {
                break;
            }
        }
        // Clearing the cell lets the caller's other tries see it as open again; on success the
        // digits stay in the plan.
        plan_.cells[at] = GridPlan::kOpenCell;
        std::swap(open_[best], open_[remaining - 1]);
        return false;
    }

    // One of the digits, drawn by the preference's weights.
    int Draw(std::uint16_t digits) {
        // Example with kExtremes and digits {1, 5}: total is 6 + 1 = 7, so a pick of 0 to 5 falls
        // on 1 and a pick of 6 falls on 5.
        int total = 0;
        for (int d = 1; d <= 9; ++d) {
            total += (digits & DigitBit(d)) ? Weight(preference_, d) : 0;
        }
        int pick = random_.Below(total);
        for (int d = 1; d <= 9; ++d) {
            if (digits & DigitBit(d)) {
                pick -= Weight(preference_, d);
                if (pick < 0) {
                    return d;
                }
            }
        }
        return 0;  // not reached: total > 0
    }

    // The number of Search calls one fill may make before the filler gives up.
    static constexpr long kNodeLimit = 200000;
    GridPlan& plan_;
    bool nonConsecutive_;
    DigitPreference preference_;
    GeneratorRandom& random_;
    std::vector<int> open_;
    long nodes_ = 0;
};

// Sum and length of the run through the white cell (x, y), and its first cell.
void RunThrough(const GridPlan& plan, int x, int y, Direction direction, int& sum, int& length) {
    const auto [dx, dy] = StepAlong(direction);
    // Rewinds to the run's first cell before summing, so the result does not depend on where in
    // the run (x, y) lies.
    while (!plan.Black(x - dx, y - dy)) {
        x -= dx;
        y -= dy;
    }
    sum = 0;
    length = 0;
    for (; !plan.Black(x, y); x += dx, y += dy) {
        sum += plan.cells[plan.Index(x, y)];
        ++length;
    }
}

double LogCombinations(int sum, int length) {
    return std::log(static_cast<double>(digitsets::CombinationCount(length, sum)));
}

}  // namespace

// How the log combination counts of the cell's two runs change if it held digit: each run's sum
// moves by the difference while its length stays. Example: a two-cell run summing 4 has one
// combination (1, 3). Raising it to 5 gives two, (1, 4) and (2, 3), which adds log 2, about 0.69.
double CombinationChange(const GridPlan& plan, int x, int y, int digit) {
    const int change = digit - plan.cells[plan.Index(x, y)];
    double total = 0;
    for (const Direction direction : kRunDirections) {
        int sum = 0;
        int length = 0;
        RunThrough(plan, x, y, direction, sum, length);
        total += LogCombinations(sum + change, length) - LogCombinations(sum, length);
    }
    return total;
}

void SteerSums(GridPlan& plan, bool nonConsecutive, int stepsPerCell, GeneratorRandom& random) {
    const std::vector<int> white = WhiteCellPlaces(plan);
    if (white.empty()) {
        return;
    }
    // There are |stepsPerCell| draws per white cell, so 40 cells at 3 give 120 draws. A draw that
    // finds no alternative digit still uses up a step.
    const int steps = std::abs(stepsPerCell) * static_cast<int>(white.size());
    for (int step = 0; step < steps; ++step) {
        DigitChange drawn;
        if (!DrawDigitChange(plan, white, nonConsecutive, random, drawn)) {
            continue;
        }
        const double change = drawn.combinationChange;
        // A positive stepsPerCell keeps changes that do not raise the combination count, and a
        // negative one keeps those that do not lower it. Each change is applied at once, so later
        // draws see it.
        if (stepsPerCell > 0 ? change <= 0 : change >= 0) {
            plan.cells[drawn.at] = static_cast<std::int8_t>(drawn.digit);
        }
    }
}

int PickDigit(std::uint16_t digits, GeneratorRandom& random) {
    // Counts down over the digits that are on. Example: digits {2, 7, 9} with pick 1: 2 takes pick
    // to 0, and 7 is returned.
    int pick = random.Below(DigitCount(digits));
    for (int d = 1; d <= 9; ++d) {
        if ((digits & DigitBit(d)) && pick-- == 0) {
            return d;
        }
    }
    return 1;  // not reached: some digit is on
}

// The places holding a digit (a value above 0), as plan indices.
std::vector<int> WhiteCellPlaces(const GridPlan& plan) {
    std::vector<int> places;
    for (std::size_t at = 0; at < plan.cells.size(); ++at) {
        if (plan.cells[at] > 0) {
            places.push_back(static_cast<int>(at));
        }
    }
    return places;
}

// Picks one of places at random, so places must not be empty. Returns false when that cell has no
// alternative digit. The plan itself is never changed here; the caller decides.
bool DrawDigitChange(const GridPlan& plan, const std::vector<int>& places, bool nonConsecutive,
                     GeneratorRandom& random, DigitChange& change) {
    change.at = places[random.Below(static_cast<int>(places.size()))];
    const int x = change.at % plan.width;
    const int y = change.at / plan.width;
    const std::uint16_t others = AlternativeDigits(plan, x, y, nonConsecutive);
    if (others == 0) {
        return false;
    }
    change.digit = PickDigit(others, random);
    change.combinationChange = CombinationChange(plan, x, y, change.digit);
    return true;
}

bool FillDigits(GridPlan& plan, bool nonConsecutive, DigitPreference preference,
                GeneratorRandom& random) {
    return Filler(plan, nonConsecutive, preference, random).Run();
}

// Separates a search cut off by the node limit from one that found no filling at all.
FillAnswer TryFillDigits(GridPlan& plan, bool nonConsecutive, DigitPreference preference,
                         GeneratorRandom& random) {
    Filler filler(plan, nonConsecutive, preference, random);
    if (filler.Run()) {
        return FillAnswer::Filled;
    }
    return filler.GaveUp() ? FillAnswer::GaveUp : FillAnswer::NoFilling;
}

// The digits the cell could change to: none used elsewhere in its runs, none banned by a neighbour
// in the non-consecutive variant, and not its own.
std::uint16_t AlternativeDigits(const GridPlan& plan, int x, int y, bool nonConsecutive) {
    std::uint16_t used = static_cast<std::uint16_t>(UsedInRun(plan, x, y, Direction::Across) |
                                                    UsedInRun(plan, x, y, Direction::Down));
    if (nonConsecutive) {
        used = static_cast<std::uint16_t>(used | NeighbourBan(plan, x, y));
    }
    if (plan.Frozen(plan.Index(x, y))) {
        return 0;  // its run's sum is the author's
    }
    return static_cast<std::uint16_t>(kAllDigits & ~used & ~DigitOf(plan, x, y));
}

}  // namespace tallix
