/*
 * Places digits and applies the run rules on flat arrays indexed by x * kAcrossStride + y. Each
 * cell keeps a candidate mask beside its flags, and each run has a slot with one pending bit per
 * rule, so a sweep only revisits runs touched since it last looked. Every cell change passes
 * through Write, which lists the cell for a cheap restore after an assumption and stamps or
 * records its lines. Trial elimination assumes each candidate of each open cell, propagates,
 * restores, and excludes the first candidate that contradicts. Assumptions that contradicted
 * nothing are remembered with the lines they read, and are replayed while none of those lines has
 * changed since.
 */
#include "solver/analyser/FastAnalysis.h"

#include <cstring>

#include "model/board/RunWalk.h"
#include "solver/analyser/AnalysisLoop.h"
#include "solver/analyser/CombinationLookup.h"
#include "solver/analyser/CombinationSweep.h"
#include "solver/analyser/DigitPlacement.h"
#include "solver/analyser/PairBoundRules.h"
#include "solver/runs/RunTables.h"

namespace tallix {
namespace {

inline bool TestBit(const std::uint64_t* bits, int i) {
    // Bit i lives in word i / 64 at position i mod 64. For example, i = 130 is bit 2 of word 2.
    return (bits[i >> 6] >> (i & 63)) & 1u;
}
inline void SetBit(std::uint64_t* bits, int i) {
    bits[i >> 6] |= std::uint64_t{1} << (i & 63);
}
inline void ClearBit(std::uint64_t* bits, int i) {
    bits[i >> 6] &= ~(std::uint64_t{1} << (i & 63));
}

// Index of the lowest set bit of a non-zero word (de Bruijn multiplication).
inline int LowestBit(std::uint64_t word) {
    static constexpr int kIndex[64] = {
        0,  1,  48, 2,  57, 49, 28, 3,  61, 58, 50, 42, 38, 29, 17, 4,  62, 55, 59, 36, 53, 51,
        43, 22, 45, 39, 33, 30, 24, 18, 12, 5,  63, 47, 56, 27, 60, 41, 37, 16, 54, 35, 52, 21,
        44, 32, 23, 11, 46, 26, 40, 15, 34, 20, 31, 10, 25, 14, 19, 9,  13, 8,  7,  6};
    // word & (~word + 1) keeps only the lowest set bit. The product's top six bits then index the
    // table, which maps them back to the bit index.
    return kIndex[((word & (~word + 1)) * 0x03F79D71B4CB0A89ull) >> 58];
}

// First set bit at index from or above, or -1.
inline int NextBit(const std::uint64_t* bits, int words, int from) {
    int word = from >> 6;
    // A start past the last word gives -1 at once, so callers may pass one past the final bit.
    if (word >= words) {
        return -1;
    }
    // Bits below from are masked off in the first word only. For example, from 70 starts in word 1
    // with its six lowest bits cleared; later words are taken whole.
    std::uint64_t current = bits[word] & (~std::uint64_t{0} << (from & 63));
    for (;;) {
        if (current != 0) {
            return (word << 6) + LowestBit(current);
        }
        if (++word >= words) {
            return -1;
        }
        current = bits[word];
    }
}

}  // namespace

FastAnalysis::FastAnalysis(Puzzle& puzzle, Analysis& analysis)
    : state_(puzzle),
      analysis_(analysis),
      cells_(&puzzle.grid[0][0]),
      columns_(BoardColumns(puzzle)),
      rows_(BoardRows(puzzle)) {
    std::memset(pending_, 0, sizeof pending_);
    std::memset(lastChange_, 0, sizeof lastChange_);
    std::memset(readLines_, 0, sizeof readLines_);
    // Only the candidates of open cells are ever assumed, and those lie on the board.
    memo_ = MemoTable();
    // The table outlives this object on its thread. Setting the clock to 0 for every board
    // candidate keeps memos from an earlier analysis from being replayed here.
    for (int x = 0; x < columns_; ++x) {
        for (int y = 0; y < rows_; ++y) {
            for (int d = 0; d < 9; ++d) {
                memo_[(x * kAcrossStride + y) * 9 + d].clock = 0;
            }
        }
    }
    std::memset(empty_, 0, sizeof empty_);
    std::memset(single_, 0, sizeof single_);
    std::memset(written_, 0, sizeof written_);
    for (int pos = 0; pos < kCells; ++pos) {
        // Masks start from the flags as preparation and the combination filter left them.
        // RemoveCandidates and PlaceDigit then change mask and flags together.
        mask_[pos] = CandidateDigits(cells_[pos]);
        // -1 means the cell is in no visited run in that direction, and Touch skips it.
        acrossRun_[pos] = -1;
        downRun_[pos] = -1;
    }
    // Lines over the whole grid, so that every cell a propagation can write has one. They are
    // numbered in board order, so that lines sharing a bucket lie far apart: an assumption
    // reads and a trial step changes lines close together.
    int lines = 0;
    for (int x = 0; x < kGridColumns; ++x) {
        for (int y = 0; y < kGridRows; ++y) {
            const int pos = x * kAcrossStride + y;
            if (cells_[pos].isBlack()) {
                // kNoLine on both lines also makes Write and NoteRead skip black cells.
                acrossLine_[pos] = downLine_[pos] = kNoLine;
                continue;
            }
            // A white cell continues the line of its neighbour to the left or above unless that
            // neighbour is black or off the grid. Numbering wraps at kSignatureBits, so a change
            // on one line can also outdate memos that read another line in the same bucket.
            const bool startsAcross = x == 0 || cells_[pos - kAcrossStride].isBlack();
            acrossLine_[pos] = startsAcross ? static_cast<std::uint16_t>(lines++ % kSignatureBits)
                                            : acrossLine_[pos - kAcrossStride];
            const bool startsDown = y == 0 || cells_[pos - 1].isBlack();
            downLine_[pos] = startsDown ? static_cast<std::uint16_t>(lines++ % kSignatureBits)
                                        : downLine_[pos - 1];
        }
    }
    // Runs in the order every sweep visits them: columns from the left, rows from the top,
    // across before down. Only records that start with two or more cells can ever be visited.
    for (int x = 0; x < columns_; ++x) {
        for (int y = 0; y < rows_; ++y) {
            const Cell& clue = puzzle.grid[x][y];
            if (!clue.isBlack()) {
                continue;
            }
            for (const Direction direction : kRunDirections) {
                if (clue.remainingCells(direction) < 2) {
                    continue;
                }
                const int run = runCount_++;
                const int step = direction == Direction::Across ? kAcrossStride : 1;
                // A step of kAcrossStride moves one column across and a step of 1 one row down.
                // The first cell lies one step past the clue.
                runClue_[run] = static_cast<std::int16_t>(x * kAcrossStride + y);
                runDirection_[run] = direction;
                runFirst_[run] = static_cast<std::int16_t>(x * kAcrossStride + y + step);
                runStep_[run] = static_cast<std::int16_t>(step);
                int length = 0;
                // Each cell records this run's index, so that Touch can later mark the run again
                // when the cell changes.
                WalkRun(puzzle, x, y, direction, [&](Cell&, int cx, int cy) {
                    const int pos = cx * kAcrossStride + cy;
                    (direction == Direction::Across ? acrossRun_ : downRun_)[pos] =
                        static_cast<std::int16_t>(run);
                    ++length;
                });
                runLength_[run] = static_cast<std::int8_t>(length);
                // Every rule starts with every run pending, so the first cycle looks at all of
                // them.
                for (int rule = 0; rule < kRuleCount; ++rule) {
                    SetBit(pending_[rule], run);
                }
            }
        }
    }
    // Open cells are sought from column and row 1, as in the plain single-candidate sweep. A cell
    // already down to one or no candidate also enters single_.
    for (int x = 1; x < columns_; ++x) {
        for (int y = 1; y < rows_; ++y) {
            const int pos = x * kAcrossStride + y;
            if (cells_[pos].isEmptyWhite()) {
                SetBit(empty_, pos);
                UpdateSingleSet(pos);
            }
        }
    }
}

FastAnalysis::Memo* FastAnalysis::MemoTable() {
    // Static storage keeps the large table off the stack, and thread_local gives analyses on
    // different threads separate memos.
    static thread_local Memo table[kCandidates];
    return table;
}

// Every change to a cell goes through here: it is noted for the restore, and either as a line
// read by the running assumption or as a change that outdates remembered assumptions.
Cell& FastAnalysis::Write(int pos) {
    // Only the first write since the snapshot lists the cell, so RestoreSnapshot copies each
    // changed cell back once.
    if (!TestBit(written_, pos)) {
        SetBit(written_, pos);
        writtenList_[writtenCount_++] = static_cast<std::int16_t>(pos);
    }
    // Black cells such as clues are listed for restore but have no lines to stamp.
    if (acrossLine_[pos] != kNoLine) {
        // During an assumption, a written line counts as read, so any later outside change to it
        // outdates the memo. Outside an assumption, the line is stamped with the current clock for
        // MemoStillHolds.
        if (propagating_) {
            SetBit(readLines_, acrossLine_[pos]);
            SetBit(readLines_, downLine_[pos]);
        } else {
            lastChange_[acrossLine_[pos]] = clock_;
            lastChange_[downLine_[pos]] = clock_;
        }
    }
    return cells_[pos];
}

void FastAnalysis::NoteRead(int pos) {
    // Noting only the across line is enough: any Write to this cell stamps both its lines, so the
    // across line already catches every change to it.
    if (propagating_ && acrossLine_[pos] != kNoLine) {
        SetBit(readLines_, acrossLine_[pos]);
    }
}

void FastAnalysis::Touch(int pos) {
    // Both runs through the cell become pending for every rule, since a changed cell can let any
    // rule act again.
    for (int run : {acrossRun_[pos], downRun_[pos]}) {
        if (run >= 0) {
            for (int rule = 0; rule < kRuleCount; ++rule) {
                SetBit(pending_[rule], run);
            }
        }
    }
}

void FastAnalysis::UpdateSingleSet(int pos) {
    // single_ holds open cells with one or no candidate, so SingleCandidateSweep can skip the
    // rest. A cell with none stays in it so that it gets reported.
    if (TestBit(empty_, pos) && DigitCount(mask_[pos]) <= 1) {
        SetBit(single_, pos);
    } else {
        ClearBit(single_, pos);
    }
}

// Turns the flags of the given digits that are still 0 to 1; true when any changed.
bool FastAnalysis::RemoveCandidates(int pos, std::uint16_t digits) {
    // Only digits still in the mask count, so removing them again returns false. For example, mask
    // {2,5,7} with digits {5,8} removes only 5.
    const std::uint16_t removed = mask_[pos] & digits;
    if (removed == 0) {
        return false;
    }
    CountRuledOut(removed);
    Cell& cell = Write(pos);
    for (int d = 1; d <= 9; ++d) {
        if (removed & DigitBit(d)) {
            cell.setExcluded(d, 1);
        }
    }
    mask_[pos] = static_cast<std::uint16_t>(mask_[pos] & ~removed);
    Touch(pos);
    UpdateSingleSet(pos);
    return true;
}

// Sets the flag to 1 whatever it held.
void FastAnalysis::ForceExcluded(int pos, int digit) {
    // An excluded flag needs no write, so it creates no restore entry and no line stamp.
    if (cells_[pos].excluded(digit) == 1) {
        return;
    }
    if (!RemoveCandidates(pos, DigitBit(digit))) {
        // When the digit has already left the mask but its flag is still 0, only the flag is
        // written. Nothing is counted and no run is marked.
        Write(pos).setExcluded(digit, 1);
    }
}

void FastAnalysis::ApplyComboMask(int cluePos, Direction direction) {
    // These are the digits excluded by the puzzle's combination mask as the last lookup wrote it.
    // A lookup with no combination excludes nothing, so the method returns here.
    const std::uint16_t ruledOut = ComboMaskDigits(state_);
    if (ruledOut == 0) {
        return;
    }
    // This converts the flat index back to column and row.
    const int x = cluePos / kAcrossStride;
    const int y = cluePos % kAcrossStride;
    WalkRun(state_, x, y, direction, [&](Cell& cell, int cx, int cy) {
        const int pos = cx * kAcrossStride + cy;
        for (int d = 1; d <= 9; ++d) {
            if ((ruledOut & DigitBit(d)) && cell.excluded(d) != 1) {
                ForceExcluded(pos, d);
            }
        }
    });
}

bool FastAnalysis::WalkToClue(int pos, Direction direction, int digit) {
    int clueColumn = 0;
    int clueRow = 0;
    // The cells between the placed cell and the clue lose the digit through ForceExcluded, so
    // every change is listed for restore.
    const bool clueFound = WalkToRunClue(
        state_, pos / kAcrossStride, pos % kAcrossStride, direction, clueColumn, clueRow,
        [&](Cell&, int x, int y) { ForceExcluded(x * kAcrossStride + y, digit); });
    if (!clueFound) {
        return false;
    }
    // The clue is written through Write so that its lowered record is restored with the cells.
    const int at = clueColumn * kAcrossStride + clueRow;
    // lookupMade_ tells EliminateByTrial that the combination mask now holds a lookup made during
    // this assumption, so a memo can rewrite it later.
    return LowerRunRecord(state_, analysis_, Write(at), direction, digit, [&] {
        lookupMade_ = true;
        ApplyComboMask(at, direction);
    });
}

void FastAnalysis::WalkAwayFromClue(int pos, Direction direction, int digit) {
    WalkRun(state_, pos / kAcrossStride, pos % kAcrossStride, direction,
            [&](Cell& cell, int cx, int cy) {
                if (cell.excluded(digit) != 1) {
                    ForceExcluded(cx * kAcrossStride + cy, digit);
                }
            });
}

bool FastAnalysis::KeepApartFrom(int pos, int other) {
    return tallix::KeepApartFrom(
        state_, pos / kAcrossStride, pos % kAcrossStride, other,
        [this](int x, int y) { NoteRead(x * kAcrossStride + y); },
        [this, other](int x, int y) { ForceExcluded(x * kAcrossStride + y, other); });
}

void FastAnalysis::PlaceDigit(int pos, int digit) {
    analysis_.comboImpossible = 0;
    // Every candidate the cell still had counts as ruled out for the current pass.
    CountRuledOut(mask_[pos]);
    Cell& cell = Write(pos);
    cell.setDigit(digit);
    for (int d = 1; d <= 9; ++d) {
        cell.setExcluded(d, 1);
    }
    // With mask 0 and the cell removed from both sets, no later sweep visits it. Touch marks its
    // two runs before the walks lower their records.
    mask_[pos] = 0;
    ClearBit(empty_, pos);
    ClearBit(single_, pos);
    Touch(pos);
    // The two runs are handled across then down. The results are kept apart because the down
    // lookup overwrites comboImpossible from the across one.
    const bool acrossImpossible = WalkToClue(pos, Direction::Across, digit);
    WalkAwayFromClue(pos, Direction::Across, digit);
    const bool downImpossible = WalkToClue(pos, Direction::Down, digit);
    WalkAwayFromClue(pos, Direction::Down, digit);
    analysis_.comboImpossible = (acrossImpossible || downImpossible) ? 1 : 0;
    // A neighbour that already holds a digit one apart returns before emptyCount and sweepChanged
    // change.
    if (analysis_.nonConsecutive) {
        if (digit < 9 && !KeepApartFrom(pos, digit + 1)) {
            return;
        }
        if (digit > 1 && !KeepApartFrom(pos, digit - 1)) {
            return;
        }
    }
    --analysis_.emptyCount;
    analysis_.sweepChanged = 1;
}

void FastAnalysis::HiddenSingle(int run) {
    const int first = runFirst_[run];
    const int step = runStep_[run];
    const int length = runLength_[run];
    for (int j = 1; j <= 9; ++j) {
        const std::uint16_t bit = DigitBit(j);
        int count = 0;
        int last = -1;
        // Masks are read rather than flags, and filled cells have mask 0, so they never count.
        for (int i = 0, pos = first; i < length; ++i, pos += step) {
            if (mask_[pos] & bit) {
                ++count;
                last = pos;
            }
        }
        // For example, if only one cell of the run allows 6 and it holds {2,6,8}, it keeps {6};
        // the single-candidate sweep then places it.
        if (count == 1 && RemoveCandidates(last, static_cast<std::uint16_t>(kAllDigits & ~bit))) {
            analysis_.sweepChanged = 1;
        }
    }
}

void FastAnalysis::Combination(int run) {
    const Cell& clue = cells_[runClue_[run]];
    const Direction direction = runDirection_[run];
    const int sum = clue.remainingSum(direction);
    const int cells = clue.remainingCells(direction);
    const int first = runFirst_[run];
    const int step = runStep_[run];
    const int length = runLength_[run];
    std::uint16_t present = 0;
    for (int i = 0, pos = first; i < length; ++i, pos += step) {
        // The union of all masks is every digit some cell of the run still allows; filled cells
        // add nothing.
        present = static_cast<std::uint16_t>(present | mask_[pos]);
    }
    std::uint16_t excluded = 0;
    // The exclusions of every missing digit are merged before any cell changes, so this visit's
    // removals do not feed back into its own test.
    const std::uint16_t missing = static_cast<std::uint16_t>(kAllDigits & ~present);
    for (int x = 1; x <= 9; ++x) {
        if (missing & DigitBit(x)) {
            excluded =
                static_cast<std::uint16_t>(excluded | CombinationRuleExclusions(cells, sum, x));
        }
    }
    if (excluded == 0) {
        return;
    }
    for (int i = 0, pos = first; i < length; ++i, pos += step) {
        if (RemoveCandidates(pos, excluded)) {
            analysis_.sweepChanged = 1;
        }
    }
}

void FastAnalysis::NakedPair(int run) {
    const int first = runFirst_[run];
    const int step = runStep_[run];
    const int length = runLength_[run];
    int entries[kPairTableSize];
    int count = 0;
    // At most kPairTableSize two-candidate cells are collected; any beyond that are not looked at
    // in this visit.
    for (int i = 0, pos = first; i < length && count < kPairTableSize; ++i, pos += step) {
        if (cells_[pos].isEmptyWhite() && DigitCount(mask_[pos]) == 2) {
            entries[count++] = pos;
        }
    }
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            const std::uint16_t pair = mask_[entries[i]];
            if (mask_[entries[j]] != pair) {
                continue;
            }
            // For example, with two cells holding {3,5} in a run of four, 3 and 5 leave the other
            // two cells.
            for (int k = 0, pos = first; k < length; ++k, pos += step) {
                if (pos != entries[i] && pos != entries[j] && RemoveCandidates(pos, pair)) {
                    analysis_.sweepChanged = 1;
                }
            }
            // Only the first equal pair is acted on. Another pair is reached only after something
            // marks the run pending again.
            return;
        }
    }
}

