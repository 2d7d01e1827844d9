// What tallix-cli says to someone who gives it the wrong thing: a file that is no puzzle, an
// option it does not know, an output named as another format, a time limit; each in the
// program's own words, with the usage after a usage error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/CliFiles.h"
#include "support/CliRun.h"
#include "support/TempDir.h"

namespace tallix::test {
namespace {

const std::string kMessagesPuzzle = TALLIX_TEST_DATA "/print/solved-12x12.sum";

class CliMessages : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    std::string Path(const std::string& name) const { return dir_.path() + "/" + name; }
    TempDir dir_;
};

struct MessageCase {
    std::vector<std::string> args;
    int exitCode;
    std::string message;  // the first line of standard error, after "tallix-cli COMMAND: "
};

// Runs each case: the message and the exit status, the usage after a usage error, and nothing
// written in the folder.
void ExpectMessages(const std::vector<MessageCase>& cases, const std::string& folder) {
    for (const MessageCase& c : cases) {
        const CliRun run = RunCli(c.args);
        const std::string said = "tallix-cli " + c.args[0] + ": " + c.message + "\n";
        EXPECT_EQ(run.exitCode, c.exitCode) << said << run.err;
        EXPECT_EQ(run.err.substr(0, said.size()), said) << run.err;
        const bool usageFollows = run.err.rfind(said + "\nusage: tallix-cli " + c.args[0], 0) == 0;
        EXPECT_EQ(usageFollows, c.exitCode == 2) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(Entries(folder).size() <= 3) << said;  // the inputs the test wrote, no more
    }
}

TEST_F(CliMessages, AFileThatIsNoPuzzleIsSaidToBeNone) {
    const std::string readme = Path("README.md");
    WriteBytes(readme, "# Tallix\n\nAn editor, player and analyser for cross-sum puzzles.\n");
    const std::string picture = Path("board.sum");  // named as a puzzle, holding a PNG
    WriteBytes(picture, std::string("\x89PNG\r\n\x1a\n", 8) + std::string(40, '\0'));
    std::string damaged = ReadBytes(kMessagesPuzzle);
    damaged[0] = 4;  // a .sum file whose mode alone is off keeps the precise reason
    WriteBytes(Path("damaged.sum"), damaged);
    const std::string out = Path("out.txt");
    ExpectMessages(
        {
            {{"export", readme, out}, 1, "'" + readme + "' is not a .sum puzzle file"},
            {{"export", picture, out}, 1, "'" + picture + "' is not a .sum puzzle file"},
            {{"export", Path("damaged.sum"), out},
             1,
             "'" + Path("damaged.sum") + "': mode 4 outside 0..3"},
        },
        dir_.path());
    // solve names it in the file's line.
    const CliRun run = RunCli({"solve", readme});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("\"error\":\"'" + readme + "' is not a .sum puzzle file\""),
              std::string::npos)
        << run.out;
}

TEST_F(CliMessages, UnknownOptionsAreNamedAsTyped) {
    const std::string out = Path("out");
    ExpectMessages(
        {
            {{"solve", "--stars", "3", kMessagesPuzzle}, 2, "unknown option '--stars'"},
            {{"check", "--stars=3", kMessagesPuzzle}, 2, "unknown option '--stars'"},
            {{"check", "-xj2", kMessagesPuzzle}, 2, "unknown option '-x'"},
            {{"new", "--size", "9", out}, 2, "unknown option '--size'"},
            {{"export", "-x", kMessagesPuzzle, out}, 2, "unknown option '-x'"},
            {{"render", "--fast", "--slow", kMessagesPuzzle, out},
             2,
             "unknown options '--fast', '--slow'"},
            {{"print", kMessagesPuzzle, "-o.pdf"}, 2, "unknown option '-o.pdf'"},
            {{"convert", "--form", "sum", kMessagesPuzzle, out}, 2, "unknown option '--form'"},
            {{"generate", "--star", "3", out}, 2, "unknown option '--star'"},
            {{"new", "--width"}, 2, "missing value after '--width'"},
            {{"render", "--solve=yes", kMessagesPuzzle, out},
             2,
             "unexpected value after '--solve'"},
        },
        dir_.path());
}

