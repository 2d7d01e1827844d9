// Counts the solutions of a puzzle from its clues alone, up to a limit, exactly.
//
// Why a separate search beside the analyser: the analyser applies a fixed set of human rules and
// one-level trials, and stops with "beyond its methods" both for a hard unique puzzle and for a
// broken one with many solutions. The counter answers "how many solutions, and where do two of
// them differ" with a complete search, so a count below the limit is a proof.
//
// How it searches
// - Board: the white cells (in board order, columns from the left, rows from the top) and the
//   runs are copied into a compact form in one reading of the board, which also checks that it
//   is a puzzle: per cell its two runs and its white neighbours, per run its cells and clue.
//   Every array has its size fixed by the largest grid, so a count takes the same bounded
//   memory whatever the board, and nothing is allocated during search (the SAT engine below
//   has memory of its own).
// - Domains: a 9-bit mask of candidates per cell. Every narrowing is written to a trail (cell,
//   old mask); undoing a branch pops the trail back to the branch's mark. Along one path a mask
//   can only shrink, at most eight times per cell, which bounds the trail by 9 x cells.
// - Run propagation (the strong part): a run of L cells with clue s holds a set of L distinct
//   digits summing to s, one per cell. For each run we keep exactly the digits that still take
//   part in some complete filling of the run given all its cells' masks (generalised arc
//   consistency on the run; RunSupport.h). This is stronger than intersecting with the union of
//   combinations, and it subsumes the naked and hidden singles, pairs and sum bounds of a run in
//   a single pass.
// - Non-consecutive rule: a neighbour loses a digit e when every candidate of the cell is e - 1
//   or e + 1 (a 512-entry table per mask), which is exact for a pair of cells.
// - Propagation runs to a fixpoint with a queue of changed runs and cells. At the start every
//   cell takes the digits of the combinations of its two runs (a table per length and clue), and
//   only the runs whose cells hold less than that are queued, shortest first: the outcome of the
//   first propagation does not depend on the order, and short runs are cheap and narrow the long
//   ones before those are revised. During the search the queue is a plain stack, since there the
//   order decides which run takes the blame for a dead end (below).
// - Clue totals: every white cell counts once among the across clues and once among the down
//   clues, so when the two totals differ there is no solution. A single mistyped clue does just
//   that, and no run on its own shows it; without this check the search would have to try
//   every filling of the board, which on an open board can take minutes.
// - Branching: on the open cell with the fewest candidates per weight of its two runs, where a
//   run's weight counts the dead ends its propagation met (so the search turns to the part of
//   the board that keeps failing); binary: one candidate, then, after undoing it, its removal
//   with propagation, so a refuted digit narrows the rest of the search instead of being
//   retried below.
// - Restarts: published puzzles are settled in a few dozen nodes, but on large open boards with
//   many solutions one early wrong turn can leave the search in a dead subtree for minutes. So
//   the search runs with a node budget (100, then a fifth more each time) and a candidate picked
//   by a fixed pseudo-random sequence; a run that meets its budget starts over, keeping the run
//   weights and the solutions found. A run that ends within its budget has searched everything,
//   so the count stays exact, and results repeat exactly from call to call.
// - Second engine: a search that only retries can still meet boards (open non-consecutive ones
//   above all) where every restart walks into dead subtrees again, and a SAT solver
//   (SatSolutions.h) learns a clause from every dead end. Past a budget of work
//   (CountOptions::satAfterWork; with the non-consecutive rule an eighth, as restarts rarely
//   rescue those boards) the plain SAT solver (every digit in every cell) starts on a second
//   thread, rules out the solutions kept so far and counts on, racing this search (below). The
//   budget is far above what any published puzzle needs, which keeps their counts, solutions and
//   times as they were.
// - Own share: past the hand-over the search goes on exactly as it would alone for kOwnShare
//   (64) budgets more, 32 with the non-consecutive rule: the open plain boards with many
//   solutions that it finishes after the budget need up to 37, and a SAT solver needs seconds.
// - Probing, then: every candidate of every open cell is tried with the propagation alone and
//   removed when it meets a dead end (to a fixpoint; each probe counts as a node). The run
//   reasoning behind a removal is what the clauses make a SAT solver rediscover; on tight boards
//   probing halves the candidates, and the search, given a second window of four budgets on the
//   narrowed board, often ends there (a unique 21 x 31 non-consecutive board: 95 ms instead of
//   580). Past that window the count goes on, on the same thread, in the SAT engine's other
//   setting (on the probed candidates when probing removed a quarter of them, else on those
//   before: its time swings by tens with any change of its clauses, and a few removed digits buy
//   nothing but a new draw), which on open non-consecutive boards is often several times faster
//   than the plain solver. Only digits in no solution go, so counts, solutions and the first
//   difference keep their meaning.
// - The race (SatRace.h) keeps at most two threads busy and is decided in work, not time: this
//   side's clock is its nodes times white cells (a SAT conflict of its own counts
//   kUnitsPerConflict), the plain solver's its conflicts times kUnitsPerConflict, a rate at which
//   both take about the same CPU time on open 25 x 35 boards. The answer given at the smaller
//   clock is taken (this side's on a tie); the loser stops at its first checkpoint past it. So
//   which side answers, its solutions and the nodes depend on the board alone, and a count takes
//   about as long as the faster of the two alone. The nodes are this side's when it answers
//   (the counter alone's when the search itself ended), else both sides' up to the answer (the
//   plain solver's checks for a stop as nodes).
//
// A search stops at `limit` solutions, when cancelled (a flag read before every node), or when
// the space is exhausted. A board that cannot be a puzzle (PuzzleWellFormed.h) is reported
// without a search.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>