void FastAnalysis::SumBound(int run) {
    const Direction direction = runDirection_[run];
    const int sum = cells_[runClue_[run]].remainingSum(direction);
    const int first = runFirst_[run];
    const int step = runStep_[run];
    const int length = runLength_[run];
    int position[kBoundTableSize];
    int highest[kBoundTableSize];
    int lowest[kBoundTableSize];
    int collected = 0;
    int lowTotal = 0;
    int highTotal = 0;
    for (int i = 0, pos = first; i < length && collected < kBoundTableSize; ++i, pos += step) {
        // Filled cells are skipped because their digits are already taken off remainingSum.
        if (!cells_[pos].isEmptyWhite()) {
            continue;
        }
        const std::uint16_t mask = mask_[pos];
        position[collected] = pos;
        // A cell with no candidate gets fixed bounds instead of being read from an empty mask.
        highest[collected] = mask ? HighestDigit(mask) : kNoCandidateHighest;
        lowest[collected] = mask ? LowestDigit(mask) : kNoCandidateLowest;
        lowTotal += lowest[collected];
        highTotal += highest[collected];
        ++collected;
    }
    for (int i = 0; i < collected; ++i) {
        // low and high are what the other collected cells add at least and at most. BoundDigits
        // gives the digits this cell can still take, and all others are removed.
        const int low = lowTotal - lowest[i];
        const int high = highTotal - highest[i];
        if (!BoundRuleBites(sum, low, high, lowest[i], highest[i])) {
            continue;
        }
        const auto excluded = static_cast<std::uint16_t>(kAllDigits & ~BoundDigits(sum, low, high));
        if (RemoveCandidates(position[i], excluded)) {
            analysis_.sweepChanged = 1;
        }
    }
}

