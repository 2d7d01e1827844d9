// tallix-cli new and export, run as a separate process.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/FileTestSupport.h"
#include "model/files/PuzzleFile.h"
#include "model/files/SumFile.h"
#include "model/files/TextExport.h"
#include "support/CliRun.h"

namespace tallix::test {
namespace {

// Drives the tallix-cli `new` and `export` commands as a separate process and compares the files
// they leave with bytes built in-process by SumFileBytes and TextExportBytes. Each test gets its
// own ScratchDir, so output paths never collide between tests. Successful runs exit with 0, usage
// mistakes with 2 and print the usage text, and input or output failures exit with 1 and name the
// path. The failing cases check that the target file is never created, so a half-written output
// would show up here.
TEST(CliNew, WritesTheEmptyBoardOfTheGivenSize) {
    test::ScratchDir dir;
    const std::string plain = dir.path("plain.sum");
    ASSERT_EQ(RunCli({"new", plain}).exitCode, 0);
    EXPECT_EQ(test::ReadBytes(plain), SumFileBytes(ShownBoard()));
    // The default board's file has a fixed length, so any change to the default size or the .sum
    // layout fails here as well as in the byte comparison above.
    EXPECT_EQ(test::ReadBytes(plain).size(), 1928u);

    const std::string sized = dir.path("sized.sum");
    // Options may come in any order. ShownBoard takes width first, so --height 35 --width 5
    // matches ShownBoard(5, 35), with both values at the edge of their allowed range.
    ASSERT_EQ(RunCli({"new", "--height", "35", "--width", "5", sized}).exitCode, 0);
    EXPECT_EQ(test::ReadBytes(sized), SumFileBytes(ShownBoard(5, 35)));
}

TEST(CliNew, BadUsageWritesNothing) {
    test::ScratchDir dir;
    const std::string out = dir.path("out.sum");
    // Each case breaks exactly one rule: a width above or below its range, a height above range or
    // negative, a width that is not a number, an option without its value, no output path, an
    // unknown option, or a second output path.
    const std::vector<std::vector<std::string>> cases = {
        {"new", "--width", "26", out},
        {"new", "--width", "4", out},
        {"new", "--height", "36", out},
        {"new", "--height", "-7", out},
        {"new", "--width", "ten", out},
        {"new", "--width"},
        {"new"},
        {"new", "--colour", "red", out},
        {"new", out, dir.path("second.sum")},
    };
    for (const auto& args : cases) {
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.exitCode, 2) << args.size();
        EXPECT_NE(run.err.find("usage: tallix-cli new"), std::string::npos);
        // Every case names the same `out`, so this also shows that no earlier case created it.
        EXPECT_FALSE(test::FileExists(out));
    }
    // --help is not a usage error: the text goes to standard output and the exit code is 0.
    const CliRun help = RunCli({"new", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("usage: tallix-cli new"), std::string::npos);
}

TEST(CliNew, AnUnwritableTargetIsAnError) {
    test::ScratchDir dir;
    // The parent folder does not exist, so the write fails, and the message quotes the path and
    // the system's error text.
    const std::string out = dir.path("missing/out.sum");
    const CliRun run = RunCli({"new", out});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("'" + out + "': No such file or directory"), std::string::npos);
}

TEST(CliExport, ExportsALoadedFile) {
    test::ScratchDir dir;
    const std::string out = dir.path("solved.txt");
    const CliRun run = RunCli({"export", test::FixturePath("solved_12x8.sum"), out});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    Puzzle puzzle;
    // The fixture is loaded in-process so that the command's output is compared with the library's
    // own export of the same puzzle.
    ASSERT_TRUE(LoadPuzzle(puzzle, test::FixturePath("solved_12x8.sum")).ok);
    EXPECT_EQ(test::ReadBytes(out), TextExportBytes(puzzle));

    const CliRun help = RunCli({"export", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("usage: tallix-cli export"), std::string::npos);
    // Without an output path, export is a usage error.
    EXPECT_EQ(RunCli({"export", test::FixturePath("solved_12x8.sum")}).exitCode, 2);
}

TEST(CliExport, AnUnreadableFileIsNamedAndNothingIsWritten) {
    test::ScratchDir dir;
    const std::string cut = dir.path("cut.sum");
    // The board is cut to its first 500 bytes, so the loader reaches the end of the file before
    // the board is complete.
    test::WriteBytes(cut, SumFileBytes(ShownBoard()).substr(0, 500));
    const std::string missing = dir.path("missing.sum");
    const std::string out = dir.path("out.txt");
    const struct {
        std::string file;
        std::string message;
    } cases[] = {
        {cut, "'" + cut + "' ends early"},
        {missing, "cannot open '" + missing + "': No such file or directory"},
    };
    // A truncated file and a missing file both exit with 1, and neither creates the output.
    for (const auto& c : cases) {
        const CliRun run = RunCli({"export", c.file, out});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_FALSE(test::FileExists(out));
    }
}

}  // namespace
}  // namespace tallix::test
