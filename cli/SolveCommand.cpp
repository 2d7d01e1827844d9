// Placeholder until this command lands.
#include <cstdio>

#include "cli/Commands.h"

namespace tallix::cli {

int RunSolve(const Arguments&) {
    std::fputs("tallix-cli solve: not available yet\n", stderr);
    return 2;
}

}  // namespace tallix::cli