void FastAnalysis::ApplyRule(Rule rule, int run) {
    const Cell& clue = cells_[runClue_[run]];
    const Direction direction = runDirection_[run];
    const int cells = clue.remainingCells(direction);
    switch (rule) {
        case kHiddenSingle:
            // Each rule has its own window of remaining cells. A run outside the window is dropped
            // from that rule's pending set until a change marks it again.
            if (WithinSumLimits(cells, clue.remainingSum(direction))) {
                HiddenSingle(run);
            }
            break;
        case kCombination:
            if (CombinationRuleVisits(cells)) {
                Combination(run);
            }
            break;
        case kNakedPair:
            if (PairRuleVisits(cells)) {
                NakedPair(run);
            }
            break;
        case kSumBound:
            if (BoundRuleVisits(cells)) {
                SumBound(run);
            }
            break;
        case kRuleCount:
            break;
    }
}

void FastAnalysis::RuleSweep(Rule rule) {
    std::uint64_t* pending = pending_[rule];
    // Runs marked ahead of the current one during this sweep are still visited in it; those marked
    // at or behind it wait for the next cycle.
    for (int run = NextBit(pending, kRunWords, 0); run >= 0;
         run = NextBit(pending, kRunWords, run + 1)) {
        ClearBit(pending, run);  // set again by any change the rule makes to the run
        ApplyRule(rule, run);
    }
}

