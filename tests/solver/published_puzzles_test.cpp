// Hand-made published puzzles, read from the shared corpus beside the project when it is
// there (they are not ours to copy into the project): the analyser must solve them to their
// published solutions.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "solver/AutoSolve.h"
#include "solver/SolverTestSupport.h"

namespace tallix {
namespace {

// The corpus lies outside the project, reached from the test data directory; the test skips when
// this file cannot be opened.
const std::string kCorpus = std::string(TALLIX_TEST_DATA) +
                            "/../../../shared/corpus/external/janko-puzzlekit/Kakuro_dataset.json";

// The JSON string that starts at text[at] (the opening quote), unescaped.
std::string JsonStringAt(const std::string& text, std::size_t at) {
    // Reads up to the next unescaped quote, or to the end of the text when none follows. A
    // backslash takes the next character literally, except that n becomes a newline.
    std::string value;
    for (std::size_t i = at + 1; i < text.size() && text[i] != '"'; ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            ++i;
            value += text[i] == 'n' ? '\n' : text[i];
        } else {
            value += text[i];
        }
    }
    return value;
}

// One corpus entry: the name of its JSON object and its two grids, split into whitespace-separated
// tokens.
struct Published {
    std::string key;
    std::vector<std::vector<std::string>> problem;  // rows of tokens
    std::vector<std::vector<std::string>> solution;
};

// The text starts with the row and column counts, then lists the tokens row by row. For example,
// "2 3 a b c d e f" gives [[a b c] [d e f]]. If the text runs short, the remaining tokens stay
// empty.
std::vector<std::vector<std::string>> Tokens(const std::string& text) {
    std::istringstream in(text);
    int rows = 0;
    int columns = 0;
    in >> rows >> columns;
    std::vector<std::vector<std::string>> grid(rows, std::vector<std::string>(columns));
    for (auto& row : grid) {
        for (auto& token : row) {
            in >> token;
        }
    }
    return grid;
}

// Scans the raw text rather than parsing JSON. It expects each puzzle as `"key": { "problem":
// "...", "solution": "..." }`. A missing file reads as empty text and yields no puzzles.
std::vector<Published> ReadCorpus() {
    std::ifstream in(kCorpus, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<Published> puzzles;
    for (std::size_t at = text.find("\"problem\""); at != std::string::npos;
         at = text.find("\"problem\"", at + 1)) {
        // The key is the quoted name ending just before the nearest `": {` that precedes the
        // "problem" key.
        const std::size_t keyEnd = text.rfind("\": {", at);
        const std::size_t keyStart = text.rfind('"', keyEnd - 1);
        const std::size_t solution = text.find("\"solution\"", at);
        Published puzzle;
        puzzle.key = text.substr(keyStart + 1, keyEnd - keyStart - 1);
        // "\"problem\"" is 9 characters, so at + 10 passes the key and the character after it
        // before searching for the quote that opens the value. "\"solution\"" is 10 characters,
        // hence + 11 on the next line.
        puzzle.problem = Tokens(JsonStringAt(text, text.find('"', at + 10)));
        puzzle.solution = Tokens(JsonStringAt(text, text.find('"', solution + 11)));
        puzzles.push_back(puzzle);
    }
    return puzzles;
}

// The puzzle on a board (turned over when it is wider than the board allows): its solution in
// the solve command's notation, one string per row. False when it does not fit at all.
bool Board(const Published& puzzle, std::vector<std::string>& rows,
           std::vector<std::string>& solution) {
    auto problem = puzzle.problem;
    auto digits = puzzle.solution;
    const int height = static_cast<int>(problem.size());
    const int width = height > 0 ? static_cast<int>(problem[0].size()) : 0;
    // Turning swaps rows and columns: the new board is `height` wide and `width` high, so both
    // must fit within the limits.
    const bool turned = width > kMaxWidth;
    if (turned) {
        if (height > kMaxWidth || width > kMaxHeight) {
            return false;
        }
        std::vector<std::vector<std::string>> p(width, std::vector<std::string>(height));
        std::vector<std::vector<std::string>> s(width, std::vector<std::string>(height));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                std::string token = problem[y][x];
                const auto comma = token.find(',');
                if (comma != std::string::npos) {  // down and across change places
                    token = token.substr(comma + 1) + "," + token.substr(0, comma);
                }
                p[x][y] = token;
                s[x][y] = digits[y][x];
            }
        }
        problem = p;
        digits = s;
    } else if (height > kMaxHeight) {
        return false;
    }
    rows.clear();
    solution.clear();
    for (std::size_t y = 0; y < problem.size(); ++y) {
        std::string row;
        std::string solved;
        for (std::size_t x = 0; x < problem[y].size(); ++x) {
            const std::string& token = problem[y][x];
            const auto comma = token.find(',');
            // Translates tokens into the solve command's notation: "0" becomes ".", "-" becomes
            // "#", and a clue such as "12,7" becomes "12\7".
            row += (x ? " " : "") + (token == "0" ? std::string(".")
                                     : token == "-"
                                         ? std::string("#")
                                         : token.substr(0, comma) + "\\" + token.substr(comma + 1));
            solved += (x ? " " : "") + (digits[y][x] == "-" ? std::string("#") : digits[y][x]);
        }
        rows.push_back(row);
        solution.push_back(solved);
    }
    return true;
}

TEST(PublishedPuzzles, AreSolvedToTheirPublishedSolutions) {
    if (!std::ifstream(kCorpus).good()) {
        GTEST_SKIP() << "no corpus at " << kCorpus;
    }
    const std::vector<Published> puzzles = ReadCorpus();
    ASSERT_GT(puzzles.size(), 900u);
    int solved = 0;
    int analysed = 0;
    for (const Published& puzzle : puzzles) {
        std::vector<std::string> rows;
        std::vector<std::string> solution;
        if (!Board(puzzle, rows, solution)) {
            continue;
        }
        ++analysed;
        auto state = test::BoardFromRows(rows);
        AutoSolve(*state);
        // These four named puzzles are expected to end with the statuses given below rather than
        // being solved.
        const bool twoSolutions = puzzle.key == "257_24x28";
        const bool shortRuns = puzzle.key == "947_16x16" || puzzle.key == "977_15x15" ||
                               puzzle.key == "986_14x14";  // clues below 3 open no record
        if (twoSolutions) {
            EXPECT_EQ(state->status, 2) << puzzle.key;
            continue;
        }
        if (shortRuns) {
            EXPECT_EQ(state->status, 1) << puzzle.key;
            continue;
        }
        // Asserting here stops the row comparison on a board that was not solved. Each row is
        // rebuilt in the same notation as `solution`.
        ASSERT_EQ(state->status, 7) << puzzle.key;
        for (int y = 0; y < state->height; ++y) {
            std::string row;
            for (int x = 0; x < state->width; ++x) {
                const Cell& cell = state->grid[x][y];
                row += (x ? " " : "") +
                       (cell.isBlack() ? std::string("#") : std::to_string(cell.digit()));
            }
            EXPECT_EQ(row, solution[y]) << puzzle.key << " row " << y;
        }
        ++solved;
    }
    // 995 puzzles fit the board. 991 is that figure less the four named exceptions: one with two
    // solutions and three with short runs.
    EXPECT_EQ(analysed, 995);
    EXPECT_EQ(solved, 991);
}

}  // namespace
}  // namespace tallix
