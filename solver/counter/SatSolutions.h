// The counter's second engine: a SAT solver (CaDiCaL) on the board's clauses (BoardCnf.h), which
// learns from its dead ends where the counter's search can only retry them. Two settings, as the
// time to a filling varies by tens between them: the plain solver on every digit, which races the
// counter's search on a second thread (SatRace.h), and one on the counter's candidates in rounds,
// which takes over from that search on its own thread (SolutionCounter.h).
// Finds the fillings of the board one at a time; each found one is excluded by a clause of its
// digits, so the next is a different one.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "solver/counter/CounterBoard.h"

namespace tallix {

// False in a build without the SAT library: the counter then searches alone.
bool SatEngineAvailable();

enum class SatAnswer {
    kFound,    // a filling, written to the digits
    kNone,     // no filling left
    kStopped,  // the stop check said so
};

enum class SatSetting {
    // The counter's candidates, "false" decided first (of the nine variables of a cell eight are
    // false in every filling), the settings for satisfiable problems, and rounds with a doubling
    // budget of conflicts (a round starts over from the top with what it learnt: that finds
    // fillings its one long search misses for minutes).
    kCandidatesInRounds,
    // Every digit allowed in every cell, the solver's defaults, one long search.
    kPlain,
};

class SatSolutions {
  public:
    // `domains[i]` holds the candidates of cell i (copied); the board must outlive this.
    SatSolutions(const CounterBoard& board, const std::uint16_t* domains, SatSetting setting);
    ~SatSolutions();
    SatSolutions(const SatSolutions&) = delete;
    SatSolutions& operator=(const SatSolutions&) = delete;

    // Rules out the filling with these digits (one per cell, in board order).
    void Exclude(const std::uint8_t* digits);
    // Looks for a filling not yet ruled out. `tick` is asked at every check for a stop, with the
    // conflicts since this was made (the same on every run up to any of them); true stops the
    // search, and once stopped the solver is asked for nothing more.
    SatAnswer Next(std::uint8_t* digits, const std::function<bool(std::int64_t conflicts)>& tick);
    std::int64_t Conflicts() const;

  private:
    struct Solver;
    std::unique_ptr<Solver> solver_;
    const CounterBoard& board_;
    std::vector<std::uint16_t> domains_;
};

}  // namespace tallix
