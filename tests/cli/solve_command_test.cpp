// tallix-cli solve on valid, broken and unreadable files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/files/PuzzleFile.h"
#include "solver/SolverTestSupport.h"
#include "support/CliRun.h"
#include "support/TextShape.h"

namespace tallix::test {
namespace {

namespace fs = std::filesystem;

// Builds the argument list as "solve" followed by whatever the caller passes, options included,
// and runs it with standard output captured. Callers put options such as "-j" or "--" in the same
// vector as the files.
CliRun RunSolve(const std::vector<std::string>& files) {
    std::vector<std::string> args{"solve"};
    args.insert(args.end(), files.begin(), files.end());
    return RunCli(args);
}

// Splits at each newline and keeps only finished lines. "a\nb\n" gives {"a", "b"}, while "a\nb"
// gives only {"a"}. An unterminated last record is therefore missing from the count, so the size
// checks also require each record to end in a newline.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Each pass resumes one byte after the newline just found, so an empty line between two
    // newlines becomes an empty string.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

// Gives each test its own folder, created in SetUp and removed with all its contents in TearDown.
class SolveCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        // Naming the folder after both the process id and the test keeps concurrent test
        // processes, and the tests within one run, out of each other's files.
        dir_ = fs::temp_directory_path() /
               ("tallix-solve-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // If the save fails, only a non-fatal failure is recorded and the path is still returned. The
    // test then goes on, and the solve run reports the file as it finds it.
    std::string Save(const std::string& name, const std::vector<std::string>& rows) {
        auto state = test::BoardFromRows(rows);
        const std::string path = (dir_ / name).string();
        EXPECT_TRUE(SavePuzzle(*state, path).ok);
        return path;
    }

    // The example of the rules dialog on a 5 x 5 board.
    std::string SaveExample(const std::string& name) {
        return Save(name, {
                              "#    13\\ 7\\ #  #",
                              "\\13 .    .   4\\ #",
                              "\\8  .    .   .  #",
                              "#    \\3  .   .  #",
                              "#    #   #   #  #",
                          });
    }

    fs::path dir_;
};

// The fields up to the board are fixed, so they are compared byte for byte; only the score is
// checked by its shape.
TEST_F(SolveCommand, PrintsTheVerdictAndTheSolvedBoard) {
    const std::string path = SaveExample("example.sum");
    const CliRun run = RunSolve({path});
    EXPECT_EQ(run.exitCode, 0);
    const std::string expected =
        "{\"file\":\"" + path +
        "\",\"status\":7,\"verdict\":\"solved\",\"stars\":1,\"trialRounds\":0,"
        "\"errorColumn\":0,\"errorRow\":0,\"errorKind\":0,\"emptyCount\":0,"
        "\"width\":5,\"height\":5,\"board\":[\"# # # # #\",\"# 9 4 # #\","
        "\"# 4 1 3 #\",\"# # 2 1 #\",\"# # # # #\"],";
    // Taking a prefix as long as the expected text also fails when the output is shorter, because
    // substr then returns the whole, shorter output.
    EXPECT_EQ(run.out.substr(0, expected.size()), expected);
    // The finer difficulty comes last, with one decimal (its scale is the score's own matter).
    EXPECT_TRUE(TextShape(run.out.substr(expected.size()))
                    .text("\"score\":")
                    .decimal(1)
                    .text("}\n")
                    .matches())
        << run.out;
}

// A URL argument and a grid text file are analysed as the .sum file of the same puzzle.
TEST_F(SolveCommand, ReadsUrlsAndTextFormats) {
    // Each of the three inputs gets its own line, in argument order. Everything from "status" on
    // must match the .sum file's line exactly, score included.
    const std::string sum = SaveExample("example.sum");
    const std::string url = "https://puzz.link/p?kakuro/4/4/l4-.m.-3l.....d7d8";
    const std::string grid = (dir_ / "example.txt").string();
    std::ofstream(grid, std::ios::binary)
        << "5 5\n- 13, 7, - -\n,13 0 0 4, -\n,8 0 0 0 -\n- ,3 0 0 -\n- - - - -\n";
    const CliRun run = RunSolve({sum, url, grid});
    EXPECT_EQ(run.exitCode, 0);
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 3u);
    // Cutting the first line at "status" drops its file name. Adding each other input's own name
    // back in front must then rebuild that input's line exactly.
    const std::string result = lines[0].substr(lines[0].find("\"status\""));
    EXPECT_NE(result.find("\"verdict\":\"solved\""), std::string::npos);
    EXPECT_EQ(lines[1], "{\"file\":\"" + url + "\"," + result);
    EXPECT_EQ(lines[2], "{\"file\":\"" + grid + "\"," + result);
}

// The board still loads and gives a verdict, so a contradiction leaves the exit code at 0; only
// unreadable files raise it.
TEST_F(SolveCommand, ReportsAContradictionWithItsPlace) {
    const std::string path = Save("broken.sum", {
                                                    "#   3\\ 4\\ # #",
                                                    "\\3 .  .  # #",
                                                    "\\4 .  .  # #",
                                                    "\\5 #  #  # #",
                                                    "#   #  #  # #",
                                                });
    const CliRun run = RunSolve({path});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("\"status\":1,\"verdict\":\"contradiction\",\"trialRounds\":0,"
                           "\"errorColumn\":0,\"errorRow\":3,\"errorKind\":1,"),
              std::string::npos)
        << run.out;
}

