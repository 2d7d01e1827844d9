// The published puzzles of the shared corpus beside the project, read at test time (they are
// not ours to copy into the project). TALLIX_CORPUS_DIR overrides where the corpus is looked for.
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

inline std::string CorpusDir() {
    if (const char* dir = std::getenv("TALLIX_CORPUS_DIR")) {
        return dir;
    }
    return std::string(TALLIX_TEST_DATA) + "/../../../shared/corpus/external";
}

struct CorpusPuzzle {
    std::string key;
    std::string label;  // Easy / Medium / Hard for the Nikoli puzzles, empty otherwise
    std::shared_ptr<PuzzleState> state;
};

namespace corpus_detail {

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The JSON string that starts at text[at] (the opening quote), unescaped.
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

inline std::string ValueOf(const std::string& text, std::size_t from, const std::string& name) {
    const std::size_t at = text.find("\"" + name + "\"", from);
    if (at == std::string::npos) {
        return "";
    }
    return JsonStringAt(text, text.find('"', at + name.size() + 2));
}

// A problem grid ("rows cols", then "0", "-" or "D,A" per cell) on a board, turned over when it
// is wider than the board allows; nullptr when it does not fit.
inline std::shared_ptr<PuzzleState> Board(const std::string& problem) {
    std::istringstream in(problem);
    int rows = 0;
    int columns = 0;
    in >> rows >> columns;
    const bool turned = columns > kMaxWidth;
    const int width = turned ? rows : columns;
    const int height = turned ? columns : rows;
    if (width < kMinWidth || width > kMaxWidth || height < kMinHeight || height > kMaxHeight) {
        return nullptr;
    }
    auto state = std::make_shared<PuzzleState>();
    state->width = static_cast<std::int8_t>(width);
    state->height = static_cast<std::int8_t>(height);
    ClearBoard(*state);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            std::string token;
            in >> token;
            Cell& cell = turned ? state->grid[r][c] : state->grid[c][r];
            cell = Cell{};
            if (token == "0") {
                continue;
            }
            cell.setContent(kBlack);
            const auto comma = token.find(',');
            if (comma == std::string::npos) {
                continue;
            }
            const std::string down = token.substr(0, comma);
            const std::string across = token.substr(comma + 1);
            const int downClue = down.empty() ? 0 : std::atoi(down.c_str());
            const int acrossClue = across.empty() ? 0 : std::atoi(across.c_str());
            cell.setDownClue(static_cast<std::int8_t>(turned ? acrossClue : downClue));
            cell.setAcrossClue(static_cast<std::int8_t>(turned ? downClue : acrossClue));
        }
    }
    state->mode = Mode::AnswerStart;
    return state;
}

inline void ReadSet(const std::string& path, std::vector<CorpusPuzzle>& puzzles) {
    const std::string text = ReadFile(path);
    for (std::size_t at = text.find("\"problem\""); at != std::string::npos;
         at = text.find("\"problem\"", at + 1)) {
        // The key of the entry is the last "name": { before the problem.
        const std::size_t open = text.rfind("\": {", at);
        const std::size_t keyStart = text.rfind('"', open - 1);
        CorpusPuzzle puzzle;
        puzzle.key = text.substr(keyStart + 1, open - keyStart - 1);
        const std::string entry = text.substr(open, at - open);
        const std::size_t difficulty = entry.find("\"difficulty\"");
        if (difficulty != std::string::npos) {
            puzzle.label = JsonStringAt(entry, entry.find('"', difficulty + 13));
        }
        puzzle.state = Board(JsonStringAt(text, text.find('"', at + 10)));
        if (puzzle.state) {
            puzzles.push_back(puzzle);
        }
    }
}

}  // namespace corpus_detail

// The janko puzzles then the ten Nikoli ones, those that fit the board; empty without corpus.
inline std::vector<CorpusPuzzle> ReadCorpus() {
    std::vector<CorpusPuzzle> puzzles;
    corpus_detail::ReadSet(CorpusDir() + "/janko-puzzlekit/Kakuro_dataset.json", puzzles);
    corpus_detail::ReadSet(CorpusDir() + "/gecode-nikoli/nikoli_gecode.json", puzzles);
    return puzzles;
}

}  // namespace tallix::test
