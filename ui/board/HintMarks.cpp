/*
 * Turns a solver hint or an entry check into what the view shows: the sentence for the message
 * line, converted from UTF-8 to a QString, and the list of circled places. A found cell gets its
 * own mark plus marks chosen by the deduction's rule; wrong, ambiguous or invalid boards get one
 * mark in the wrong style.
 */
#include "ui/board/HintMarks.h"

#include "solver/hint/HintSentence.h"

namespace tallix {
namespace {

Mark CellMark(int column, int row, MarkStyle style) {
    // Cell marks carry 0 in the third field; clue marks carry the run's direction there.
    return {column, row, 0, style};
}

Mark ClueMark(const RunPlace& run) {
    return {run.column, run.row, static_cast<int>(run.direction), MarkStyle::kRun};
}

// The circles of a found cell: the cell, and the clues (or the tried cell) the sentence names.
void AddDeductionMarks(const Deduction& deduction, std::vector<Mark>& marks) {
    marks.push_back(CellMark(deduction.column, deduction.row, MarkStyle::kHint));
    switch (deduction.rule) {
        case DeductionRule::kNeighbours:
            return;
        case DeductionRule::kCombinations:
            marks.push_back(ClueMark(deduction.run));
            marks.push_back(ClueMark(deduction.crossing));
            return;
        case DeductionRule::kTrial:
            // A trial on the found cell itself adds nothing beyond the cell; a trial elsewhere
            // also circles the run and, in the run style, the tried cell.
            if (deduction.trialColumn != deduction.column || deduction.trialRow != deduction.row) {
                marks.push_back(ClueMark(deduction.run));
                marks.push_back(
                    CellMark(deduction.trialColumn, deduction.trialRow, MarkStyle::kRun));
            }
            return;
        // Every other rule circles the one run it names.
        default:
            marks.push_back(ClueMark(deduction.run));
            return;
    }
}

}  // namespace

ViewMarks MarksForHint(const Puzzle& puzzle, const Hint& hint) {
    ViewMarks view;
    view.message = QString::fromUtf8(HintSentence(puzzle, hint).c_str());
    switch (hint.outcome) {
        case HintOutcome::kNextCell:
            AddDeductionMarks(hint.deduction, view.marks);
            break;
        case HintOutcome::kWrongEntry:
        case HintOutcome::kNotUnique:
            view.marks.push_back(CellMark(hint.place.column, hint.place.row, MarkStyle::kWrong));
            break;
        // Unlike the other outcomes, this mark passes the place's kind in the third field instead
        // of 0.
        case HintOutcome::kNotAPuzzle:
            view.marks.push_back(
                {hint.place.column, hint.place.row, hint.place.kind, MarkStyle::kWrong});
            break;
        default:
            break;
    }
    return view;
}

ViewMarks MarksForEntryCheck(const EntryCheck& check) {
    ViewMarks view;
    view.message = QString::fromUtf8(EntryCheckSentence(check).c_str());
    switch (check.verdict) {
        case EntryVerdict::kChecked:
            for (const BoardPlace& place : check.wrong) {
                view.marks.push_back(CellMark(place.column, place.row, MarkStyle::kWrong));
            }
            break;
        case EntryVerdict::kNotUnique:
            view.marks.push_back(CellMark(check.place.column, check.place.row, MarkStyle::kWrong));
            break;
        case EntryVerdict::kNotAPuzzle:
            view.marks.push_back(
                {check.place.column, check.place.row, check.place.kind, MarkStyle::kWrong});
            break;
        // No solution: only the sentence, with no circle.
        case EntryVerdict::kNoSolution:
            break;
    }
    return view;
}

}  // namespace tallix
