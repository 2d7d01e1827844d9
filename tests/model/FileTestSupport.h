// Helpers for the file tests: a scratch folder, whole-file reads and writes, the fixtures, and
// a field-by-field comparison of two puzzle states.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "model/PuzzleState.h"

namespace tallix::test {

class ScratchDir {
  public:
    std::string path(const std::string& name) const {
        return dir_.path().toStdString() + "/" + name;
    }
    std::string root() const { return dir_.path().toStdString(); }

  private:
    QTemporaryDir dir_;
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

// Every field of the two states, so that a difference names the field.
inline void ExpectSameState(const PuzzleState& a, const PuzzleState& b) {
#define TALLIX_EXPECT_FIELD(f) EXPECT_EQ(a.f, b.f) << #f
    TALLIX_EXPECT_FIELD(mode);
    TALLIX_EXPECT_FIELD(paintStage);
    TALLIX_EXPECT_FIELD(width);
    TALLIX_EXPECT_FIELD(height);
    TALLIX_EXPECT_FIELD(selectedNumber);
    TALLIX_EXPECT_FIELD(status);
    TALLIX_EXPECT_FIELD(comboImpossible);
    TALLIX_EXPECT_FIELD(historyCount);
    TALLIX_EXPECT_FIELD(resizePending);
    TALLIX_EXPECT_FIELD(nonConsecutive);
    TALLIX_EXPECT_FIELD(sweepChanged);
    TALLIX_EXPECT_FIELD(trialRounds);
    TALLIX_EXPECT_FIELD(messageNumber);
    TALLIX_EXPECT_FIELD(scrollX);
    TALLIX_EXPECT_FIELD(scrollY);
    TALLIX_EXPECT_FIELD(clickX);
    TALLIX_EXPECT_FIELD(clickY);
    TALLIX_EXPECT_FIELD(emptyCount);
    TALLIX_EXPECT_FIELD(errorColumn);
    TALLIX_EXPECT_FIELD(errorRow);
    TALLIX_EXPECT_FIELD(errorKind);
#undef TALLIX_EXPECT_FIELD
    EXPECT_EQ(std::memcmp(a.comboMask, b.comboMask, sizeof a.comboMask), 0) << "comboMask";
    EXPECT_EQ(std::memcmp(a.historyValue, b.historyValue, sizeof a.historyValue), 0);
    EXPECT_EQ(std::memcmp(a.historyColumn, b.historyColumn, sizeof a.historyColumn), 0);
    EXPECT_EQ(std::memcmp(a.historyRow, b.historyRow, sizeof a.historyRow), 0);
    EXPECT_EQ(std::memcmp(a.grid, b.grid, sizeof a.grid), 0) << "grid";
}

// An empty board as the editor shows it after its first paint.
inline PuzzleState EmptyBoard(int width = 10, int height = 10) {
    PuzzleState state;
    state.width = static_cast<std::int8_t>(width);
    state.height = static_cast<std::int8_t>(height);
    ClearBoard(state);
    state.paintStage = 2;
    return state;
}

}  // namespace tallix::test