TEST_F(CliMessages, NoFormatIsWrittenUnderAnothersName) {
    ExpectMessages(
        {
            {{"render", kMessagesPuzzle, Path("out.jpg")},
             2,
             "'" + Path("out.jpg") + "' is named as a JPEG image: render writes PNG only"},
            {{"render", kMessagesPuzzle, Path("out.GIF")},
             2,
             "'" + Path("out.GIF") + "' is named as a GIF image: render writes PNG only"},
            {{"print", kMessagesPuzzle, Path("out.png")},
             2,
             "'" + Path("out.png") + "' is named as a PNG image: print writes PDF only"},
            {{"convert", kMessagesPuzzle, Path("out.gif")},
             2,
             "'" + Path("out.gif") +
                 "' is named as a GIF image: convert writes images as PNG or SVG"},
            {{"convert", "--to", "png", kMessagesPuzzle, Path("out.jpeg")},
             2,
             "'" + Path("out.jpeg") + "' is named as a JPEG image: --to png writes a PNG image"},
            {{"convert", "--to", "svg", kMessagesPuzzle, Path("out.png")},
             2,
             "'" + Path("out.png") + "' is named as a PNG image: --to svg writes an SVG image"},
            {{"convert", "--to", "grid", kMessagesPuzzle, Path("out.sum")},
             2,
             "'" + Path("out.sum") +
                 "' is named as a .sum puzzle file: --to grid writes grid text"},
        },
        dir_.path());
    // A name that says nothing, or the kind written, is taken.
    EXPECT_EQ(RunCli({"convert", "--to", "grid", kMessagesPuzzle, Path("grid.txt")}).exitCode, 0);
    EXPECT_EQ(RunCli({"convert", "--to", "url", kMessagesPuzzle, Path("link")}).exitCode, 0);
}

TEST_F(CliMessages, EveryFinitePositiveTimeLimitIsTakenAndNothingElse) {
    const struct {
        std::string seconds;
        bool noPracticalLimit;  // the count always ends within it
    } taken[] = {
        {"60", false},
        {"0.5", false},
        {".5", false},
        {"1E3", false},
        {"0.00000000000000001", false},
        {"1e-400", false},
        {"1e308", true},
        {"12345678901234567", true},
        {"1e400", true},
        {std::string(400, '9'), true},
    };
    for (const auto& c : taken) {
        const CliRun run = RunCli({"check", "--time-limit", c.seconds, kMessagesPuzzle});
        EXPECT_EQ(run.exitCode, 0) << c.seconds << ": " << run.err;
        // A tiny limit stops the count at once, yet the file still gets its line.
        EXPECT_NE(run.out.find("\"file\":"), std::string::npos) << c.seconds;
        if (c.noPracticalLimit) {
            EXPECT_NE(run.out.find("\"complete\":true"), std::string::npos) << c.seconds;
        }
    }
    std::vector<MessageCase> refused;
    for (const char* seconds :
         {"0", "0.0", "0e5", "-1", "+1", "inf", "nan", "0x10", "1e", "1.2.3", "", "60s"}) {
        refused.push_back({{"check", "--time-limit", seconds, kMessagesPuzzle},
                           2,
                           "--time-limit needs a number of seconds above 0, such as 60 or 0.5, "
                           "not '" +
                               std::string(seconds) + "'"});
    }
    ExpectMessages(refused, dir_.path());
}

TEST(CliUsage, NamesEveryOptionAndEveryCommandItsExitStatuses) {
    const CliRun top = RunCli({"--help"});
    for (const char* option :
         {"generate [--width W] [--height H | --pattern FILE.sum]", "[--tries N]",
          "convert [--from KIND] [--to KIND] [--cell PX]", "[--no-digits]"}) {
        EXPECT_NE(top.out.find(option), std::string::npos) << option;
    }
    for (const char* command :
         {"new", "export", "solve", "check", "convert", "generate", "render", "print"}) {
        const CliRun help = RunCli({command, "--help"});
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_NE(help.out.find("\nExit status: 0 "), std::string::npos) << command;
    }
}

}  // namespace
}  // namespace tallix::test
