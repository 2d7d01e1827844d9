// Two sides of one count on two threads, with a winner that does not depend on timing.
//
// Each side's work is the same on every machine up to any point of its own clock (the counter's
// nodes times white cells, a SAT solver's conflicts times a fixed rate), so the race is decided
// in those units, not in time: the answer given at the smaller clock wins, side 0's on a tie.
// Neither waits for the other while both work, so each keeps a core to itself; a side stops at
// the first checkpoint of its clock past the other's answer, and one that answers first waits
// until the other has passed it or answered. The nodes each side is charged with are those at
// that checkpoint (remembered when it ran ahead), so they are the same on every run too.
//
// Side 0 runs on the calling thread, which alone asks `stop` (it may call the caller's progress
// callback); side 1 runs on a second thread and only reads a flag. While the calling thread
// waits, it asks `stop` every few milliseconds, so a cancel is seen as promptly.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace tallix {

// Checkpoints come every `stride` units of the clock, or every `growth`-th part of the clock so
// far when that is more (0: never): a side that lost runs on to the next checkpoint past the
// answer, a sixteenth more than the answer's clock at most.
struct SatRacePace {
    std::int64_t stride = 128;
    std::int64_t growth = 16;
    // A pause on every tick of each side, for tests that make one side slow.
    std::chrono::microseconds delay[2] = {};
};

class SatRace {
  public:
    // `stop` gets side 1's ticks since its last call (for the progress); true: stop the race.
    SatRace(const std::function<bool(std::int64_t ticks)>& stop, const SatRacePace& pace);

    // Side k's check for a stop at `clock` (never less than at its last check) with `nodes`
    // done so far; true stops it.
    bool Tick(int k, std::int64_t clock, std::int64_t nodes);
    // Side k's work ended at `clock` with `nodes` done, with its answer or without (stopped).
    void Finish(int k, bool answered, std::int64_t clock, std::int64_t nodes);
    // On the calling thread, after side 0 ended: until side 1 ends too.
    void AwaitSideOne();
    // Stops both at their next tick (a cancel, or leaving on an error).
    void Abort();

    // Once both ended: the side whose answer counts, or -1 when the race was stopped. Then
    // the ticks not yet given to `stop` are given (true: it says stop, and the answer is void).
    int Winner() const;
    bool ReportRest() { return AskStop(); }
    // Once both ended with a winner: the nodes side k is charged with, all of the winner's, the
    // loser's at its first checkpoint past the answer.
    std::int64_t Nodes(int k) const;

  private:
    bool AskStop();
    bool Checked(int k, std::int64_t clock, std::int64_t nodes);
    std::int64_t Following(std::int64_t checkpoint) const;
    void Pause(int k);

    const std::function<bool(std::int64_t)>& stop_;
    const SatRacePace pace_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::atomic<bool> aborted_{false};
    std::atomic<std::int64_t> ticks_{0};  // side 1's, written by its thread
    std::int64_t reported_ = 0;           // calling thread only
    // Each written by its own side's thread only, read by the other once both ended:
    bool stopped_[2] = {false, false};
    std::int64_t next_[2] = {0, 0};
    std::vector<std::pair<std::int64_t, std::int64_t>> passed_[2];  // checkpoint, nodes there
    // Under the mutex:
    bool done_[2] = {false, false};
    std::int64_t doneAt_[2] = {0, 0};
    std::int64_t doneNodes_[2] = {0, 0};
    bool answered_[2] = {false, false};
};

}  // namespace tallix
