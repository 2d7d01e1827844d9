// The batch commands' output: one line per input, in the order given, computed on a few threads.
#pragma once

#include <cstddef>
#include <functional>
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

// Prints compute(i) for i in [0, count) in order on standard output, computed on up to `jobs`
// threads. Returns the exit status: 0 all inputs readable, 1 some unreadable or standard output
// not writable (checked before any work, so no result is computed only to be lost).
int PrintLinesInOrder(const std::string& command, std::size_t count, std::size_t jobs,
                      const std::function<LineOutcome(std::size_t)>& compute);

}  // namespace tallix::cli
