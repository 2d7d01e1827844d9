// The published puzzles of the shared corpus beside the project (janko-puzzlekit and
// gecode-nikoli), read at run time and never copied into the project: each as a board, with its
// stored solution and its known number of solutions. A puzzle wider than the board that fits
// when turned is turned (rows and columns swapped, across and down clues swapped).
#pragma once

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/PuzzleState.h"

namespace tallix::test {

struct PublishedPuzzle {
    std::string name;  // "janko 257_24x28", "nikoli k3"
    std::unique_ptr<PuzzleState> state;
    std::int8_t solution[kGridColumns][kGridRows] = {};  // [column][row], 0 for black cells
    int knownCount = 1;
    bool turned = false;
};

// The corpus folder: $TALLIX_CORPUS when set, else ../shared/corpus/external from the project.
inline std::string CorpusDirectory(const std::string& projectRoot) {
    if (const char* dir = std::getenv("TALLIX_CORPUS")) {
        return dir;
    }
    return projectRoot + "/../shared/corpus/external";
}

namespace corpus_detail {

inline std::string JsonStringAt(const std::string& text, std::size_t at) {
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

using Tokens = std::vector<std::vector<std::string>>;  // [row][column]

inline Tokens Grid(const std::string& text) {
    std::istringstream in(text);
    int rows = 0;
    int columns = 0;
    in >> rows >> columns;
    Tokens grid(rows > 0 ? rows : 0, std::vector<std::string>(columns > 0 ? columns : 0));
    for (auto& row : grid) {
        for (auto& token : row) {
            in >> token;
        }
    }
    return grid;
}

// The board of a problem grid ("0" white, "-" black, "D,A" clues), turned when needed; false
// when it fits neither way or the solution grid has another size.
inline bool Place(const Tokens& problem, const Tokens& solution, PublishedPuzzle& puzzle) {
    const int rows = static_cast<int>(problem.size());
    const int columns = rows > 0 ? static_cast<int>(problem[0].size()) : 0;
    const bool fits = columns <= kMaxWidth && rows <= kMaxHeight;
    const bool turned = !fits && rows <= kMaxWidth && columns <= kMaxHeight;
    if ((!fits && !turned) || solution.size() != problem.size() ||
        (rows > 0 && solution[0].size() != problem[0].size())) {
        return false;
    }
    auto state = std::make_unique<PuzzleState>();
    state->width = static_cast<std::int8_t>(turned ? rows : columns);
    state->height = static_cast<std::int8_t>(turned ? columns : rows);
    ClearBoard(*state);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const int x = turned ? r : c;
            const int y = turned ? c : r;
            const std::string& token = problem[r][c];
            Cell& cell = state->grid[x][y];
            cell = Cell{};
            if (token != "0") {
                cell.setContent(kBlack);
                const auto comma = token.find(',');
                if (comma != std::string::npos) {
                    const std::string down = token.substr(0, comma);
                    const std::string across = token.substr(comma + 1);
                    const int first = down.empty() ? 0 : std::stoi(down);
                    const int second = across.empty() ? 0 : std::stoi(across);
                    cell.setDownClue(static_cast<std::int8_t>(turned ? second : first));
                    cell.setAcrossClue(static_cast<std::int8_t>(turned ? first : second));
                }
            }
            const std::string& digit = solution[r][c];
            puzzle.solution[x][y] = static_cast<std::int8_t>(
                digit.size() == 1 && digit[0] >= '1' && digit[0] <= '9' ? digit[0] - '0' : 0);
        }
    }
    state->mode = Mode::AnswerStart;
    puzzle.state = std::move(state);
    puzzle.turned = turned;
    return true;
}

// Every record with "problem" and "solution" in one of the corpus JSON files.
inline void ReadFile(const std::string& path, const std::string& label,
                     std::vector<PublishedPuzzle>& puzzles) {
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (std::size_t at = text.find("\"problem\""); at != std::string::npos;
         at = text.find("\"problem\"", at + 1)) {
        const std::size_t keyEnd = text.rfind("\": {", at);
        const std::size_t keyStart = text.rfind('"', keyEnd - 1);
        const std::size_t solutionAt = text.find("\"solution\"", at);
        if (keyEnd == std::string::npos || keyStart == std::string::npos ||
            solutionAt == std::string::npos) {
            continue;
        }
        PublishedPuzzle puzzle;
        const std::string key = text.substr(keyStart + 1, keyEnd - keyStart - 1);
        puzzle.name = label + " " + key;
        puzzle.knownCount = label == "janko" && key == "257_24x28" ? 2 : 1;
        const Tokens problem = Grid(JsonStringAt(text, text.find('"', at + 9)));
        const Tokens solution = Grid(JsonStringAt(text, text.find('"', solutionAt + 10)));
        if (Place(problem, solution, puzzle)) {
            puzzles.push_back(std::move(puzzle));
        }
    }
}

}  // namespace corpus_detail

// The puzzles that fit the board, janko first; empty when the corpus is absent.
inline std::vector<PublishedPuzzle> ReadPublishedPuzzles(const std::string& directory) {
    std::vector<PublishedPuzzle> puzzles;
    corpus_detail::ReadFile(directory + "/janko-puzzlekit/Kakuro_dataset.json", "janko", puzzles);
    corpus_detail::ReadFile(directory + "/gecode-nikoli/nikoli_gecode.json", "nikoli", puzzles);
    return puzzles;
}

}  // namespace tallix::test
