// tallix-cli generate: seeded puzzles written safely, one JSON line each, bad arguments refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/CliFiles.h"
#include "support/CliRun.h"
#include "support/TempDir.h"
#include "support/TextShape.h"

namespace tallix::test {
namespace {

// Runs tallix-cli generate in a fresh TempDir for each test and checks the puzzles it writes, its
// output of one JSON line per puzzle, and its errors. Some tests check the generated files with
// the check and solve commands, confirming one solution and a complete search. The tests fix the
// exit codes: 0 when puzzles are written, 1 when no puzzle can be made or written, 2 for bad
// arguments. In every failing case nothing is written.
class GenerateCommand : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    std::string Path(const std::string& name) const { return dir_.path() + "/" + name; }
    TempDir dir_;
};

// The same seed gives the same bytes; every puzzle made has exactly one solution.
TEST_F(GenerateCommand, WritesReproduciblePuzzlesWithOneSolution) {
    const std::vector<std::string> size = {"--width", "8", "--height", "8"};
    // args is taken by value and gets the size options, then "generate", put in front of it, so
    // each call runs "generate --width 8 --height 8" followed by its own arguments.
    auto generate = [&](std::vector<std::string> args) {
        args.insert(args.begin(), size.begin(), size.end());
        args.insert(args.begin(), "generate");
        return RunCli(args);
    };
    const CliRun one = generate({"--seed", "7", Path("a.sum")});
    ASSERT_EQ(one.exitCode, 0) << one.err;
    // The JSON line's shape: the file path, the seed, a star count from 1 to 5, a score with one
    // decimal place and the time in seconds with three decimal places.
    EXPECT_TRUE(TextShape(one.out)
                    .text("{\"file\":\"" + Path("a.sum") + "\",\"seed\":7,\"stars\":")
                    .digitIn('1', '5')
                    .text(",\"score\":")
                    .decimal(1)
                    .text(",\"seconds\":")
                    .decimal(3)
                    .text("}\n")
                    .matches())
        << one.out;
    // With --count 2, seed 6 and a folder as the output, the puzzles are named by their seeds, 6
    // and 7, one after the other.
    const CliRun folder = generate({"--seed", "6", "--count", "2", Path("set")});
    ASSERT_EQ(folder.exitCode, 0) << folder.err;
    EXPECT_EQ(Entries(Path("set")), (std::vector<std::string>{"puzzle-6.sum", "puzzle-7.sum"}));
    // puzzle-7 uses the same seed and size as a.sum, so the bytes must match, which proves the
    // output depends only on the seed.
    EXPECT_EQ(ReadBytes(Path("set/puzzle-7.sum")), ReadBytes(Path("a.sum")));
    EXPECT_NE(folder.out.find("\"file\":\"" + Path("set") + "/puzzle-6.sum\",\"seed\":6,"),
              std::string::npos)
        << folder.out;

    // check writes one JSON line per file in the order given. Each line must report one solution
    // and a search that completed within the limit of 3.
    const CliRun check = RunCli({"check", "--limit", "3", Path("a.sum"), Path("set/puzzle-6.sum")});
    EXPECT_EQ(check.exitCode, 0);
    const std::string unique = "\"solutions\":1,\"complete\":true,";
    EXPECT_TRUE(
        TextShape(check.out).text("{").lineWith(unique).text("{").lineWith(unique).matches())
        << check.out;

    // A star target is met, and a seed far beyond 2^53 is kept exactly.
    const CliRun stars =
        generate({"--stars", "2", "--seed", "18446744073709551615", Path("stars.sum")});
    ASSERT_EQ(stars.exitCode, 0) << stars.err;
    EXPECT_NE(stars.out.find("\"seed\":18446744073709551615,\"stars\":2,"), std::string::npos)
        << stars.out;
}

TEST_F(GenerateCommand, SaysWhenNoTryMeetsTheTarget) {
    // A score range of 0 to 0.1 with a single try is not met here, so the command exits with 1,
    // prints no JSON line and writes no file.
    const CliRun run = RunCli({"generate", "--width", "8", "--height", "8", "--score", "0-0.1",
                               "--tries", "1", "--seed", "5", Path("x.sum")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "tallix-cli generate: seed 5: no puzzle met the target in 1 try\n");
    EXPECT_EQ(ReadBytes(Path("x.sum")), "<missing>");
}

TEST_F(GenerateCommand, RefusesBadArgumentsWithTwo) {
    const std::string out = Path("x.sum");
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{}, "expected one OUTDIR or OUT.sum"},
        {{out, Path("y.sum")}, "expected one OUTDIR or OUT.sum"},
        {{"--width", "4", out}, "--width must be at least 5, not 4"},
        {{"--height", "36", out}, "--height must be at most 35, not 36"},
        {{"--height", std::string(30, '9'), out},
         "--height must be at most 35, not " + std::string(24, '9') + "... (30 bytes)"},
        {{"--width", "ten", out}, "--width 'ten' is not a whole number"},
        {{"--stars", "6", out}, "--stars must be at most 5, not 6"},
        {{"--stars", "0", out}, "--stars must be at least 1, not 0"},
        {{"--stars", "2", "--score", "1-3", out}, "--stars and --score exclude each other"},
        {{"--score", "40-20", out}, "--score '40-20' is no range A-B"},
        {{"--score", "-5", out}, "--score '-5' is no range A-B"},
        {{"--seed", "-1", out}, "--seed '-1' is not a whole number"},
        {{"--seed", "18446744073709551616", out}, "is not a whole number"},
        {{"--count", "0", out}, "--count must be at least 1, not 0"},
        {{"--count", "100001", out}, "--count must be at most 100000, not 100001"},
        {{"--count", "2", out}, "--count 2 needs an OUTDIR"},
        {{"--tries", "0", out}, "--tries must be at least 1, not 0"},
        {{"--tries", "-1", out}, "--tries '-1' is not a whole number"},
    };
    for (const auto& [args, reason] : cases) {
        std::vector<std::string> command{"generate"};
        command.insert(command.end(), args.begin(), args.end());
        const CliRun run = RunCli(command);
        EXPECT_EQ(run.exitCode, 2) << reason;
        EXPECT_EQ(run.err.rfind("tallix-cli generate: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(reason), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    // Every case above names `out`, so no refused run created it.
    EXPECT_EQ(ReadBytes(out), "<missing>");
    EXPECT_EQ(RunCli({"generate", "--help"}).exitCode, 0);
}

TEST_F(GenerateCommand, NamesAnOutputItCannotWrite) {
    WriteBytes(Path("file"), "x");
    // An existing file used where a folder is expected is refused with exit code 1, as is a .sum
    // path whose parent folder is missing.
    const CliRun intoFile = RunCli({"generate", "--width", "6", "--height", "6", Path("file")});
    EXPECT_EQ(intoFile.exitCode, 1);
    EXPECT_NE(intoFile.err.find("cannot write into '" + Path("file") + "': not a folder"),
              std::string::npos)
        << intoFile.err;
    const CliRun noFolder =
        RunCli({"generate", "--width", "6", "--height", "6", Path("none/x.sum")});
    EXPECT_EQ(noFolder.exitCode, 1);
    EXPECT_NE(noFolder.err.find("cannot write '" + Path("none/x.sum") + "'"), std::string::npos)
        << noFolder.err;
}

// The author's black cells stay and a given clue stays; a pattern that cannot be filled is
// named with its place and nothing is written.
TEST_F(GenerateCommand, FillsAnAuthorsPattern) {
    // Grid text: a cross-shaped 6 x 6 board, the across clue 3 at the upper left given.
    WriteBytes(Path("cross.txt"),
               "6 6\n- - - - - -\n- ,3 0 0 - -\n- 0 0 0 0 -\n"
               "- 0 0 0 0 -\n- - 0 0 - -\n- - - - - -\n");
    const CliRun run =
        RunCli({"generate", "--pattern", Path("cross.txt"), "--seed", "4", Path("cross.sum")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("\"seed\":4,\"stars\":"), std::string::npos) << run.out;
    const CliRun check = RunCli({"check", Path("cross.sum")});
    EXPECT_NE(check.out.find("\"solutions\":1,\"complete\":true,"), std::string::npos);
    const CliRun solved = RunCli({"solve", Path("cross.sum")});
    EXPECT_NE(solved.out.find("\"verdict\":\"solved\""), std::string::npos) << solved.out;
    // The solved board is printed row by row. The first row of the cross pattern is all black
    // cells, and so is the start of the second.
    EXPECT_NE(solved.out.find("\"board\":[\"# # # # # #\",\"# # "), std::string::npos)
        << solved.out;
    // A puzzle as its own pattern: every clue is given, so it comes out as it went in.
    ASSERT_EQ(RunCli({"generate", "--pattern", Path("cross.sum"), Path("again.sum")}).exitCode, 0);
    EXPECT_EQ(ReadBytes(Path("again.sum")), ReadBytes(Path("cross.sum")));

    // Column 1 of row 1 is a white cell with black cells to its left and right, which forms an
    // across run of one cell.
    WriteBytes(Path("lone.txt"), "5 5\n- - - - -\n- 0 - 0 -\n- 0 - 0 -\n- 0 0 0 -\n- - - - -\n");
    // Every clue given, and no digits make them (the columns add up to 7, the rows to 6).
    WriteBytes(Path("none.txt"),
               "5 5\n- - - - -\n- - 3, 4, -\n- ,3 0 0 -\n- ,3 0 0 -\n- - - - -\n");
    const std::vector<std::pair<std::vector<std::string>, std::string>> refused = {
        {{"--pattern", Path("lone.txt"), Path("x.sum")},
         "tallix-cli generate: cannot fill '" + Path("lone.txt") +
             "': column 1, row 1: a white cell alone in its across run (a run needs two cells "
             "or more)\n"},
        {{"--pattern", Path("none.txt"), "--seed", "3", "--count", "2", Path("set")},
         "tallix-cli generate: cannot fill '" + Path("none.txt") +
             "': the given clues have no solution\n"},
        {{"--pattern", Path("none.sum"), Path("x.sum")},
         "tallix-cli generate: cannot open '" + Path("none.sum") + "'"},
    };
    for (const auto& [args, message] : refused) {
        std::vector<std::string> command{"generate"};
        command.insert(command.end(), args.begin(), args.end());
        const CliRun failed = RunCli(command);
        EXPECT_EQ(failed.exitCode, 1);
        EXPECT_EQ(failed.err.rfind(message, 0), 0u) << failed.err;
        EXPECT_EQ(failed.out, "");
    }
    // The refused --count 2 run leaves no puzzle in its output folder.
    EXPECT_EQ(Entries(Path("set")), std::vector<std::string>{});
    // --time-limit must be above 0, and its error, unlike the failures to fill above, is a usage
    // error with exit code 2.
    const CliRun limit = RunCli({"generate", "--time-limit", "0", Path("x.sum")});
    EXPECT_EQ(limit.exitCode, 2);
    EXPECT_EQ(limit.err.rfind("tallix-cli generate: --time-limit needs a number of seconds above "
                              "0, such as 60 or 0.5, not '0'\n",
                              0),
              0u)
        << limit.err;
    // A pattern brings its own size, so giving --width with it is a usage error, and x.sum stays
    // unwritten.
    const CliRun sized =
        RunCli({"generate", "--pattern", Path("cross.txt"), "--width", "8", Path("x.sum")});
    EXPECT_EQ(sized.exitCode, 2);
    EXPECT_NE(sized.err.find("--pattern takes the size from its file"), std::string::npos);
    EXPECT_EQ(ReadBytes(Path("x.sum")), "<missing>");
}

}  // namespace
}  // namespace tallix::test