#include "model/board/Puzzle.h"
#include "solver/counter/PuzzleWellFormed.h"

namespace tallix {

// Digits of one filling of the board, [column][row] as the grid; 0 for black cells.
struct SolutionGrid {
    std::int8_t digit[kGridColumns][kGridRows] = {};
};

struct CountOptions {
    int limit = 2;                // stop after this many solutions (values below 1 count as 1)
    bool nonConsecutive = false;  // the variant: side-by-side digits may not differ by one
    // Set by another thread to stop the search; read before every node. May be null.
    const std::atomic<bool>* cancel = nullptr;
    // Called from the counting thread every `progressInterval` nodes with the nodes so far.
    std::function<void(std::int64_t nodes)> progress;
    std::int64_t progressInterval = 1 << 16;
    // The work of the counter's own search, in nodes times white cells, after which it probes
    // and searches once more, then the SAT engine takes over the count (SatSolutions.h);
    // negative: never. With the non-consecutive rule an eighth of it. Published puzzles take a
    // few nodes; the default lets a large board search for a few milliseconds first.
    std::int64_t satAfterWork = kDefaultSatAfterWork;
    static constexpr std::int64_t kDefaultSatAfterWork = 4'000'000;
    // For tests: a pause at every check of each side of the race past the hand-over (0: the
    // counter's, 1: the plain SAT solver's), to show that timing decides nothing.
    std::chrono::microseconds raceDelay[2] = {};
};

struct SolutionCount {
    int count = 0;           // solutions found, 0..limit
    bool complete = false;   // search finished or limit reached: a count below the limit is exact
    bool cancelled = false;  // stopped by the cancel flag; count is then a lower bound: the
                             // solutions proven so far (from 2 on, the first two are kept)
    WellFormedness wellFormed;  // when !wellFormed.ok() nothing was searched and count is 0
    SolutionGrid first;         // meaningful when count >= 1
    SolutionGrid second;        // meaningful when count >= 2
    // When count >= 2: the first cell in board order where the two solutions differ.
    int differColumn = 0;
    int differRow = 0;
    int differFirst = 0;   // its digit in the first solution
    int differSecond = 0;  // its digit in the second
    std::int64_t nodes = 0;
    std::int64_t microseconds = 0;
};

// Counts the solutions of the puzzle given by the black cells and clues of `state` under the
// variant of the options; digits entered in the cells are ignored. Safe to call from any thread
// on a state no one writes meanwhile; concurrent calls share only read-only tables.
SolutionCount CountSolutions(const Puzzle& puzzle, const CountOptions& options = {});

}  // namespace tallix