void FastAnalysis::SingleCandidateSweep() {
    for (int pos = 0;; ++pos) {
        // Only cells with at most one candidate do anything, unless comboImpossible is
        // already raised: then the first open cell reports it, which depends on the whole board.
        if (analysis_.comboImpossible == 1) {
            readEverything_ = true;
        }
        // Ascending positions visit columns from the left and each column from the top. After a
        // cell, the search resumes one past it.
        pos = NextBit(analysis_.comboImpossible == 1 ? empty_ : single_, kCellWords, pos);
        if (pos < 0) {
            return;
        }
        const std::uint16_t mask = mask_[pos];
        if (DigitCount(mask) == 1) {
            // PlaceDigit clears the cell from single_, so the scan does not meet it again.
            PlaceDigit(pos, LowestDigit(mask));
        }
        // A mask of 0 means no candidate is left. A comboImpossible raised by this placement, or
        // before it, makes this cell the error place.
        if (mask == 0 || analysis_.comboImpossible == 1) {
            state_.status = Status::Contradiction;
            analysis_.setErrorPlace(CellPlace(pos / kAcrossStride, pos % kAcrossStride));
            return;
        }
    }
}

// What an assumption rules out is put back, so it counts for no pass.
void FastAnalysis::CountRuledOut(std::uint16_t digits) {
    if (!propagating_) {
        // The count goes to the pass that SweepCycle or EliminateByTrial last stored in pass_.
        ruledOut_[static_cast<int>(pass_)] += DigitCount(digits);
    }
}

