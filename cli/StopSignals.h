// SIGINT and SIGTERM as a request to stop long work and report what it has so far, instead of
// ending the process at once with nothing printed. The handler only sets a lock-free flag that
// the work reads (the counter's cancel), which is all a signal handler may safely do.
#pragma once

#include <atomic>

namespace tallix::cli {

// Installs the handlers. A second signal of either kind ends the process as usual.
void CatchStopSignals();

// Set once a signal arrived; the work reads it as its cancel flag.
const std::atomic<bool>& StopRequested();

// The signal that arrived, 0 when none.
int StopSignal();

// The exit status that says the process was stopped by that signal: 128 + its number
// (130 for SIGINT, 143 for SIGTERM), as shells report it.
int StoppedStatus();

}  // namespace tallix::cli
