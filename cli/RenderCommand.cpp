// Placeholder until this command lands.
#include <cstdio>

#include "cli/Commands.h"

namespace tallix::cli {

int RunRender(const Arguments&) {
    std::fputs("tallix-cli render: not available yet\n", stderr);
    return 2;
}

}  // namespace tallix::cli