void FastAnalysis::SweepCycle() {
    // sweepChanged starts at 0 so that afterwards it tells whether any rule or placement changed
    // the board. Each pass_ is set before its rule, so the rule's removals are credited to it.
    analysis_.sweepChanged = 0;
    pass_ = AnalysisPass::HiddenSingle;
    RuleSweep(kHiddenSingle);
    pass_ = AnalysisPass::Combination;
    RuleSweep(kCombination);
    pass_ = AnalysisPass::Pair;
    RuleSweep(kNakedPair);
    pass_ = AnalysisPass::Bound;
    RuleSweep(kSumBound);
    pass_ = AnalysisPass::SingleCandidate;
    SingleCandidateSweep();
}

void FastAnalysis::Propagate(int pos, int digit) {
    // The digit is placed like any deduction. All it and the following sweeps change goes through
    // Write, so RestoreSnapshot can undo it.
    PlaceDigit(pos, digit);
    SettleAssumption(state_, analysis_, [this] { SweepCycle(); });
}

void FastAnalysis::TakeSnapshot() {
    SaveTrialSnapshot(state_, analysis_, snapshot_);
    std::memcpy(savedMask_, mask_, sizeof mask_);
    std::memcpy(savedEmpty_, empty_, sizeof empty_);
    std::memcpy(savedSingle_, single_, sizeof single_);
    std::memcpy(savedPending_, pending_, sizeof pending_);
    // Emptying the written list makes this the point that RestoreSnapshot returns to.
    std::memset(written_, 0, sizeof written_);
    writtenCount_ = 0;
}

