#include "solver/hint/NextDeduction.h"

#include <memory>
#include <vector>

#include "solver/analyser/CombinationLookup.h"
#include "solver/analyser/CombinationSweep.h"
#include "solver/analyser/DigitPlacement.h"
#include "solver/analyser/FastAnalysis.h"
#include "solver/analyser/PairBoundRules.h"
#include "solver/analyser/SolverDriver.h"
#include "solver/runs/RunTables.h"

namespace tallix {
namespace {

constexpr int kMaxRunCells = kGridRows;

// The candidates of an open cell; none for a black cell or one holding a digit.
std::uint16_t Allowed(const Cell& cell) {
    return cell.isEmptyWhite() ? CandidateDigits(cell) : 0;
}

// The candidates of the open cells of one run, in run order.
struct RunCells {
    int count = 0;
    int column[kMaxRunCells] = {};
    int row[kMaxRunCells] = {};
    std::uint16_t allowed[kMaxRunCells] = {};
};

RunCells ReadRun(Puzzle& puzzle, const RunPlace& run) {
    RunCells cells;
    WalkRun(puzzle, run.column, run.row, run.direction, [&](Cell& cell, int x, int y) {
        if (cells.count < kMaxRunCells) {
            cells.column[cells.count] = x;
            cells.row[cells.count] = y;
            cells.allowed[cells.count] = Allowed(cell);
            ++cells.count;
        }
    });
    return cells;
}

// Digits the run's cells lost between the two readings, all cells together.
std::uint16_t Removed(const RunCells& before, const RunCells& after) {
    std::uint16_t removed = 0;
    for (int i = 0; i < before.count && i < after.count; ++i) {
        removed = static_cast<std::uint16_t>(removed | (before.allowed[i] & ~after.allowed[i]));
    }
    return removed;
}

// The analyser's start with the entries as givens; false when they break a rule on the way. A
// run the analyser keeps no record of (a clue below 3, which no combination of two or more
// cells makes) may look impossible once its cell is entered; that alone is no contradiction.
bool SetUpWithEntries(Puzzle& puzzle, Analysis& analysis) {
    struct Entry {
        int column, row, digit;
    };
    std::vector<Entry> entries;
    for (int x = 0; x < BoardColumns(puzzle); ++x) {
        for (int y = 0; y < BoardRows(puzzle); ++y) {
            if (puzzle.grid[x][y].holdsDigit()) {
                entries.push_back({x, y, puzzle.grid[x][y].digit()});
            }
        }
    }
    PrepareAnalysis(puzzle, analysis);
    InitialRunFilter(puzzle, analysis);
    if (puzzle.status == Status::Contradiction) {
        return false;
    }
    for (const Entry& entry : entries) {
        if (puzzle.grid[entry.column][entry.row].excluded(entry.digit) != 0) {
            return false;  // a digit that a rule or another entry already rules out
        }
        PlaceDigit(puzzle, analysis, entry.column, entry.row, entry.digit);
        if (puzzle.status == Status::Contradiction) {
            return false;
        }
    }
    analysis.comboImpossible = 0;
    return true;
}

class Ladder {
  public:
    Ladder(Puzzle& state, Analysis& analysis, const Puzzle& puzzle)
        : state_(state), analysis_(analysis), puzzle_(puzzle) {}

    Deduction Climb(const std::atomic<bool>* cancel) {
        Deduction found;
        for (;;) {
            if (cancel != nullptr && cancel->load()) {
                found.result = DeductionResult::Cancelled;
                return found;
            }
            bool open = false;
            bool empty = false;
            if (FindSingle(found, open, empty)) {
                return Finish(found);
            }
            if (empty) {
                found.result = DeductionResult::Contradiction;
                return found;
            }
            if (!open) {
                found.result = DeductionResult::NoOpenCell;
                return found;
            }
            if (FindHiddenSingle(found)) {
                return Finish(found);
            }
            if (RuleOut(DeductionRule::kCombinationRule) || RuleOut(DeductionRule::kPair) ||
                RuleOut(DeductionRule::kBound) || Trial()) {
                ++eliminations_;
                continue;
            }
            found.result = DeductionResult::BeyondRules;
            return found;
        }
    }

