#include "solver/counter/SatRace.h"

#include <algorithm>

namespace tallix {

namespace {
// How often the calling thread asks `stop` while it waits for the other solver.
constexpr std::chrono::milliseconds kStopPoll{5};
}  // namespace

SatRace::SatRace(const std::function<bool(std::int64_t)>& stop, const SatRacePace& pace)
    : stop_(stop), pace_(pace) {}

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
        aborted_.store(true, std::memory_order_relaxed);
    }
    changed_.notify_all();
}

void SatRace::Pause(int k, std::unique_lock<std::mutex>& lock) {
    changed_.wait_for(lock, pace_.delay[k],
                      [this] { return aborted_.load(std::memory_order_relaxed); });
}

std::int64_t SatRace::Following(std::int64_t checkpoint) const {
    return checkpoint + std::max(pace_.stride, pace_.growth > 0 ? checkpoint / pace_.growth : 0);
}

bool SatRace::Tick(int k, std::int64_t clock) {
    stopped_[k] = stopped_[k] || Checked(k, clock);
    return stopped_[k];
}

bool SatRace::Checked(int k, std::int64_t clock) {
    if (k == 1) {
        ticks_.store(ticks_.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    }
    if (pace_.delay[k].count() > 0) {
        std::unique_lock<std::mutex> lock(mutex_);
        Pause(k, lock);
    }
    if (k == 0 && AskStop()) {
        return true;
    }
    if (aborted_.load(std::memory_order_relaxed)) {
        return true;
    }
    if (clock < next_[k]) {
        return false;
    }
    std::int64_t checkpoint = next_[k];
    while (next_[k] <= clock) {
        checkpoint = next_[k];
        next_[k] = Following(next_[k]);
    }
    const int other = 1 - k;
    std::unique_lock<std::mutex> lock(mutex_);
    reached_[k] = checkpoint;
    changed_.notify_all();
    for (;;) {
        if (aborted_.load(std::memory_order_relaxed)) {
            return true;
        }
        if (done_[other]) {
            // This is the first checkpoint past the other's answer when it lies behind: no
            // answer of this one can come before it any more.
            return checkpoint > doneAt_[other];
        }
        if (reached_[other] >= checkpoint) {
            return false;
        }
        if (k == 0) {
            changed_.wait_for(lock, kStopPoll);
            lock.unlock();
            const bool stop = AskStop();
            lock.lock();
            if (stop) {
                return true;
            }
        } else {
            changed_.wait(lock);
        }
    }
}

void SatRace::Finish(int k, bool answered, std::int64_t clock) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        done_[k] = true;
        doneAt_[k] = clock;
        answered_[k] = answered;
    }
    changed_.notify_all();
}

void SatRace::AwaitSolverOne() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!done_[1]) {
        changed_.wait_for(lock, kStopPoll);
        if (done_[1]) {
            break;
        }
        lock.unlock();
        AskStop();  // on a stop solver 1 ends at its next tick
        lock.lock();
    }
}

int SatRace::Winner() const {
    if (aborted_.load(std::memory_order_relaxed)) {
        return -1;
    }
    if (answered_[0] && (!answered_[1] || doneAt_[0] <= doneAt_[1])) {
        return 0;
    }
    return answered_[1] ? 1 : -1;
}

}  // namespace tallix
