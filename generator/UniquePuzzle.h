// Makes a new puzzle with exactly one solution, of a given size and a target difficulty.
//
// A try: a point-symmetric black pattern (runs of 2..9 white cells, all white cells connected,
// the clue border black), digits filled at random and steered toward sums with few or many
// combinations, clues from the digits; then repairs (another digit in a cell, or the cell and
// its mirror turned black) until the clues settle every cell (CluePropagation.h). Easy targets
// (one star, scores up to about 80, the range the published puzzles mostly fill) ask the
// settling to reason as the analyser's rules do, so the analyser solves the result without a
// trial step; its score is then polished into the range asked (ScorePolish.h). Hard targets ask
// only for one solution: the counter's second solution shows where to repair, and the analyser
// then mostly needs trial rounds. The counter confirms the result, and one analysis at the end
// gives the stars and score checked against the target. A try that misses makes the next one
// aim easier or harder. Every try draws from its own generator seeded by (seed, try number), so
// a seed always gives the same puzzle whatever the machine (the time limit only decides whether
// it is reached).
//
// Safe to run on a worker thread: it touches nothing but its own data, reports progress through
// the callback (on the calling thread) and stops soon after cancel is set.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "generator/PatternFill.h"
#include "generator/SolutionCounting.h"
#include "model/board/Puzzle.h"

namespace tallix {

struct GeneratorRequest {
    int width = 12;   // columns including the clue column, 5..25
    int height = 12;  // rows including the clue row, 5..35
    bool nonConsecutive = false;
    std::uint64_t seed = 1;
    int stars = 0;         // 1..5: the analyser's stars wanted; 0: any
    double minScore = -1;  // score range wanted (DifficultyScore.h); both negative: any
    double maxScore = -1;
    int maxTries = 300;           // tries before giving up, 1..100000
    double timeLimitSeconds = 0;  // > 0: give up after this long as well
    SolutionCounter counter;      // empty: the analyser's counter (CountSolutionsForGenerator)
    // An author's pattern to fill (PatternFill.h): its size, black cells and clues are kept;
    // width and height are then its own. Null: a pattern of the generator's own.
    std::shared_ptr<const Puzzle> pattern;
};

struct GeneratorProgress {
    int tries = 0;  // tries started so far
    int maxTries = 0;
    int repairs = 0;  // repairs made in all tries
    double seconds = 0;
};
using GeneratorProgressCallback = std::function<void(const GeneratorProgress&)>;

enum class GeneratorOutcome {
    kMade,        // puzzle holds the result
    kRefused,     // the request is not one the generator takes; error says why
    kCancelled,   // cancel was set
    kOutOfTries,  // no try hit the target within maxTries (or the time limit)
};

struct GeneratedPuzzle {
    GeneratorOutcome outcome = GeneratorOutcome::kRefused;
    std::string error;
    std::unique_ptr<Puzzle> puzzle;  // answer-start mode, digits empty
    int stars = 0;
    int trialRounds = 0;
    double score = 0;
    double seconds = 0;
    int tries = 0;    // tries used, the successful one included
    int repairs = 0;  // repairs made in all tries
    // Filling a pattern: why it was refused (kRefused), or where the last try left cells open
    // (kOutOfTries).
    PatternProblem patternProblem;
};

// "" when the request is one the generator takes, else what is wrong, such as
// "width 40 outside 5..25" or "stars 7 outside 1..5".
std::string GeneratorRequestProblem(const GeneratorRequest& request);

GeneratedPuzzle GenerateUniquePuzzle(const GeneratorRequest& request,
                                     const std::atomic<bool>* cancel = nullptr,
                                     const GeneratorProgressCallback& progress = {});

}  // namespace tallix
