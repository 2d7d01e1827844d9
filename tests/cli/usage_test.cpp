// Bad usage: every command says what is wrong before the usage, and exits with 2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CliRun.h"

namespace tallix::test {
namespace {

// Each case pairs arguments with the exact reason. Standard error must start with that reason,
// then a blank line, then the usage, while the exit code is 2 and standard output stays empty.
TEST(Usage, EveryMistakeIsNamedBeforeTheUsage) {
    const std::string puzzle = TALLIX_TEST_DATA "/print/solved-12x12.sum";
    // The cases include a missing command, an unknown command, a missing option value, a
    // non-numeric value, too few files, unknown options (including a file-like "-o.pdf" that is
    // taken as an option) and out-of-range counts.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{}, "tallix-cli: no command given"},
        {{"frobnicate"}, "tallix-cli: unknown command 'frobnicate'"},
        {{"new", "--width"}, "tallix-cli new: missing value after '--width'"},
        {{"new", "--width", "ten", "x.sum"}, "tallix-cli new: --width 'ten' is not a number"},
        {{"export", puzzle}, "tallix-cli export: expected FILE.sum and OUT.txt"},
        {{"export", "-x", puzzle, "o.txt"}, "tallix-cli export: unknown option '-x'"},
        {{"render", "--fast", puzzle, "o.png"}, "tallix-cli render: unknown option '--fast'"},
        {{"print"}, "tallix-cli print: expected FILE.sum and OUT.pdf"},
        {{"print", puzzle, "-o.pdf"}, "tallix-cli print: unknown option '-o.pdf'"},
        {{"solve", "-j", "0", puzzle},
         "tallix-cli solve: -j needs a whole number of at least 1, not '0'"},
        {{"solve"}, "tallix-cli solve: no puzzle file"},
        {{"check"}, "tallix-cli check: no puzzle file"},
        {{"check", "--limit", "0", puzzle},
         "tallix-cli check: --limit needs a whole number of at least 1, not '0'"},
        {{"convert", puzzle}, "tallix-cli convert: expected IN and OUT"},
        {{"convert", "--to", "pdf", puzzle, "o"},
         "tallix-cli convert: --to 'pdf' is none of sum, url, pzprv3, grid, png, svg"},
    };
    for (const auto& [args, reason] : cases) {
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.exitCode, 2) << reason;
        // rfind at position 0 returns 0 only when the text begins with the prefix, so a reason
        // printed after other text fails.
        EXPECT_EQ(run.err.rfind(reason + "\n\nusage: tallix-cli", 0), 0u) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

// The version comes from the one number in CMake, which the about box and the package show too.
TEST(Usage, VersionIsTheProjectsVersion) {
    const CliRun run = RunCli({"--version"});
    EXPECT_EQ(run.exitCode, 0);
    // The whole standard output must be the program name, the version given to the build, and a
    // newline, with nothing else.
    EXPECT_EQ(run.out, std::string("tallix-cli ") + TALLIX_VERSION + "\n");
}

}  // namespace
}  // namespace tallix::test
