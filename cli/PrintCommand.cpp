// Placeholder until this command lands.
#include <cstdio>

#include "cli/Commands.h"

namespace tallix::cli {

int RunPrint(const Arguments&) {
    std::fputs("tallix-cli print: not available yet\n", stderr);
    return 2;
}

}  // namespace tallix::cli
