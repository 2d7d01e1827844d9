// tallix-cli convert: between .sum, puzz.link URL, pzprv3 and grid text, and to board images.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/CliFiles.h"
#include "support/CliRun.h"
#include "support/TempDir.h"

namespace tallix::test {
namespace {

// The example of the rules dialog on a 5 x 5 board, in the corpus' grid text.
const char kExampleGrid[] =
    "5 5\n"
    "- 13, 7, - -\n"
    ",13 0 0 4, -\n"
    ",8 0 0 0 -\n"
    "- ,3 0 0 -\n"
    "- - - - -\n";

// Runs tallix-cli convert on a 5 x 5 example board and checks the output in each format: .sum,
// puzz.link URL, pzprv3, grid text, PNG and SVG. SetUp writes the example grid into a fresh
// TempDir for each test, and Path builds paths inside that folder. Every test starts from
// example.txt and passes the files one step writes to the next. The tests fix the exit codes: 0
// when the puzzle is written (warnings included), 1 for a bad input, 2 for bad usage. They also
// fix the stderr prefix "tallix-cli convert: ".
class ConvertCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        WriteBytes(Path("example.txt"), kExampleGrid);
    }
    std::string Path(const std::string& name) const { return dir_.path() + "/" + name; }
    TempDir dir_;
};

// grid -> .sum -> URL file -> .sum -> pzprv3 -> .sum -> grid comes back byte for byte, and
// every .sum on the way is the same file.
TEST_F(ConvertCommand, RoundTripsThroughEveryFormat) {
    // Each step reads the file the step before it wrote, so the chain passes through every text
    // format and ends back at grid text.
    const std::vector<std::vector<std::string>> steps = {
        {"example.txt", "a.sum"}, {"a.sum", "a.url"}, {"a.url", "b.sum"},
        {"b.sum", "b.pz"},        {"b.pz", "c.sum"},  {"c.sum", "back.txt"},
    };
    for (const auto& step : steps) {
        std::vector<std::string> args{"convert", Path(step[0]), Path(step[1])};
        // Kinds are taken from the file extension except here. .pz is not a known extension, and a
        // .txt output is ambiguous (see RefusesBadUsageWithTwo), so these steps name the kind with
        // --to or --from.
        if (step[1] == "b.pz") {
            args.insert(args.begin() + 1, {"--to", "pzprv3"});
        } else if (step[0] == "b.pz") {
            args.insert(args.begin() + 1, {"--from", "pzprv3"});
        } else if (step[1] == "back.txt") {
            args.insert(args.begin() + 1, {"--to", "grid"});
        }
        const CliRun run = RunCli(args);
        // ASSERT rather than EXPECT, because the next step reads this step's output.
        ASSERT_EQ(run.exitCode, 0) << step[0] << " -> " << step[1] << ": " << run.err;
        // The example imports without notices, so standard error must stay empty on every step.
        EXPECT_EQ(run.err, "");
    }
    EXPECT_EQ(ReadBytes(Path("back.txt")), kExampleGrid);
    EXPECT_EQ(ReadBytes(Path("a.sum")), ReadBytes(Path("b.sum")));
    EXPECT_EQ(ReadBytes(Path("a.sum")), ReadBytes(Path("c.sum")));
    // The 5 x 5 grid text shows up as 4 x 4 in pzprv3, like the URL's kakuro/4/4: these formats
    // count the board without its border row and column (30/30 below is called 31 x 31 with the
    // border).
    EXPECT_EQ(ReadBytes(Path("b.pz")).rfind("pzprv3\nkakuro\n4\n4\n", 0), 0u);

    // The URL as an argument, printed to standard output; a .txt holding pzprv3 is read as such.
    const CliRun url = RunCli({"convert", Path("a.sum"), "-"});
    EXPECT_EQ(url.out.rfind("https://puzz.link/p?kakuro/4/4/", 0), 0u) << url.out;
    EXPECT_EQ(url.out, ReadBytes(Path("a.url")));
    // The printed URL ends in a newline, which is dropped so the URL can be passed as the IN
    // argument itself.
    const std::string argument = url.out.substr(0, url.out.size() - 1);
    EXPECT_EQ(RunCli({"convert", "--to", "grid", argument, "-"}).out, kExampleGrid);
    // The pzprv3 text is copied into a .txt file, so the kind has to be recognised from the
    // contents rather than the extension.
    WriteBytes(Path("pz.txt"), ReadBytes(Path("b.pz")));
    EXPECT_EQ(RunCli({"convert", "--to", "grid", Path("pz.txt"), "-"}).out, kExampleGrid);
}

TEST_F(ConvertCommand, DrawsPngAndSvgImages) {
    // The PNG size follows --cell: 5 cells of 20 pixels plus 2 gives 102 pixels on each side.
    ASSERT_EQ(RunCli({"convert", "--cell", "20", Path("example.txt"), Path("board.png")}).exitCode,
              0);
    const PngSize size = ReadPngSize(ReadBytes(Path("board.png")));
    // A width of 0 means ReadPngSize could not read a PNG header, so the size comparison after it
    // would be meaningless.
    ASSERT_TRUE(size.width > 0) << "not a whole PNG";
    EXPECT_EQ(size, (PngSize{5 * 20 + 2, 5 * 20 + 2}));
    ASSERT_EQ(RunCli({"convert", Path("example.txt"), Path("board.svg")}).exitCode, 0);
    const std::string svg = ReadBytes(Path("board.svg"));
    // The file starts with the XML declaration and contains the closing tag, which shows the SVG
    // was written in full.
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
}

