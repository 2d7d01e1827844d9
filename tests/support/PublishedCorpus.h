// The shared corpus of published puzzles beside the project (janko-puzzlekit, gecode-nikoli and
// puzzlink-urls), read at run time and never copied into the project. Tests skip when it is
// absent. Its JSON files hold their records in a "data" object (key: record) or an "items" array
// (records with an "id"); a record's "problem" and "solution" are grids of "rows columns" and then
// one token per cell: "0" white, "-" black, "D,A" a clue cell (either clue may be empty).
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "model/board/Puzzle.h"
#include "model/play/BoardOperations.h"
#include "support/JsonReader.h"

namespace tallix::test {

// $TALLIX_CORPUS when set, else shared/corpus/external beside the project root or beside the
// folder that holds it (a worktree); "" when there is none.
inline std::string CorpusDirectory(const std::string& projectRoot) {
    if (const char* dir = std::getenv("TALLIX_CORPUS")) {
        return dir;
    }
    for (const char* up : {"/../shared/corpus/external", "/../../shared/corpus/external"}) {
        const std::string path = projectRoot + up;
        std::error_code error;
        if (std::filesystem::is_directory(path, error)) {
            return path;
        }
    }
    return "";
}

#ifdef TALLIX_TEST_DATA
inline std::string CorpusDirectory() {
    return CorpusDirectory(std::string(TALLIX_TEST_DATA) + "/../..");
}
#endif

struct CorpusRecord {
    std::string key;
    JsonValue fields;

    std::string Field(const char* name) const { return fields.member(name).string(); }
};

// The records of one corpus file, those of a "data" object in the order of their keys; none when
// it cannot be read.
inline std::vector<CorpusRecord> ReadCorpusRecords(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<CorpusRecord> records;
    if (!file) {
        return records;
    }
    std::ostringstream text;
    text << file.rdbuf();
    const JsonValue top = ReadJson(text.str());
    const JsonValue& items = top.member("items");
    if (items.kind != JsonValue::Kind::Null) {
        for (const JsonValue& item : items.items) {
            records.push_back({item.member("id").string(), item});
        }
    } else {
        const JsonValue& data = top.member("data");
        for (std::size_t i = 0; i < data.keys.size(); ++i) {
            records.push_back({data.keys[i], data.items[i]});
        }
        std::stable_sort(
            records.begin(), records.end(),
            [](const CorpusRecord& a, const CorpusRecord& b) { return a.key < b.key; });
    }
    return records;
}

struct PublishedPuzzle {
    std::string set;                // "janko" or "nikoli"
    std::string key;                // "257_24x28", "k3"
    std::string name;               // set and key: "janko 257_24x28"
    std::string label;              // Easy / Medium / Hard for the Nikoli puzzles, else empty
    std::shared_ptr<Puzzle> state;  // in answer-start mode
    std::int8_t solution[kGridColumns][kGridRows] = {};  // [column][row], 0 for black cells
    int knownCount = 1;                                  // its number of solutions
    bool turned = false;
};

namespace corpus_detail {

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

// The board of a problem grid, turned (rows and columns, across and down swapped) when it fits
// only so; false when it fits neither way or the solution grid has another size.
inline bool Place(const Tokens& problem, const Tokens& solution, PublishedPuzzle& puzzle) {
    const int rows = static_cast<int>(problem.size());
    const int columns = rows > 0 ? static_cast<int>(problem[0].size()) : 0;
    const bool fits = columns <= kMaxWidth && rows <= kMaxHeight;
    const bool turned = !fits && rows <= kMaxWidth && columns <= kMaxHeight;
    if ((!fits && !turned) || solution.size() != problem.size() ||
        (rows > 0 && solution[0].size() != problem[0].size())) {
        return false;
    }
    auto state = std::make_shared<Puzzle>();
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

inline void ReadSet(const std::string& path, const std::string& set,
                    std::vector<PublishedPuzzle>& puzzles) {
    for (const CorpusRecord& record : ReadCorpusRecords(path)) {
        PublishedPuzzle puzzle;
        puzzle.set = set;
        puzzle.key = record.key;
        puzzle.name = set + " " + record.key;
        puzzle.label = record.Field("difficulty");
        puzzle.knownCount = set == "janko" && record.key == "257_24x28" ? 2 : 1;
        if (Place(Grid(record.Field("problem")), Grid(record.Field("solution")), puzzle)) {
            puzzles.push_back(std::move(puzzle));
        }
    }
}

}  // namespace corpus_detail

// The puzzles that fit the board, janko first; none when the corpus is absent.
inline std::vector<PublishedPuzzle> ReadPublishedPuzzles(const std::string& directory) {
    std::vector<PublishedPuzzle> puzzles;
    if (directory.empty()) {
        return puzzles;
    }
    corpus_detail::ReadSet(directory + "/janko-puzzlekit/Kakuro_dataset.json", "janko", puzzles);
    corpus_detail::ReadSet(directory + "/gecode-nikoli/nikoli_gecode.json", "nikoli", puzzles);
    return puzzles;
}

}  // namespace tallix::test
