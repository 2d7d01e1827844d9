#include "solver/hint/Hint.h"

namespace tallix {

Hint FindHint(const Puzzle& puzzle, bool nonConsecutive, const SolutionCount& count,
              const std::atomic<bool>* cancel) {
    Hint hint;
    const EntryCheck check = CheckEntries(puzzle, count);
    hint.place = check.place;
    switch (check.verdict) {
        case EntryVerdict::kNotAPuzzle:
            hint.outcome = HintOutcome::kNotAPuzzle;
            return hint;
        case EntryVerdict::kNoSolution:
            hint.outcome = HintOutcome::kNoSolution;
            return hint;
        case EntryVerdict::kNotUnique:
            hint.outcome = HintOutcome::kNotUnique;
            return hint;
        case EntryVerdict::kChecked:
            break;
    }
    if (!check.wrong.empty()) {
        hint.outcome = HintOutcome::kWrongEntry;
        hint.place = check.wrong.front();
        return hint;
    }
    if (check.openCells == 0) {
        hint.outcome = HintOutcome::kAllFilled;
        return hint;
    }
    hint.deduction = FindNextDeduction(puzzle, nonConsecutive, cancel);
    switch (hint.deduction.result) {
        case DeductionResult::Found:
            // The analyser's rules assume clues of 3 or more; on a board with a smaller one they
            // can deduce a digit that is not the solution's. Such a hint is not given.
            if (hint.deduction.digit !=
                count.first.digit[hint.deduction.column][hint.deduction.row]) {
                hint.outcome = HintOutcome::kBeyondRules;
                break;
            }
            hint.outcome = HintOutcome::kNextCell;
            hint.place = CellPlace(hint.deduction.column, hint.deduction.row);
            break;
        case DeductionResult::Cancelled:
            hint.outcome = HintOutcome::kCancelled;
            break;
        case DeductionResult::NoOpenCell:
            hint.outcome = HintOutcome::kAllFilled;
            break;
        default:
            // The entries agree with the only solution, so the sound rules cannot meet a
            // contradiction; should they, the rules have nothing to offer.
            hint.outcome = HintOutcome::kBeyondRules;
            break;
    }
    return hint;
}

}  // namespace tallix
