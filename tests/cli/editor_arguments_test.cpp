// The editor's --help, --version and plain usage mistakes need no display: they are answered
// before Qt starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CliRun.h"

namespace tallix::test {
namespace {

// Starts the editor binary with RunWithoutDisplay and checks that --version, --help, -h, unknown
// options and extra file arguments are answered without a display. Successful answers exit with 0
// and write only to standard output. Mistakes exit with 2 and write only to standard error, with
// the usage line included.
TEST(EditorArguments, HelpAndVersionPrintWithoutADisplay) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"--version", std::string("tallix ") + TALLIX_VERSION + "\n"},
        {"--help", "usage: tallix [--] [FILE.sum]\n"},
        {"-h", "usage: tallix [--] [FILE.sum]\n"},
    };
    for (const auto& [option, start] : cases) {
        const CliRun run = RunWithoutDisplay(TALLIX_EDITOR_PATH, {option});
        EXPECT_EQ(run.exitCode, 0) << option << run.err;
        // Only the start of the output is checked, so the help may go on after the usage line.
        EXPECT_EQ(run.out.rfind(start, 0), 0u) << option << run.out;
        EXPECT_EQ(run.err, "") << option;
    }
}

TEST(EditorArguments, MistakesAreSaidWithoutADisplay) {
    // "-x.sum" starts with a dash, so it is read as an option and not a file name. The usage line
    // shows that "--" is needed to open such a file.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--bogus"}, "tallix: unknown option '--bogus'"},
        {{"-x.sum"}, "tallix: unknown option '-x.sum'"},
        {{"a.sum", "b.sum"}, "tallix: only one puzzle file can be opened, not also 'b.sum'"},
    };
    for (const auto& [arguments, start] : cases) {
        const CliRun run = RunWithoutDisplay(TALLIX_EDITOR_PATH, arguments);
        EXPECT_EQ(run.exitCode, 2) << start << run.err;
        EXPECT_EQ(run.err.rfind(start, 0), 0u) << run.err;
        EXPECT_NE(run.err.find("usage: tallix"), std::string::npos) << run.err;
        // Mistakes leave standard output empty, so scripts that read it get nothing.
        EXPECT_EQ(run.out, "") << start;
    }
}

}  // namespace
}  // namespace tallix::test