  private:
    // The reason is the last step that ruled candidates out, when there was one.
    Deduction Finish(Deduction& found) {
        found.result = DeductionResult::Found;
        found.eliminations = eliminations_;
        if (eliminations_ > 0) {
            const int column = found.column;
            const int row = found.row;
            const int digit = found.digit;
            found = reason_;
            found.result = DeductionResult::Found;
            found.column = column;
            found.row = row;
            found.digit = digit;
            found.eliminations = eliminations_;
        }
        return found;
    }

    // The first open cell in board order with a single candidate.
    bool FindSingle(Deduction& found, bool& open, bool& empty) {
        for (int x = 1; x < BoardColumns(state_); ++x) {
            for (int y = 1; y < BoardRows(state_); ++y) {
                if (!state_.grid[x][y].isEmptyWhite()) {
                    continue;
                }
                open = true;
                const std::uint16_t allowed = Allowed(state_.grid[x][y]);
                empty = empty || allowed == 0;
                if (DigitCount(allowed) == 1) {
                    found.column = x;
                    found.row = y;
                    found.digit = LowestDigit(allowed);
                    ExplainSingle(found);
                    return true;
                }
            }
        }
        return false;
    }

    // Why a cell had a single candidate right after the set-up: what the lookup left of its runs.
    void ExplainSingle(Deduction& found) {
        RunPlace across;
        RunPlace down;
        RunThrough(puzzle_, found.column, found.row, Direction::Across, across);
        RunThrough(puzzle_, found.column, found.row, Direction::Down, down);
        const RunFacts acrossFacts = FactsOfRun(puzzle_, across);
        const RunFacts downFacts = FactsOfRun(puzzle_, down);
        found.run = across;
        found.crossing = down;
        if (acrossFacts.openCells == 1 || downFacts.openCells == 1) {
            found.rule = DeductionRule::kLastCell;
            found.run = acrossFacts.openCells == 1 ? across : down;
        } else if ((acrossFacts.digits & downFacts.digits) == DigitBit(found.digit)) {
            found.rule = DeductionRule::kCombinations;
        } else {
            found.rule = DeductionRule::kNeighbours;
        }
    }

    // The hidden-single pass on one run at a time, as HiddenSingleSweep chooses its runs.
    bool FindHiddenSingle(Deduction& found) {
        bool done = false;
        ForEachClueRun(state_, [&](Cell& clue, int x, int y, Direction direction) {
            if (done ||
                !WithinSumLimits(clue.remainingCells(direction), clue.remainingSum(direction))) {
                return;
            }
            const RunPlace run{x, y, direction};
            const RunCells before = ReadRun(state_, run);
            ApplyHiddenSingle(state_, analysis_, x, y, direction);
            const RunCells after = ReadRun(state_, run);
            for (int i = 0; i < before.count && !done; ++i) {
                if (after.allowed[i] != before.allowed[i] && DigitCount(after.allowed[i]) == 1) {
                    done = true;
                    found.column = before.column[i];
                    found.row = before.row[i];
                    found.digit = LowestDigit(after.allowed[i]);
                    found.rule = DeductionRule::kHiddenSingle;
                    found.run = run;
                }
            }
        });
        return done;
    }

    // Whether the rule applies to a run with this many remaining cells, as its sweep decides.
    static bool RuleVisits(DeductionRule rule, int cells) {
        switch (rule) {
            case DeductionRule::kCombinationRule:
                return CombinationRuleVisits(cells);
            case DeductionRule::kPair:
                return PairRuleVisits(cells);
            default:
                return BoundRuleVisits(cells);
        }
    }

    void Apply(DeductionRule rule, const RunPlace& run) {
        switch (rule) {
            case DeductionRule::kCombinationRule:
                ApplyCombinationRule(state_, analysis_, run.column, run.row, run.direction);
                break;
            case DeductionRule::kPair:
                ApplyNakedPair(state_, analysis_, run.column, run.row, run.direction);
                break;
            default:
                ApplySumBound(state_, analysis_, run.column, run.row, run.direction);
                break;
        }
    }