// When the solver gets stuck it reports "unsolved" after one trial round. It prints each open cell
// with its remaining candidates, ".12" here, and leaves out stars and score entirely.
TEST_F(SolveCommand, ShowsTheCandidatesLeftWhenItCannotSolve) {
    const std::string path = Save("open.sum", {
                                                  "#  3\\ 3\\ # #",
                                                  "\\3 .  .  # #",
                                                  "\\3 .  .  # #",
                                                  "#  #  #  # #",
                                                  "#  #  #  # #",
                                              });
    const CliRun run = RunSolve({path});
    EXPECT_NE(run.out.find("\"status\":2,\"verdict\":\"unsolved\",\"trialRounds\":1,"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\"emptyCount\":4,\"width\":5,\"height\":5,\"board\":[\"# # # # #\","
                           "\"# .12 .12 # #\",\"# .12 .12 # #\","),
              std::string::npos)
        << run.out;
    // Searching the whole output, not just one field, makes sure neither key appears anywhere for
    // an unsolved board.
    EXPECT_EQ(run.out.find("stars"), std::string::npos);
    EXPECT_EQ(run.out.find("score"), std::string::npos);
}

TEST_F(SolveCommand, AppliesTheNonConsecutiveRules) {
    const std::string path = SaveExample("example.sum");  // its 1 sits above a 2
    // The option comes before the path. The same example that solves under the normal rules must
    // now be reported as a contradiction.
    const CliRun run = RunSolve({"--nonconsecutive", path});
    EXPECT_NE(run.out.find("\"verdict\":\"contradiction\""), std::string::npos) << run.out;
}

// One half-written file, one good file and one that never existed. A single unreadable input makes
// the exit code 1, yet the good file is still solved and all three lines come out in argument
// order.
TEST_F(SolveCommand, ReportsUnreadableFilesAndExitsWithOne) {
    const std::string good = SaveExample("good.sum");
    const std::string cut = (dir_ / "cut.sum").string();
    {
        std::ifstream in(good, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The copy keeps only the first half of the saved bytes, so the file exists but cannot be
        // parsed.
        std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    }
    const std::string missing = (dir_ / "missing.sum").string();
    const CliRun run = RunSolve({cut, good, missing});
    EXPECT_EQ(run.exitCode, 1);
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 3u);
    const std::string unreadable = "\",\"status\":3,\"verdict\":\"unreadable\",\"error\":\"";
    EXPECT_EQ(lines[0].rfind("{\"file\":\"" + cut + unreadable, 0), 0u) << lines[0];
    EXPECT_NE(lines[1].find("\"verdict\":\"solved\""), std::string::npos);
    EXPECT_EQ(lines[2].rfind("{\"file\":\"" + missing + unreadable, 0), 0u) << lines[2];
    // An unreadable result carries an error text instead of a board.
    EXPECT_EQ(lines[2].find("\"board\""), std::string::npos);
}

