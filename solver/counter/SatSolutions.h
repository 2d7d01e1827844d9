// The counter's second engine: a SAT solver (CaDiCaL) on the board's clauses (BoardCnf.h), which
// learns from its dead ends where the counter's search can only retry them; two of them with
// different clauses and settings race on two threads (SatRace.h), as the time to a filling varies
// by tens between settings, and the one that answers after fewer checks for a stop is taken, so the
// answers are the same on every run.
// Finds the fillings of the board one at a time; each found one is excluded by a clause of its
// digits, so the next is a different one.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "solver/counter/CounterBoard.h"
#include "solver/counter/SatRace.h"

namespace tallix {

// False in a build without the SAT library: the counter then searches alone.
bool SatEngineAvailable();

enum class SatAnswer {
    kFound,    // a filling, written to the digits
    kNone,     // no filling left
    kStopped,  // the stop check said so
};

class SatSolutions {
  public:
    // `domains[i]` holds the candidates of cell i; the board and the domains must outlive this.
    SatSolutions(const CounterBoard& board, const std::uint16_t* domains,
                 const SatRacePace& pace = {});
    ~SatSolutions();
    SatSolutions(const SatSolutions&) = delete;
    SatSolutions& operator=(const SatSolutions&) = delete;

    // Rules out the filling with these digits (one per cell, in board order).
    void Exclude(const std::uint8_t* digits);
    // Looks for a filling not yet ruled out. `stop` is asked often while the solvers work, on
    // the calling thread only, with the solvers' checks for a stop since its last call; over a
    // call that answers they add up to the same number on every run. Once stopped, the solvers
    // are at a point that depends on timing: the caller asks for no more.
    SatAnswer Next(std::uint8_t* digits, const std::function<bool(std::int64_t checks)>& stop);

  private:
    struct Solver;
    std::unique_ptr<Solver> solver_;
    const CounterBoard& board_;
    const std::uint16_t* domains_;
    SatRacePace pace_;
};

}  // namespace tallix
