// The batch commands' output: one line per input, in the order given, computed on a few threads.
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace tallix::cli {

struct LineOutcome {
    std::string line;  // without the line end
    bool readable = false;
    std::vector<std::string> warnings;  // to standard error, before the line is printed
};

// -j: a whole number of at least 1; any larger number than kMostJobs means as many as useful.
constexpr std::size_t kMostJobs = 64;
std::size_t DefaultJobs();

// A line of progress on standard error, redrawn in place (\r) while work runs and cleared
// before anything else is written and at the end, so the output lines and warnings never share
// a line with it. Shown only when standard error is a terminal.
class StatusLine {
  public:
    StatusLine();
    ~StatusLine();
    StatusLine(const StatusLine&) = delete;
    StatusLine& operator=(const StatusLine&) = delete;

    bool shown() const { return shown_; }
    // Draws text over the last one, from any thread.
    void Show(const std::string& text);
    void Clear();
    // Clears the line and keeps it clear while the lock is held, for other output.
    std::unique_lock<std::mutex> Quiet();

  private:
    void ClearLocked();

    bool shown_;
    std::mutex mutex_;
    std::size_t drawn_ = 0;  // characters on the line now
};

// Prints compute(i) for i in [0, count) in order on standard output, computed on up to `jobs`
// threads. Returns the exit status: 0 all inputs readable, 1 some unreadable or standard output
// not writable (checked before any work, so no result is computed only to be lost). A status
// line, when given, is cleared before each output.
int PrintLinesInOrder(const std::string& command, std::size_t count, std::size_t jobs,
                      const std::function<LineOutcome(std::size_t)>& compute,
                      StatusLine* status = nullptr);

}  // namespace tallix::cli
