// What tallix-cli refuses of the text inputs, and that it says so truly: an input over the 1 MiB
// limit is refused whole (the verdict never depends on where a cut would fall), a pzprv3 file cut
// in its answers is refused with the place, sizes are named for what is wrong with them, and a
// long URL argument is shown by its start and its length.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/CliFiles.h"
#include "support/CliRun.h"
#include "support/TempDir.h"

namespace tallix::test {
namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;

// A puzzle with one solution, as grid text of 11 rows.
const char kGrid[] =
    "11 5\n- 3, 4, - -\n,3 0 0 - -\n,4 0 0 - -\n- - - - -\n- - - - -\n- - - - -\n- - - - -\n"
    "- - - - -\n- - - - -\n- - - - -\n- - - - -\n";

class InputLimits : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    std::string Path(const std::string& name) const { return dir_.path() + "/" + name; }
    // convert IN OUT.sum: the exit status and standard error; OUT.sum must exist exactly when
    // the input was read.
    CliRun Convert(const std::string& in) {
        const std::string out = Path("out.sum");
        ::unlink(out.c_str());
        const CliRun run = RunCli({"convert", in, out});
        EXPECT_EQ(run.exitCode == 0, ReadBytes(out) != "<missing>") << run.err;
        return run;
    }
    TempDir dir_;
};

// The campaign's inputs: the verdict is the same wherever a cut at 1 MiB would have fallen.
TEST_F(InputLimits, AnInputOverOneMebibyteIsRefusedWholeWithTheLimitNamed) {
    const std::string grid = kGrid;
    std::string spacedLines;
    for (std::size_t start = 0, end; (end = grid.find('\n', start)) != std::string::npos;
         start = end + 1) {
        spacedLines += grid.substr(start, end - start) + std::string(100000, ' ') + "\n";
    }
    const struct {
        const char* name;
        std::string bytes;
        int exitCode;
        const char* said;  // in standard error
    } cases[] = {
        {"valid.txt", grid, 0, ""},
        {"junk-near.txt", grid + std::string(1000, ' ') + "junk\n", 1,
         "'junk' after the complete puzzle"},
        {"junk-far.txt", grid + std::string(2 * kMiB, ' ') + "junk\n", 1, "larger than 1 MiB"},
        {"spaces-far.txt", grid + std::string(2 * kMiB, ' '), 1, "larger than 1 MiB"},
        {"long-lines.txt", spacedLines, 1, "larger than 1 MiB"},
        {"at-limit.txt", grid + std::string(kMiB - grid.size(), ' '), 0, ""},
        {"over-limit.txt", grid + std::string(kMiB - grid.size() + 1, ' '), 1, "larger than 1 MiB"},
        {"pzprv3-over.txt", "pzprv3\nkakuro\n" + std::string(kMiB, '\n'), 1, "larger than 1 MiB"},
        {"url-over.url", "https://puzz.link/p?kakuro/4/4/" + std::string(kMiB, 'k') + "\n", 1,
         "larger than 1 MiB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(Path(c.name), c.bytes);
        const CliRun run = Convert(Path(c.name));
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
        if (c.exitCode != 0) {
            EXPECT_EQ(run.err.rfind("tallix-cli convert: cannot read '" + Path(c.name) + "': ", 0),
                      0u)
                << run.err;
        }
    }
    // The same for solve and check, which name the file in their line.
    const CliRun check = RunCli({"check", Path("junk-far.txt")});
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_NE(check.out.find("\"verdict\":\"unreadable\",\"error\":\"cannot read '" +
                             Path("junk-far.txt") + "': larger than 1 MiB\""),
              std::string::npos)
        << check.out;
}

// Cut in its answers, a pzprv3 file is refused with the line and item; never read with answers
// missing.
TEST_F(InputLimits, APzprv3FileCutInItsAnswersIsRefusedWithItsPlace) {
    const std::string problem = "pzprv3\nkakuro\n2\n2\n0 3 4 \n3 . . \n4 . . \n";
    const struct {
        const char* name;
        std::string answers;
        int exitCode;
        const char* said;
    } cases[] = {
        {"whole.txt", "2 1 \n1 3 \n", 0, ""},
        {"none.txt", "", 0, ""},
        {"cut-in-line.txt", "2 1 \n1", 1,
         "pzprv3 file line 9, item 2: the answer line ends after 1 of 2 items"},
        {"line-missing.txt", "2 1 \n", 1, "pzprv3 file line 8: the answers end after 1 of 2 lines"},
        {"before-history.txt", "2 1 \nhistory:{}\n", 1, "the answers end after 1 of 2 lines"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(Path(c.name), problem + c.answers);
        const CliRun run = Convert(Path(c.name));
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    }
    // The answers come through (on the 5 x 5 board the small puzzle is placed on).
    const CliRun solved = RunCli({"convert", "--to", "pzprv3", Path("whole.txt"), "-"});
    EXPECT_NE(solved.out.find("\n2 1 . . \n1 3 . . \n"), std::string::npos) << solved.out;
}

// Each size is refused for what it is, in the words of the format's own count.
TEST_F(InputLimits, SizesAreNamedTruly) {
    const struct {
        std::string input;
        const char* said;
    } cases[] = {
        {"1 5\n",
         "grid text line 1, item 1: size 1 is too small: a board needs at least one "
         "cell inside its clue border"},
        {"99999999 5\n",
         "grid text line 1, item 1: size 99999999 is larger than the largest "
         "board, 25 x 35 with the clue border (24 x 34 inside it), turned or not"},
        {"5 x\n", "grid text line 1, item 2: size 'x' is not a whole number"},
        {"36 36\n", "size 36 is larger than the largest board"},
        {"30 30\n", "a board of 30 x 30 with the border fits neither as it is nor turned"},
        {"pzprv3\nkakuro\n0\n5\n", "pzprv3 file line 3, item 1: size 0 is too small"},
        {"https://puzz.link/p?kakuro/10000/10000/k",
         "URL at character 28: size 10000 is larger than the largest board"},
        {"https://puzz.link/p?kakuro/100000/100000/k",
         "URL at character 28: size 100000 is larger than the largest board"},
        {"https://puzz.link/p?kakuro/0/5/k", "URL at character 28: size 0 is too small"},
    };
    for (const auto& c : cases) {
        std::string in = c.input;
        if (in.rfind("https://", 0) != 0) {
            in = Path("size.txt");
            WriteBytes(in, c.input);
        }
        const CliRun run = Convert(in);
        EXPECT_EQ(run.exitCode, 1) << c.input;
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("10001"), std::string::npos) << run.err;
    }
}

// A refused URL argument is shown by its start and its length, not echoed whole.
TEST_F(InputLimits, ALongUrlArgumentIsShownByItsStartAndLength) {
    const std::string url = "https://puzz.link/p?kakuro/4/4/" + std::string(130000, '!');
    for (const char* command : {"convert", "check", "solve"}) {
        std::vector<std::string> args{command, url};
        if (std::string(command) == "convert") {
            args.push_back(Path("out.sum"));
        }
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.exitCode, 1) << command;
        const std::string& said = std::string(command) == "convert" ? run.err : run.out;
        EXPECT_NE(said.find("cannot read URL '" + url.substr(0, 80) +
                            "...' (130031 bytes): URL "
                            "at character 32: cannot read '!'"),
                  std::string::npos)
            << said.substr(0, 300);
        EXPECT_LT(run.err.size(), 1000u) << command;
    }
}

}  // namespace
}  // namespace tallix::test