    // Applies the rule to the runs in the analyser's order up to the first that loses a
    // candidate, and keeps that step as the reason.
    bool RuleOut(DeductionRule rule) {
        bool changed = false;
        ForEachClueRun(state_, [&](Cell& clue, int x, int y, Direction direction) {
            if (changed || !RuleVisits(rule, clue.remainingCells(direction))) {
                return;
            }
            const RunPlace run{x, y, direction};
            const int cells = clue.remainingCells(direction);
            const int sum = clue.remainingSum(direction);
            const RunCells before = ReadRun(state_, run);
            Apply(rule, run);
            const RunCells after = ReadRun(state_, run);
            const std::uint16_t removed = Removed(before, after);
            if (removed == 0) {
                return;
            }
            changed = true;
            reason_ = Deduction();
            reason_.rule = rule;
            reason_.run = run;
            reason_.digits = removed;
            if (rule == DeductionRule::kCombinationRule) {
                DescribeCombinationRule(before, cells, sum);
            } else if (rule == DeductionRule::kPair) {
                DescribePair(before);
            } else {
                DescribeBound(before, after);
            }
        });
        return changed;
    }

    // The digits that no cell allowed and whose absence ruled the removed ones out.
    void DescribeCombinationRule(const RunCells& before, int cells, int sum) {
        std::uint16_t present = 0;
        for (int i = 0; i < before.count; ++i) {
            present = static_cast<std::uint16_t>(present | before.allowed[i]);
        }
        for (int m = 1; m <= 9; ++m) {
            if ((present & DigitBit(m)) == 0 &&
                (CombinationRuleExclusions(cells, sum, m) & reason_.digits) != 0) {
                reason_.missing = static_cast<std::uint16_t>(reason_.missing | DigitBit(m));
            }
        }
    }

    // The pair the rule found: the first two open cells with the same two candidates.
    void DescribePair(const RunCells& before) {
        for (int i = 0; i < before.count; ++i) {
            if (DigitCount(before.allowed[i]) != 2) {
                continue;
            }
            for (int j = i + 1; j < before.count; ++j) {
                if (before.allowed[j] == before.allowed[i]) {
                    reason_.digits = before.allowed[i];
                    return;
                }
            }
        }
    }

    void DescribeBound(const RunCells& before, const RunCells& after) {
        for (int i = 0; i < before.count; ++i) {
            const std::uint16_t lost = before.allowed[i] & ~after.allowed[i];
            if (lost == 0 || after.allowed[i] == 0) {
                continue;
            }
            reason_.tooLarge =
                reason_.tooLarge || HighestDigit(lost) > HighestDigit(after.allowed[i]);
            reason_.tooSmall =
                reason_.tooSmall || LowestDigit(lost) < LowestDigit(after.allowed[i]);
        }
    }

    // One trial step of the analyser; the candidate it rules out is the reason.
    bool Trial() {
        auto before = std::make_unique<Puzzle>(state_);
        FastAnalysis(state_, analysis_).TrialStep();
        if (state_.status == Status::Unsolvable) {
            state_.status = Status::None;
            return false;
        }
        for (int x = 1; x < BoardColumns(state_); ++x) {
            for (int y = 1; y < BoardRows(state_); ++y) {
                const std::uint16_t lost =
                    Allowed(before->grid[x][y]) & ~Allowed(state_.grid[x][y]);
                if (lost != 0) {
                    reason_ = Deduction();
                    reason_.rule = DeductionRule::kTrial;
                    RunThrough(puzzle_, x, y, Direction::Across, reason_.run);
                    reason_.trialColumn = x;
                    reason_.trialRow = y;
                    reason_.trialDigit = LowestDigit(lost);
                    reason_.digits = lost;
                    return true;
                }
            }
        }
        return false;
    }

    Puzzle& state_;
    Analysis& analysis_;
    const Puzzle& puzzle_;
    Deduction reason_;
    int eliminations_ = 0;
};

}  // namespace

Deduction FindNextDeduction(const Puzzle& puzzle, bool nonConsecutive,
                            const std::atomic<bool>* cancel) {
    auto work = std::make_unique<Puzzle>(puzzle);
    Analysis analysis;
    analysis.nonConsecutive = nonConsecutive;
    if (!SetUpWithEntries(*work, analysis)) {
        Deduction broken;
        broken.result = DeductionResult::Contradiction;
        return broken;
    }
    Ladder ladder(*work, analysis, puzzle);
    return ladder.Climb(cancel);
}

}  // namespace tallix
