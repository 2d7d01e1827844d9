/*
 * Each side calls Tick at its checks and Finish once at its end. Checked records every checkpoint
 * the clock passes, with the nodes there, and says stop once a checkpoint lies past the other
 * side's answer. Only the calling thread calls stop_, through AskStop, which hands it side 1's
 * ticks not yet reported. Abort and Finish wake the waiters on the condition variable, and Winner
 * and Nodes read the records once both sides have ended.
 */
#include "solver/counter/SatRace.h"

#include <algorithm>

namespace tallix {

namespace {
// How often the calling thread asks `stop` while it waits for the other side.
constexpr std::chrono::milliseconds kStopPoll{5};
}  // namespace

SatRace::SatRace(const std::function<bool(std::int64_t)>& stop, const SatRacePace& pace)
    : stop_(stop), pace_(pace) {}

// Only the ticks since the last call are passed, so each of side 1's ticks reaches `stop` exactly
// once.
bool SatRace::AskStop() {
    const std::int64_t ticks = ticks_.load(std::memory_order_relaxed);
    const std::int64_t fresh = ticks - reported_;
    reported_ = ticks;
    if (stop_(fresh)) {
        Abort();
        return true;
    }
    return false;
}

void SatRace::Abort() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // Set under the mutex, so that Pause cannot miss the flag between testing its predicate
        // and starting to wait.
        aborted_.store(true, std::memory_order_relaxed);
    }
    changed_.notify_all();
}

void SatRace::Pause(int k) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait_for(lock, pace_.delay[k],
                      [this] { return aborted_.load(std::memory_order_relaxed); });
}

std::int64_t SatRace::Following(std::int64_t checkpoint) const {
    // With stride 128 and growth 16, the checkpoint after 0 is 128, and the one after 4096 is 4096
    // + 256 = 4352.
    return checkpoint + std::max(pace_.stride, pace_.growth > 0 ? checkpoint / pace_.growth : 0);
}

bool SatRace::Tick(int k, std::int64_t clock, std::int64_t nodes) {
    // Once stopped, a side stays stopped without checking again.
    stopped_[k] = stopped_[k] || Checked(k, clock, nodes);
    return stopped_[k];
}

bool SatRace::Checked(int k, std::int64_t clock, std::int64_t nodes) {
    if (k == 1) {
        // Side 1's thread is the only writer, so a plain load and store suffice.
        ticks_.store(ticks_.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    }
    if (pace_.delay[k].count() > 0) {
        Pause(k);
    }
    if ((k == 0 && AskStop()) || aborted_.load(std::memory_order_relaxed)) {
        return true;
    }
    if (clock < next_[k]) {
        return false;
    }
    std::int64_t checkpoint = next_[k];
    // One clock step may pass several checkpoints; each is recorded with the current nodes, and
    // `checkpoint` ends as the last one not above the clock.
    while (next_[k] <= clock) {
        checkpoint = next_[k];
        passed_[k].emplace_back(checkpoint, nodes);
        next_[k] = Following(next_[k]);
    }
    const int other = 1 - k;
    const std::lock_guard<std::mutex> lock(mutex_);
    // Past the other's answer: no answer of this one can come before it any more.
    return done_[other] && answered_[other] && checkpoint > doneAt_[other];
}

void SatRace::Finish(int k, bool answered, std::int64_t clock, std::int64_t nodes) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        done_[k] = true;
        doneAt_[k] = clock;
        doneNodes_[k] = nodes;
        answered_[k] = answered;
    }
    changed_.notify_all();
}

void SatRace::AwaitSideOne() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!done_[1]) {
        changed_.wait_for(lock, kStopPoll);
        if (done_[1]) {
            break;
        }
        lock.unlock();
        AskStop();  // on a stop side 1 ends at its next tick
        lock.lock();
    }
}

int SatRace::Winner() const {
    if (aborted_.load(std::memory_order_relaxed)) {
        return -1;
    }
    // Side 0 wins a tie of clocks.
    if (answered_[0] && (!answered_[1] || doneAt_[0] <= doneAt_[1])) {
        return 0;
    }
    return answered_[1] ? 1 : -1;
}

std::int64_t SatRace::Nodes(int k) const {
    const int winner = Winner();
    if (winner < 0 || winner == k) {
        return doneNodes_[k];
    }
    // The checkpoints are recorded in rising order, so the first one past the winner's clock is
    // where the loser stopped.
    for (const auto& [checkpoint, nodes] : passed_[k]) {
        if (checkpoint > doneAt_[winner]) {
            return nodes;
        }
    }
    return doneNodes_[k];  // it answered, later, before its next checkpoint
}

}  // namespace tallix
