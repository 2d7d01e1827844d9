// The command line shared by the benches that walk the published puzzles:
//   [--repeat N] [--slowest K] [--only KEY]
// the corpus they read and the CPU clock they time with. A bench that repeats nothing leaves
// --repeat out of its usage.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace tallix::bench {

// The CPU time of the whole process: the machines are shared, wall time would time the others.
inline double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct PublishedBenchOptions {
    int repeat = 5;
    std::size_t slowest = 10;
    std::string only;  // a part of the puzzles' keys; empty: every puzzle

    bool Wanted(const std::string& key) const {
        return only.empty() || key.find(only) != std::string::npos;
    }
};

// False (after printing the usage) on a word it does not know.
inline bool ReadPublishedBenchOptions(int argc, char** argv, bool repeats,
                                      PublishedBenchOptions& options) {
    for (int i = 1; i < argc; ++i) {
        if (repeats && std::strcmp(argv[i], "--repeat") == 0 && i + 1 < argc) {
            options.repeat = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--slowest") == 0 && i + 1 < argc) {
            options.slowest = static_cast<std::size_t>(std::max(1, std::atoi(argv[++i])));
        } else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) {
            options.only = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s %s[--slowest K] [--only KEY]\n", argv[0],
                         repeats ? "[--repeat N] " : "");
            return false;
        }
    }
    return true;
}

}  // namespace tallix::bench