// Gives back exactly what RestoreTrialSnapshot would: only the written cells differ from the
// snapshot.
// The runs are back in the state they had at the snapshot, so the rules' marks are too.
void FastAnalysis::RestoreSnapshot() {
    // Each listed cell gets its snapshot content and saved mask back; cells never written already
    // match.
    for (int i = 0; i < writtenCount_; ++i) {
        const int pos = writtenList_[i];
        cells_[pos] = (&snapshot_.grid[0][0])[pos];
        mask_[pos] = savedMask_[pos];
        ClearBit(written_, pos);
    }
    writtenCount_ = 0;
    // Status and the combination mask are left as the propagation ended; EliminateByTrial and
    // TrialStep set them afterwards.
    analysis_.emptyCount = snapshot_.emptyCount;
    std::memcpy(empty_, savedEmpty_, sizeof empty_);
    std::memcpy(single_, savedSingle_, sizeof single_);
    std::memcpy(pending_, savedPending_, sizeof pending_);
}

bool FastAnalysis::MemoStillHolds(int candidate) const {
    const Memo& memo = memo_[candidate];
    // Clock 0 means no memo, or one stored as not reusable.
    if (memo.clock == 0) {
        return false;
    }
    for (int word = 0; word < kSignatureWords; ++word) {
        for (std::uint64_t bits = memo.lines[word]; bits != 0; bits &= bits - 1) {
            // A line stamped at the memo's own clock or later voids it. For example, a memo from
            // clock 5 fails once ForceExcluded, run after a contradiction in round 5, stamps one
            // of its lines with 5.
            if (lastChange_[word * 64 + LowestBit(bits)] >= memo.clock) {
                return false;
            }
        }
    }
    return true;
}

