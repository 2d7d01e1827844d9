// Two SAT solvers on two threads, one search for a filling, with a winner that does not depend
// on timing.
//
// A solver's run is the same on every machine up to any of its conflicts, so the race is kept in
// conflicts, not in time: the answer given after fewer conflicts wins, solver 0's on a tie. Both
// wait at every checkpoint until the other has reached it too, so neither gets more than one
// stretch ahead; when one answers, the other runs on until it answers too or reaches the first
// checkpoint past the answer's conflicts, where it is stopped. Each solver thus ends the race at
// a point fixed by its clauses alone and can be used again as it is, and its checks for a stop
// ("ticks", the nodes the count reports) are the same on every run.
//
// Solver 0 runs on the calling thread, which alone asks `stop` (it may call the caller's progress
// callback); solver 1 runs on a second thread and only reads a flag. While the calling thread
// waits, it asks `stop` every few milliseconds, so a cancel is seen as promptly.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

namespace tallix {

// Checkpoints come every `stride` conflicts, or every `growth`-th part of the conflicts so far
// when that is more (0: never): the two settings' pace per conflict swings over a search, and
// long stretches between checkpoints even it out (on a 25 x 35 board a stride of 128 left the
// winner waiting a fifth of its time), while the one that answered waits for the other to reach
// the next checkpoint, a sixteenth more conflicts than its own at most.
struct SatRacePace {
    std::int64_t stride = 128;
    std::int64_t growth = 16;
    // A pause on every tick of each solver, for tests that make one side slow.
    std::chrono::microseconds delay[2] = {};
};

class SatRace {
  public:
    // CaDiCaL's results of solve().
    static constexpr int kSatisfiable = 10;
    static constexpr int kUnsatisfiable = 20;

    // `stop` gets the ticks since its last call; true: stop the race.
    SatRace(const std::function<bool(std::int64_t ticks)>& stop, const SatRacePace& pace);

    // Solver k's check for a stop, after `clock` conflicts in this race; true stops it.
    bool Tick(int k, std::int64_t clock);
    // True once Tick(k) has said stop: solver k's search is over for this race.
    bool Stopped(int k) const { return stopped_[k]; }
    // Solver k's search ended with CaDiCaL's `status` after `clock` conflicts.
    void Finish(int k, int status, std::int64_t clock);
    // On the calling thread, after solver 0 ended: until solver 1 ends too.
    void AwaitSolverOne();
    // Stops both at their next tick (a cancel, or leaving on an error).
    void Abort();

    // Once both ended: the solver whose answer counts, or -1 when the race was stopped. Then
    // the ticks not yet given to `stop` are given (true: it says stop, and the answer is void).
    int Winner() const;
    int Status(int k) const { return status_[k]; }
    bool ReportRest() { return AskStop(); }

  private:
    bool AskStop();
    bool Checked(int k, std::int64_t clock);
    std::int64_t Following(std::int64_t checkpoint) const;
    bool Answered(int k) const {
        return status_[k] == kSatisfiable || status_[k] == kUnsatisfiable;
    }
    void Pause(int k, std::unique_lock<std::mutex>& lock);

    const std::function<bool(std::int64_t)>& stop_;
    const SatRacePace pace_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::atomic<bool> aborted_{false};
    std::atomic<std::int64_t> ticks_[2] = {{0}, {0}};  // each written by its own solver's thread
    std::int64_t reported_ = 0;                        // calling thread only
    bool stopped_[2] = {false, false};                 // each its own solver's thread
    std::int64_t next_[2] = {0, 0};                    // the same
    // Under the mutex:
    std::int64_t reached_[2] = {0, 0};  // the last checkpoint each has come to
    bool done_[2] = {false, false};
    std::int64_t doneAt_[2] = {0, 0};
    int status_[2] = {0, 0};
};

}  // namespace tallix