// Nine puzzles of growing size plus a missing file at index 4 make ten inputs. For i = 8, the
// board is 21 wide and 29 high, generated with seed 9.
TEST_F(SolveCommand, PrintsInTheOrderGivenWhateverTheNumberOfJobs) {
    std::vector<std::string> files;
    for (int i = 0; i < 9; ++i) {
        auto puzzle = std::make_unique<Puzzle>();
        test::GeneratorOptions options;
        options.width = 5 + i * 2;
        options.height = 5 + i * 3;
        test::GeneratePuzzle(*puzzle, static_cast<std::uint32_t>(i + 1), options);
        files.push_back((dir_ / ("p" + std::to_string(i) + ".sum")).string());
        ASSERT_TRUE(SavePuzzle(*puzzle, files.back()).ok);
    }
    files.insert(files.begin() + 4, (dir_ / "absent.sum").string());
    // The arguments are built by an immediately invoked lambda so that the options come before the
    // files.
    const CliRun one = RunSolve([&] {
        std::vector<std::string> args = {"-j", "1"};
        args.insert(args.end(), files.begin(), files.end());
        return args;
    }());
    const CliRun three = RunSolve([&] {
        std::vector<std::string> args = {"-j3"};
        args.insert(args.end(), files.begin(), files.end());
        return args;
    }());
    EXPECT_EQ(one.exitCode, 1);
    EXPECT_EQ(three.exitCode, 1);
    // The outputs of one job and three jobs must match byte for byte, and line i must start with
    // file i. Results therefore come out in argument order, whichever job finishes first.
    EXPECT_EQ(one.out, three.out);
    const std::vector<std::string> lines = Lines(three.out);
    ASSERT_EQ(lines.size(), files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(lines[i].rfind("{\"file\":\"" + files[i] + "\"", 0), 0u) << i;
    }
}

// The file is never created, so the line is an unreadable result, and only the escaping of its
// name is checked.
TEST_F(SolveCommand, EscapesTheFileName) {
    const std::string name = (dir_ / "we\"ird\\name\t\xff.sum").string();
    const CliRun run = RunSolve({name});
    // Bytes that are not UTF-8 become U+FFFD, written as UTF-8.
    std::string escaped = (dir_ / "").string() + "we\\\"ird\\\\name\\t\xef\xbf\xbd.sum";
    EXPECT_EQ(run.out.rfind("{\"file\":\"" + escaped + "\",\"status\":3", 0), 0u) << run.out;
}

// Each case has no file, an unknown option, a zero or non-numeric job count (also "000"), a
// negative job count, or an option left without its value. Every one must exit with 2 and print
// nothing on standard output.
TEST_F(SolveCommand, RefusesBadUsageWithTwo) {
    const std::string path = SaveExample("example.sum");
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{},
                                               {"--fast", path},
                                               {"-j", "0", path},
                                               {"-j", "000", path},
                                               {"-j"},
                                               {"-jx", path},
                                               {"-j", "-3", path},
                                               {"--jobs=", path}}) {
        const CliRun run = RunSolve(args);
        EXPECT_EQ(run.exitCode, 2) << (args.empty() ? "" : args[0]);
        EXPECT_EQ(run.out, "");
    }
    // Help asked for on purpose is not a mistake: it exits with 0 and puts the usage on standard
    // output.
    const CliRun help = RunSolve({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("usage: tallix-cli solve"), std::string::npos);
}

// Any number of jobs is taken (more than there are files only costs idle threads), in each of
// the option's spellings, and -- lets a file name start with a dash.
TEST_F(SolveCommand, TakesAnyNumberOfJobsAndNamesAfterTwoDashes) {
    const std::string path = SaveExample("example.sum");
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"-j", "99999", path},
                                               {"-j99999999999999999999", path},
                                               {"--jobs=2", path},
                                               {"--jobs", "1", path},
                                               {"-j", "007", path}}) {
        const CliRun run = RunSolve(args);
        EXPECT_EQ(run.exitCode, 0) << args[0];
        EXPECT_NE(run.out.find("\"verdict\":\"solved\""), std::string::npos) << args[0];
    }
    fs::copy_file(path, dir_ / "-dash.sum");
    const fs::path before = fs::current_path();
    // The name is given relative to the test folder so that it starts with a dash. The "file"
    // field must echo it exactly as given.
    fs::current_path(dir_);
    const CliRun run = RunSolve({"--", "-dash.sum"});
    // The working folder is restored before any check, so that it does not point into the folder
    // TearDown removes.
    fs::current_path(before);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out.rfind("{\"file\":\"-dash.sum\",\"status\":7", 0), 0u) << run.out;
}

}  // namespace
}  // namespace tallix::test
