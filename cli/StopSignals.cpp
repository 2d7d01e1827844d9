/*
 * Turns the first SIGINT or SIGTERM into a stored flag and signal number that long work polls
 * through StopRequested, then restores the default action so that a later signal ends the process.
 * CatchStopSignals must run before the work starts. StoppedStatus only makes sense after a signal:
 * with none it gives 128.
 */
#include "cli/StopSignals.h"

#include <csignal>
#include <cstring>

namespace tallix::cli {

namespace {

static_assert(std::atomic<bool>::is_always_lock_free, "the handler may only touch lock-free data");
static_assert(std::atomic<int>::is_always_lock_free, "the handler may only touch lock-free data");

std::atomic<bool> gStop{false};
std::atomic<int> gSignal{0};

extern "C" void OnStopSignal(int signal) {
    int none = 0;
    // The exchange succeeds only while the stored number is still 0, so the first signal's number
    // is kept.
    gSignal.compare_exchange_strong(none, signal);
    gStop.store(true);
    // A second signal of either kind ends the process as usual.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    ::sigaction(SIGINT, &fallback, nullptr);
    ::sigaction(SIGTERM, &fallback, nullptr);
}

}  // namespace

void CatchStopSignals() {
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // With SA_RESTART, system calls that the signal interrupts resume instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
}

const std::atomic<bool>& StopRequested() {
    return gStop;
}

int StopSignal() {
    return gSignal.load();
}

int StoppedStatus() {
    return 128 + gSignal.load();
}

}  // namespace tallix::cli