// Notices are warnings on standard error; the puzzle is still written.
TEST_F(ConvertCommand, WarnsAboutWhatTheImportChanged) {
    WriteBytes(Path("open.txt"), "5 5\n- 3, - - -\n- 0 - - -\n- 0 - - -\n- - - - -\n- - - - -\n");
    // The grid below has a white run with no clue. The import reports this as a warning that names
    // the file and the cell, still exits with 0, and still writes the .sum.
    const CliRun run = RunCli({"convert", Path("open.txt"), Path("open.sum")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "tallix-cli convert: warning: '" + Path("open.txt") +
                           "': the across run after the black cell at column 0, row 1 has no "
                           "clue\n");
    EXPECT_NE(ReadBytes(Path("open.sum")), "<missing>");
}

// Each bad input is named with its problem, exits with 1 and writes nothing.
TEST_F(ConvertCommand, NamesTheProblemOfABadInput) {
    // Inputs that start with "http" are passed as URL arguments. The others are file names in the
    // test folder, some of which are written just below and some of which do not exist.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"https://puzz.link/p?kakuro/4/4/l4-", "ends before the puzzle is complete"},
        {"https://puzz.link/p?sudoku/4/4/abc", "a 'sudoku' puzzle, not kakuro"},
        {"https://puzz.link/p?kakuro/0/4/", "size 0 is too small"},
        {"https://puzz.link/p?kakuro/99/99/", "size 99 is larger than the largest board"},
        {"https://puzz.link/p?kakuro/30/30/", "a board of 31 x 31 with the border fits neither"},
        {"huge.txt", "size 99 is larger than the largest board"},
        {"clue.txt", "grid text line 2, item 2: clue '46' outside 1..45"},
        {"odd.url", "cannot read '"},
        {"missing.sum", "cannot open '"},
        {"missing.txt", "No such file or directory"},
    };
    WriteBytes(Path("huge.txt"), "99 99\n");
    // The clue 46 is above the largest allowed clue of 45, and the message locates it by line and
    // item.
    WriteBytes(Path("clue.txt"), "5 5\n- 46, - - -\n- 0 - - -\n- - - - -\n- - - - -\n- - - - -\n");
    WriteBytes(Path("odd.url"), "https://puzz.link/p?kakuro/4/4/~\n");
    for (const auto& [input, problem] : cases) {
        // Only the URL cases keep their text as given; each file name becomes a full path so that
        // the error message can be searched for it.
        const std::string in = input.rfind("http", 0) == 0 ? input : Path(input);
        const CliRun run = RunCli({"convert", in, Path("out.sum")});
        EXPECT_EQ(run.exitCode, 1) << input;
        EXPECT_EQ(run.err.rfind("tallix-cli convert: ", 0), 0u) << run.err;
        // The message must name the input, whether it is a URL or a path.
        EXPECT_NE(run.err.find(in), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(problem), std::string::npos) << run.err;
        // out.sum is shared by every case, so this also shows that no earlier failed case left the
        // file behind.
        EXPECT_EQ(ReadBytes(Path("out.sum")), "<missing>") << input;
    }
}

TEST_F(ConvertCommand, RefusesBadUsageWithTwo) {
    const std::string in = Path("example.txt");
    // The bad cases: only one path given, a .txt output whose kind cannot be told, an unknown
    // extension without --to, an unknown --to kind, an image named as the input by option or by
    // extension, and --cell just outside 8..200 on each side.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{in}, "expected IN and OUT"},
        {{in, Path("out.txt")}, "cannot tell the kind of '" + Path("out.txt") + "'"},
        {{in, Path("out.dat")}, "give --to KIND"},
        {{"--to", "jpeg", in, Path("o")}, "--to 'jpeg' is none of sum, url"},
        {{"--from", "png", in, Path("o.sum")}, "images are written, not read"},
        {{Path("x.png"), Path("o.sum")}, "images are written, not read"},
        {{"--cell", "7", in, Path("o.png")}, "--cell needs a whole number from 8 to 200"},
        {{"--cell", "201", in, Path("o.png")}, "--cell needs a whole number from 8 to 200"},
    };
    for (const auto& [args, reason] : cases) {
        std::vector<std::string> command{"convert"};
        command.insert(command.end(), args.begin(), args.end());
        const CliRun run = RunCli(command);
        EXPECT_EQ(run.exitCode, 2) << reason;
        EXPECT_EQ(run.err.rfind("tallix-cli convert: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(reason), std::string::npos) << run.err;
        // Every usage error is followed by the command's usage text.
        EXPECT_NE(run.err.find("usage: tallix-cli convert"), std::string::npos);
    }
    // --help is the one way to get the usage text with exit code 0.
    EXPECT_EQ(RunCli({"convert", "--help"}).exitCode, 0);
}

}  // namespace
}  // namespace tallix::test
