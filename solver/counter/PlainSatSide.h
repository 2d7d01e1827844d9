// The plain SAT solver's side of the race past the counter's hand-over (SolutionCounter.h): on a
// thread of its own, it counts the fillings beyond those the counter kept, up to the limit, with
// its conflicts (times a fixed rate) as its clock in the race (SatRace.h).
#pragma once

#include <cstdint>
#include <thread>
#include <vector>

#include "solver/counter/CounterBoard.h"
#include "solver/counter/SatRace.h"

namespace tallix {

class PlainSatSide {
  public:
    // Starts at once. `domains` (copied) holds the candidates of every filling; `kept` fillings
    // (0..2, `first` and `second`) are known already and ruled out.
    PlainSatSide(const CounterBoard& board, const std::uint16_t* domains, int limit, int kept,
                 const std::uint8_t* first, const std::uint8_t* second, SatRace& race,
                 std::int64_t unitsPerConflict);
    // Stops the race and waits for the thread when it was not joined.
    ~PlainSatSide();
    PlainSatSide(const PlainSatSide&) = delete;
    PlainSatSide& operator=(const PlainSatSide&) = delete;

    void Join() { thread_.join(); }
    // After Join: the fillings in all, the kept ones included, and the first two of them.
    int Count() const { return count_; }
    const std::uint8_t* Filling(int k) const { return filling_[k].data(); }

  private:
    void Run(const CounterBoard& board, int limit, std::int64_t unitsPerConflict);

    SatRace& race_;
    std::vector<std::uint16_t> domains_;
    std::vector<std::uint8_t> filling_[2];
    int count_ = 0;
    std::thread thread_;
};

}  // namespace tallix