void FastAnalysis::EliminateByTrial() {
    // Changes made before this point carry a smaller stamp than any memo stored in this round.
    ++clock_;
    TakeSnapshot();
    // Remembered assumptions are only valid between boards at rest: no rule has a run left to
    // look at, no open cell has fewer than two candidates, no run was left impossible.
    memoUsable_ = analysis_.comboImpossible == 0;
    for (int word = 0; word < kCellWords; ++word) {
        memoUsable_ = memoUsable_ && single_[word] == 0;
    }
    for (int rule = 0; rule < kRuleCount; ++rule) {
        for (int word = 0; word < kRunWords; ++word) {
            memoUsable_ = memoUsable_ && pending_[rule][word] == 0;
        }
    }
    // Candidates come from the saved mask and empty set, which is the board at rest that each
    // restore brings mask_ and empty_ back to.
    for (int pos = NextBit(savedEmpty_, kCellWords, 0); pos >= 0;
         pos = NextBit(savedEmpty_, kCellWords, pos + 1)) {
        const std::uint16_t candidates = savedMask_[pos];
        for (int d = 1; d <= 9; ++d) {
            if ((candidates & DigitBit(d)) == 0) {
                continue;
            }
            // Nine memo slots per cell, matching the slots the constructor clears.
            const int candidate = pos * 9 + d - 1;
            Memo& memo = memo_[candidate];
            if (memoUsable_ && MemoStillHolds(candidate)) {
                // The same propagation again: no contradiction, the board comes back as it
                // was, and only what survives a restore is replayed.
                analysis_.comboImpossible = memo.comboImpossible;
                // The combination mask and comboImpossible are not part of a restore, so a hit
                // sets them as the remembered propagation left them.
                if (memo.lookupMade) {
                    state_.comboMask[0] = '9';
                    for (int digit = 1; digit <= 9; ++digit) {
                        state_.comboMask[digit] = (memo.comboDigits & DigitBit(digit)) ? '1' : '0';
                    }
                }
                analysis_.sweepChanged = 0;
                continue;
            }
            // Each assumption starts with an empty read set. propagating_ makes Write record reads
            // instead of stamps, and stops CountRuledOut.
            std::memset(readLines_, 0, sizeof readLines_);
            readEverything_ = false;
            lookupMade_ = false;
            propagating_ = true;
            Propagate(pos, d);
            propagating_ = false;
            RestoreSnapshot();
            // The exclusion happens outside propagation, so it is counted under the trial pass and
            // stamps its lines. The round ends at the first contradiction.
            if (state_.status == Status::Contradiction) {
                state_.status = Status::None;
                analysis_.comboImpossible = 0;
                pass_ = AnalysisPass::Trial;
                ForceExcluded(pos, d);
                return;
            }
            // A memo gets this round's clock only if taken from a board at rest and not dependent
            // on the whole board; otherwise clock 0 marks it unusable.
            memo.clock = (memoUsable_ && !readEverything_) ? clock_ : 0;
            memo.comboDigits = ComboMaskDigits(state_);
            memo.lookupMade = lookupMade_ ? 1 : 0;
            memo.comboImpossible = static_cast<std::uint8_t>(analysis_.comboImpossible);
            std::memcpy(memo.lines, readLines_, sizeof readLines_);
        }
    }
    // No candidate of any open cell led to a contradiction.
    state_.status = Status::Unsolvable;
}

