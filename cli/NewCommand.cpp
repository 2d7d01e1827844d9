// Placeholder until this command lands.
#include <cstdio>

#include "cli/Commands.h"

namespace tallix::cli {

int RunNew(const Arguments&) {
    std::fputs("tallix-cli new: not available yet\n", stderr);
    return 2;
}

}  // namespace tallix::cli
