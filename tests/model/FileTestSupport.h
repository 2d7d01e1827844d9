// Helpers for the file tests: a scratch folder, whole-file reads and writes, the fixtures, boards
// as the editor shows them, and the state comparer.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/board/Puzzle.h"
#include "support/BoardText.h"
#include "support/SameState.h"
#include "support/TempDir.h"

namespace tallix::test {

class ScratchDir {
  public:
    std::string path(const std::string& name) const { return dir_.path() + "/" + name; }
    std::string root() const { return dir_.path(); }

  private:
    TempDir dir_;
};

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string FixturePath(const std::string& name) {
    return std::string(TALLIX_TEST_DATA) + "/model/" + name;
}

inline bool FileExists(const std::string& path) {
    return std::ifstream(path).good();
}

// An empty board as the editor shows it after its first paint.
inline Puzzle ShownBoard(int width = 10, int height = 10) {
    Puzzle puzzle;
    EmptyBoard(puzzle, width, height);
    puzzle.paintStage = 2;
    return puzzle;
}

// A board drawn as text (support/BoardText.h), as the editor shows it after its first paint.
inline Puzzle ShownBoard(const std::vector<std::string>& rows) {
    Puzzle puzzle;
    DrawBoard(puzzle, rows);
    puzzle.paintStage = 2;
    return puzzle;
}

}  // namespace tallix::test