void FastAnalysis::TrialStep() {
    // Every run is marked at the start, so each assumption would sweep them all. On a board at
    // rest a sweep cycle changes nothing and leaves no run marked; should it change anything,
    // it is undone and the step runs with every run marked.
    const Analysis analysisBefore = analysis_;
    // The analysis, status and combination mask are saved by value because RestoreSnapshot does
    // not cover them.
    const Status statusBefore = state_.status;
    char comboMaskBefore[sizeof state_.comboMask];
    std::memcpy(comboMaskBefore, state_.comboMask, sizeof comboMaskBefore);
    TakeSnapshot();
    SweepCycle();
    // A written cell or a changed status means the board was not at rest, so the snapshot brings
    // back cells, masks and every pending mark. Otherwise the pending sets the sweep emptied stay
    // empty.
    if (writtenCount_ != 0 || state_.status != statusBefore) {
        RestoreSnapshot();
        std::memcpy(state_.comboMask, comboMaskBefore, sizeof comboMaskBefore);
    }
    // Counters and status from the probe sweep are discarded either way.
    analysis_ = analysisBefore;
    state_.status = statusBefore;
    EliminateByTrial();
}

void FastAnalysis::Run() {
    // The base watch is used, with no cancel flag or trial limit of its own.
    AnalysisWatch unwatched;
    RunAnalysisLoop(
        state_, analysis_, [this](AnalysisWatch&) { SweepCycle(); }, [this] { EliminateByTrial(); },
        unwatched);
}

namespace {

struct CancelOrLimitWatch : AnalysisWatch {
    const std::atomic<bool>* cancel;
    int trialRoundLimit;

    bool Continue(const Analysis&) const {
        // A null flag can never cancel. A relaxed load is enough because the flag only asks the
        // loop to stop and carries no other data.
        return cancel == nullptr || !cancel->load(std::memory_order_relaxed);
    }
    bool MayTry(const Analysis& analysis) const {
        // A negative limit allows any number of trial rounds. For example, a limit of 3 allows a
        // trial while trialRounds is 0, 1 or 2.
        return trialRoundLimit < 0 || analysis.trialRounds < trialRoundLimit;
    }
};

}  // namespace

AnalysisEnd FastAnalysis::Run(const std::atomic<bool>* cancel, int trialRoundLimit) {
    CancelOrLimitWatch watch;
    watch.cancel = cancel;
    watch.trialRoundLimit = trialRoundLimit;
    return RunAnalysisLoop(
        state_, analysis_, [this](CancelOrLimitWatch&) { SweepCycle(); },
        [this] { EliminateByTrial(); }, watch);
}

}  // namespace tallix
