// The shipped analysis, what AutoSolve runs: the sweep cycles and trial steps of SolverDriver.h
// kept fast without changing a single result, driven by the same loop (AnalysisLoop.h). Use the
// step-by-step passes of SolverDriver.h to follow one deduction; this class only gives the verdict.
//
// The cell bytes in the puzzle stay the truth; beside them the analysis keeps each cell's
// candidates as a bit mask, the runs in visiting order, and per rule the set of runs whose cells
// or record changed since the rule last found nothing to do there. A rule is a function of its
// run alone, so a run that has not changed since it was a no-op would be a no-op again: the
// sweeps visit only the marked runs, in the same order as a full pass would. A trial
// assumption is undone by restoring only the cells it wrote.
//
// A trial step starts from a board on which a whole sweep cycle changed nothing, so an
// assumption's propagation reads only the lines (maximal stretches of white cells, with their
// clue records) of the cells it writes, and the lines of their neighbours in the
// non-consecutive variant. An assumption that ended without a contradiction is remembered with
// a signature of those lines; in a later trial step, if no cell of those lines has changed
// since, the propagation would repeat itself exactly, so only its lasting effects (comboMask,
// comboImpossible) are replayed.
//
// An assumption that holds on the board where another one settled is still propagated on its
// own: the rules read a run's record (its remaining sum and cells) through tables that ignore
// the digits already placed in the run, and the hidden single only looks at runs of three or
// more open cells with one combination, so a board with more ruled out can settle where one
// with less runs into a contradiction.
//
// It also counts the candidates each pass rules out (what the score weighs): a pass's count is
// what it turned from open to ruled out; a trial step counts only the candidate it removes, as
// its assumptions are put back.
#pragma once

#include <atomic>
#include <cstdint>

#include "model/board/Puzzle.h"
#include "solver/analyser/Analysis.h"
#include "solver/analyser/AnalysisLoop.h"
#include "solver/analyser/TrialSnapshot.h"

namespace tallix {

class FastAnalysis {
  public:
    // The state must have just been prepared (PrepareAnalysis) and filtered (InitialRunFilter).
    FastAnalysis(Puzzle& puzzle, Analysis& analysis);

    // Sweep cycles and trial steps up to the verdict in status (1, 2 or 7).
    void Run();

    // The same, stopped before a sweep cycle once cancel is set (Stopped) or before a trial
    // step beyond trialRoundLimit rounds (TrialLimit; negative: no limit).
    AnalysisEnd Run(const std::atomic<bool>* cancel, int trialRoundLimit);

    // One trial step on a board at any stage of an analysis, with the same result as
    // EliminateByTrial of SolverDriver.h: the first candidate whose assumption runs into a
    // contradiction is ruled out, else status becomes Unsolvable (the hints take it this way).
    void TrialStep();

    // Candidates ruled out so far by the pass (RunFilter: none, that lookup runs before).
    int RuledOut(AnalysisPass pass) const { return ruledOut_[static_cast<int>(pass)]; }

  private:
    static constexpr int kCells = kGridColumns * kGridRows;
    static constexpr int kAcrossStride = kGridRows;  // grid is [column][row]
    static constexpr int kMaxRuns = 2 * kCells;
    static constexpr int kCellWords = (kCells + 63) / 64;
    static constexpr int kRunWords = (kMaxRuns + 63) / 64;
    enum Rule { kHiddenSingle, kCombination, kNakedPair, kSumBound, kRuleCount };

    Cell& Write(int pos);
    void Touch(int pos);
    void UpdateSingleSet(int pos);
    bool RemoveCandidates(int pos, std::uint16_t digits);
    void ForceExcluded(int pos, int digit);

    void PlaceDigit(int pos, int digit);
    bool WalkToClue(int pos, Direction direction, int digit);
    void WalkAwayFromClue(int pos, Direction direction, int digit);
    void ApplyComboMask(int cluePos, Direction direction);
    bool KeepApartFrom(int pos, int other);

    void CountRuledOut(std::uint16_t digits);
    void SweepCycle();
    void RuleSweep(Rule rule);
    void ApplyRule(Rule rule, int run);
    void HiddenSingle(int run);
    void Combination(int run);
    void NakedPair(int run);
    void SumBound(int run);
    void SingleCandidateSweep();

    void Propagate(int pos, int digit);
    void NoteRead(int pos);
    bool MemoStillHolds(int candidate) const;
    void EliminateByTrial();
    void TakeSnapshot();
    void RestoreSnapshot();

    Puzzle& state_;
    Analysis& analysis_;
    Cell* cells_;
    int columns_;
    int rows_;

    std::uint16_t mask_[kCells];  // DigitBit(d) set while flag d is 0

    int runCount_ = 0;
    std::int16_t runClue_[kMaxRuns];
    Direction runDirection_[kMaxRuns];
    std::int16_t runFirst_[kMaxRuns];
    std::int16_t runStep_[kMaxRuns];
    std::int8_t runLength_[kMaxRuns];
    std::int16_t acrossRun_[kCells];  // run that holds the cell, or -1
    std::int16_t downRun_[kCells];

    std::uint64_t pending_[kRuleCount][kRunWords];

    std::uint64_t empty_[kCellWords];   // open cells the single-candidate sweep visits
    std::uint64_t single_[kCellWords];  // those of them with at most one candidate

    // The trial step's snapshot, the analysis data beside it, and the cells written since.
    TrialSnapshot snapshot_;
    std::uint16_t savedMask_[kCells];
    std::uint64_t savedPending_[kRuleCount][kRunWords];
    std::uint64_t savedEmpty_[kCellWords];
    std::uint64_t savedSingle_[kCellWords];
    std::uint64_t written_[kCellWords];
    std::int16_t writtenList_[kCells];
    int writtenCount_ = 0;

    // Remembered assumptions. Lines are hashed into kSignatureBits buckets; a bucket's
    // lastChange_ is the clock at the latest change to any of its lines outside a trial.
    static constexpr int kSignatureBits = 256;
    static constexpr int kSignatureWords = kSignatureBits / 64;
    struct Memo {
        std::uint32_t clock;  // trial step that recorded it; 0: nothing remembered
        std::uint16_t comboDigits;
        std::uint8_t lookupMade;
        std::uint8_t comboImpossible;
        std::uint64_t lines[kSignatureWords];
    };
    static constexpr int kCandidates = kCells * 9;
    static Memo* MemoTable();

    std::uint16_t acrossLine_[kCells];  // bucket of the cell's lines; kNoLine for black cells
    std::uint16_t downLine_[kCells];
    static constexpr std::uint16_t kNoLine = 0xFFFF;
    std::uint32_t clock_ = 1;
    std::uint32_t lastChange_[kSignatureBits];
    bool propagating_ = false;
    bool memoUsable_ = false;
    bool readEverything_ = false;
    bool lookupMade_ = false;
    std::uint64_t readLines_[kSignatureWords];
    Memo* memo_;

    static constexpr int kPassCount = static_cast<int>(AnalysisPass::Trial) + 1;
    AnalysisPass pass_ = AnalysisPass::HiddenSingle;
    int ruledOut_[kPassCount] = {};
};

}  // namespace tallix
