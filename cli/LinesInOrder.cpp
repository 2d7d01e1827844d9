/*
 * Runs each input's computation through OrderedParallelMap and prints the results to standard
 * output in input order, each after its warnings. StatusLine draws a progress line on standard
 * error. Its mutex guards both redrawing and clearing, and the delivery callback holds it through
 * Quiet while writing, so progress never interleaves with output. After the first write error,
 * later lines are no longer written, but every remaining result is still taken.
 */
#include "cli/LinesInOrder.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>

#include "cli/CommandLine.h"
#include "cli/OrderedParallelMap.h"

namespace tallix::cli {

namespace {

int OutputFailure(const std::string& command, int err) {
    return Failure(command, "cannot write 'standard output': " + std::string(std::strerror(err)));
}

}  // namespace

std::size_t DefaultJobs() {
    // hardware_concurrency may return 0 when unknown; the clamp turns that into 1 and caps large
    // counts at kMostJobs.
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMostJobs);
}

StatusLine::StatusLine() : shown_(::isatty(2) == 1) {}

StatusLine::~StatusLine() {
    Clear();
}

void StatusLine::Show(const std::string& text) {
    if (!shown_) {
        return;
    }
    // Kept within the terminal's width, since \r returns to the start of the last row only.
    std::string shown = text;
    struct winsize size {};
    // Example: with 80 columns, a 100-byte text keeps 79 bytes, leaving the last column empty.
    if (::ioctl(2, TIOCGWINSZ, &size) == 0 && size.ws_col > 1 && shown.size() >= size.ws_col) {
        shown.resize(size.ws_col - 1u);
        // Trailing continuation bytes (10xxxxxx) go first, then a lead byte (11xxxxxx) whose
        // sequence was cut, so no UTF-8 character is left split; a whole character may be dropped
        // too.
        while (!shown.empty() && (static_cast<unsigned char>(shown.back()) & 0xC0) == 0x80) {
            shown.pop_back();
        }
        if (!shown.empty() && static_cast<unsigned char>(shown.back()) >= 0xC0) {
            shown.pop_back();
        }
    }
    const std::lock_guard<std::mutex> lock(mutex_);
    std::string line = "\r" + shown;
    // A shorter text is followed by spaces over the old tail and drawn again, so the cursor ends
    // right after it; drawn_ counts bytes.
    if (shown.size() < drawn_) {
        line += std::string(drawn_ - shown.size(), ' ') + "\r" + shown;
    }
    drawn_ = shown.size();
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

void StatusLine::Clear() {
    const std::lock_guard<std::mutex> lock(mutex_);
    ClearLocked();
}

std::unique_lock<std::mutex> StatusLine::Quiet() {
    std::unique_lock<std::mutex> lock(mutex_);
    ClearLocked();
    return lock;
}

void StatusLine::ClearLocked() {
    if (!shown_ || drawn_ == 0) {
        return;
    }
    const std::string blank = "\r" + std::string(drawn_, ' ') + "\r";
    std::fwrite(blank.data(), 1, blank.size(), stderr);
    std::fflush(stderr);
    drawn_ = 0;
}

int PrintLinesInOrder(const std::string& command, std::size_t count, std::size_t jobs,
                      const std::function<LineOutcome(std::size_t)>& compute, StatusLine* status) {
    // F_GETFD fails when descriptor 1 is closed, which is found before any item is computed.
    if (::fcntl(1, F_GETFD) == -1) {
        return OutputFailure(command, errno);
    }
    bool allRead = true;
    int outputError = 0;
    OrderedParallelMap<LineOutcome>(count, jobs, compute, [&](std::size_t, LineOutcome outcome) {
        allRead = allRead && outcome.readable;
        std::unique_lock<std::mutex> quiet;
        if (status != nullptr) {
            quiet = status->Quiet();
        }
        for (const std::string& warning : outcome.warnings) {
            std::fprintf(stderr, "tallix-cli %s: warning: %s\n", command.c_str(), warning.c_str());
        }
        outcome.line += '\n';
        // errno is reset so a failure of fwrite or fflush can be read from it; when they fail
        // without setting it, EIO is reported instead.
        errno = 0;
        // Once a write failed, later lines are skipped and only the first error is reported.
        if (outputError == 0 && (std::fwrite(outcome.line.data(), 1, outcome.line.size(), stdout) !=
                                     outcome.line.size() ||
                                 std::fflush(stdout) != 0)) {
            outputError = errno != 0 ? errno : EIO;
        }
    });
    if (outputError != 0) {
        return OutputFailure(command, outputError);
    }
    return allRead ? 0 : 1;
}

}  // namespace tallix::cli
