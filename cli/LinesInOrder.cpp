#include "cli/LinesInOrder.h"

#include <fcntl.h>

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
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMostJobs);
}

int PrintLinesInOrder(const std::string& command, std::size_t count, std::size_t jobs,
                      const std::function<LineOutcome(std::size_t)>& compute) {
    if (::fcntl(1, F_GETFD) == -1) {
        return OutputFailure(command, errno);
    }
    bool allRead = true;
    int outputError = 0;
    OrderedParallelMap<LineOutcome>(count, jobs, compute, [&](std::size_t, LineOutcome outcome) {
        allRead = allRead && outcome.readable;
        for (const std::string& warning : outcome.warnings) {
            std::fprintf(stderr, "tallix-cli %s: warning: %s\n", command.c_str(), warning.c_str());
        }
        outcome.line += '\n';
        errno = 0;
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
