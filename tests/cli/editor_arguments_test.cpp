// The editor's --help and --version need no display: they are answered before Qt starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CliRun.h"

namespace tallix::test {
namespace {

TEST(EditorArguments, HelpAndVersionPrintWithoutADisplay) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"--version", std::string("tallix ") + TALLIX_VERSION + "\n"},
        {"--help", "usage: tallix [--] [FILE.sum]\n"},
        {"-h", "usage: tallix [--] [FILE.sum]\n"},
    };
    for (const auto& [option, start] : cases) {
        const CliRun run = RunWithoutDisplay(TALLIX_EDITOR_PATH, {option});
        EXPECT_EQ(run.exitCode, 0) << option << run.err;
        EXPECT_EQ(run.out.rfind(start, 0), 0u) << option << run.out;
        EXPECT_EQ(run.err, "") << option;
    }
}

}  // namespace
}  // namespace tallix::test
