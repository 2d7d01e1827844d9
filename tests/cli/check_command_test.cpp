// tallix-cli check on valid, ambiguous, unsolvable, broken and unreadable puzzles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/CliFiles.h"
#include "support/CliRun.h"
#include "support/TempDir.h"

namespace tallix::test {
namespace {

// The text is split at each newline. Anything after the last newline is dropped, so an
// unterminated final line is not counted.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

class CheckCommand : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    // A 5 x 5 grid text with a 2 x 2 block: column clues a, b and row clues c, d.
    std::string Block(const std::string& name, const std::string& clues) {
        // The clue text supplies the first three rows, and the fixed tail completes row 3 and adds
        // rows 4 and 5. For example, ",4 0 0 " plus "- -" gives row 3 as ",4 0 0 - -".
        const std::string path = dir_.path() + "/" + name;
        WriteBytes(path, clues + "- -\n- - - - -\n- - - - -\n");
        return path;
    }
    TempDir dir_;
};

TEST_F(CheckCommand, CountsAndShowsWhereTwoSolutionsDiffer) {
    // With column clues 3 and 4 and row clues 3 and 4, the only filling is 2 1 over 1 3. With all
    // four clues at 3 there are two fillings. With columns 3, 3 and rows 3, 4 the column sums
    // total 6 and the row sums 7, so there is none.
    const std::string unique = Block("unique.txt", "5 5\n- 3, 4, - -\n,3 0 0 - -\n,4 0 0 ");
    const std::string twice = Block("twice.txt", "5 5\n- 3, 3, - -\n,3 0 0 - -\n,3 0 0 ");
    const std::string none = Block("none.txt", "5 5\n- 3, 3, - -\n,3 0 0 - -\n,4 0 0 ");
    // Row 3 starts with a bare black cell, so its across run has no clue.
    const std::string broken = Block("broken.txt", "5 5\n- 3, 4, - -\n,3 0 0 - -\n- 0 0 ");
    const std::string missing = dir_.path() + "/missing.sum";
    // Five inputs run with three jobs. Their lines are read in argument order, and the whole run
    // ends with exit code 1.
    const CliRun run = RunCli({"check", "-j", "3", unique, twice, none, broken, missing});
    EXPECT_EQ(run.exitCode, 1);
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 5u) << run.out;
    // The first row of each solution is all black cells.
    const std::string rows = "\"# # # # #\",";
    EXPECT_EQ(lines[0], "{\"file\":\"" + unique +
                            "\",\"solutions\":1,\"complete\":true,\"wellFormed\":true,"
                            "\"solution\":[" +
                            rows +
                            "\"# 2 1 # #\",\"# 1 3 # #\","
                            "\"# # # # #\",\"# # # # #\"],\"nodes\":1}")
        << lines[0];
    EXPECT_NE(lines[1].find("\"solutions\":2,\"complete\":true,\"wellFormed\":true,\"solution\":["),
              std::string::npos)
        << lines[1];
    EXPECT_NE(lines[1].find("\"second\":["), std::string::npos);
    // Either order of the two solutions' first differing digit is accepted.
    EXPECT_TRUE(lines[1].find("\"differ\":{\"column\":1,\"row\":1,\"first\":1,\"second\":2}") !=
                    std::string::npos ||
                lines[1].find("\"differ\":{\"column\":1,\"row\":1,\"first\":2,\"second\":1}") !=
                    std::string::npos)
        << lines[1];
    // For the puzzle without a solution, the node count is not pinned.
    EXPECT_NE(lines[2].find("\"solutions\":0,\"complete\":true,\"wellFormed\":true,\"nodes\":"),
              std::string::npos)
        << lines[2];
    // The black cell at (0, 2) has no across clue for the run after it.
    EXPECT_NE(lines[3].find("\"solutions\":0,\"complete\":true,\"wellFormed\":false,"
                            "\"errorColumn\":0,\"errorRow\":2,\"errorKind\":1,\"nodes\":0}"),
              std::string::npos)
        << lines[3];
    // rfind at position 0 is a prefix test, so the rest of the "cannot open" message may vary.
    EXPECT_EQ(lines[4].rfind("{\"file\":\"" + missing +
                                 "\",\"status\":3,\"verdict\":\"unreadable\",\"error\":\"cannot "
                                 "open",
                             0),
              0u)
        << lines[4];
    // Only the malformed puzzle writes a warning to standard error; the missing file is reported
    // on standard output alone.
    EXPECT_EQ(run.err, "tallix-cli check: warning: '" + broken +
                           "': the across run after the black cell at column 0, row 2 has no "
                           "clue\n");

    // With --limit 1 the count stops at one solution, which is reported as complete with no second
    // solution shown, and the exit code is 0.
    const CliRun limited = RunCli({"check", "--limit", "1", twice});
    EXPECT_EQ(limited.exitCode, 0);
    EXPECT_NE(limited.out.find("\"solutions\":1,\"complete\":true"), std::string::npos);
    EXPECT_EQ(limited.out.find("second"), std::string::npos);
}

// Both fillings of the block put 1 beside 2: the non-consecutive rule leaves no solution.
TEST_F(CheckCommand, AppliesTheNonConsecutiveRule) {
    const std::string twice = Block("twice.txt", "5 5\n- 3, 3, - -\n,3 0 0 - -\n,3 0 0 ");
    const CliRun run = RunCli({"check", "--nonconsecutive", twice});
    EXPECT_NE(run.out.find("\"solutions\":0,"), std::string::npos) << run.out;
}

TEST_F(CheckCommand, RefusesBadUsageWithTwo) {
    const std::string twice = Block("twice.txt", "5 5\n- 3, 3, - -\n,3 0 0 - -\n,3 0 0 ");
    // Each malformed command line must end with exit code 2, print nothing on standard output, and
    // write the usage to standard error. --help on its own exits with 0.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"check"},
                                               {"check", "--limit", "0", twice},
                                               {"check", "--limit", "x", twice},
                                               {"check", "-j", "0", twice},
                                               {"check", "--fast", twice}}) {
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.exitCode, 2) << args.back();
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("usage: tallix-cli check"), std::string::npos);
    }
    EXPECT_EQ(RunCli({"check", "--help"}).exitCode, 0);
}

}  // namespace
}  // namespace tallix::test
