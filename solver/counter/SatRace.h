// Two sides of one count on two threads, with a winner that does not depend on timing.
//
// Each side's work is the same on every machine up to any point of its own clock (the counter's
// nodes times white cells, a SAT solver's conflicts times a fixed rate), so the race is kept in
// those units, not in time: the answer given at the smaller clock wins, side 0's on a tie. Both
// wait at every checkpoint until the other has reached it too, so neither gets more than one
// stretch ahead; when one answers, the other runs on until it answers too or reaches the first
// checkpoint past the answer's clock, where it is stopped. Each side thus ends the race at a
// point fixed by the board alone, and side 1's checks for a stop ("ticks", nodes of the count)
// are the same on every run.
//
// Side 0 runs on the calling thread, which alone asks `stop` (it may call the caller's progress
// callback) and counts its own nodes; side 1 runs on a second thread and only reads a flag. While
// the calling thread waits, it asks `stop` every few milliseconds, so a cancel is seen as
// promptly.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

namespace tallix {

// Checkpoints come every `stride` units of the clock, or every `growth`-th part of the clock so
// far when that is more (0: never): each side's pace per unit swings over a search, and long
// stretches between checkpoints even it out (on a 25 x 35 board a stride of 128 conflicts left
// the winner waiting a fifth of its time), while the one that answered waits for the other to
// reach the next checkpoint, a sixteenth more than its own clock at most.
struct SatRacePace {
    std::int64_t stride = 128;
    std::int64_t growth = 16;
    // A pause on every tick of each solver, for tests that make one side slow.
    std::chrono::microseconds delay[2] = {};
};

class SatRace {
  public:
    // `stop` gets side 1's ticks since its last call; true: stop the race.
    SatRace(const std::function<bool(std::int64_t ticks)>& stop, const SatRacePace& pace);

    // Side k's check for a stop at `clock` (never less than at its last check); true stops it.
    bool Tick(int k, std::int64_t clock);
    // Side k's work ended at `clock`, with its answer or without (stopped).
    void Finish(int k, bool answered, std::int64_t clock);
    // On the calling thread, after side 0 ended: until side 1 ends too.
    void AwaitSolverOne();
    // Stops both at their next tick (a cancel, or leaving on an error).
    void Abort();

    // Once both ended: the side whose answer counts, or -1 when the race was stopped. Then
    // the ticks not yet given to `stop` are given (true: it says stop, and the answer is void).
    int Winner() const;
    bool ReportRest() { return AskStop(); }

  private:
    bool AskStop();
    bool Checked(int k, std::int64_t clock);
    std::int64_t Following(std::int64_t checkpoint) const;
    void Pause(int k, std::unique_lock<std::mutex>& lock);

    const std::function<bool(std::int64_t)>& stop_;
    const SatRacePace pace_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::atomic<bool> aborted_{false};
    std::atomic<std::int64_t> ticks_{0};  // side 1's, written by its thread
    std::int64_t reported_ = 0;           // calling thread only
    bool stopped_[2] = {false, false};    // each its own side's thread
    std::int64_t next_[2] = {0, 0};                    // the same
    // Under the mutex:
    std::int64_t reached_[2] = {0, 0};  // the last checkpoint each has come to
    bool done_[2] = {false, false};
    std::int64_t doneAt_[2] = {0, 0};
    bool answered_[2] = {false, false};
};

}  // namespace tallix
