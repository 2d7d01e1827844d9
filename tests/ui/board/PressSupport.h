// Test helpers for presses: a fixture that presses at logical points
// and records what the window was asked to do.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "draw/RecordingWindowServices.h"
#include "model/board/Puzzle.h"
#include "support/BoardText.h"
#include "support/SameState.h"
#include "ui/board/Interaction.h"

namespace tallix::test {
// Rectangles print as corner pairs in failure messages.
inline void PrintTo(const Rect& r, std::ostream* out) {
    *out << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
}
}  // namespace tallix::test

namespace tallix::test {

// A puzzle with the rest of an editor's state around it, for presses and keys on it.
struct EditorOf {
    explicit EditorOf(Puzzle& puzzle) : parts{puzzle, analysis, view, redo, nonConsecutive} {}
    EditorOf(const EditorOf&) = delete;
    EditorOf& operator=(const EditorOf&) = delete;
    Analysis analysis;
    ViewState view;
    RedoRecord redo;
    bool nonConsecutive = false;
    EditorParts parts;
};

class PressTest : public ::testing::Test {
  protected:
    Puzzle state;
    EditorOf editor{state};
    EditorParts& parts = editor.parts;
    Analysis& analysis = editor.analysis;
    ViewState& view = editor.view;
    RedoRecord& redo = editor.redo;
    RecordingWindowServices window;

    // Presses at a logical point of the canvas: the client point is shifted by the scroll.
    void Left(int logicalX, int logicalY) {
        PressLeft(parts, window, logicalX - window.scrollX, logicalY - window.scrollY);
    }
    void Right(int logicalX, int logicalY) {
        PressRight(parts, window, logicalX - window.scrollX, logicalY - window.scrollY);
    }
    // Presses at the centre of cell (x, y).
    void LeftOnCell(int x, int y) { Left(62 + 24 * x, 62 + 24 * y); }
    void RightOnCell(int x, int y) { Right(62 + 24 * x, 62 + 24 * y); }
    // The buttons of a board of the current width, pressed at their centres.
    int W() const { return state.width * 24; }
    void Switch() { Left(W() + 232, 227); }
    void Action() { Left(W() + 232, 157); }

    const Cell& At(int x, int y) const { return state.grid[x][y]; }
    // The cell's rectangle on the canvas, grid lines included, as painted.
    static Rect CellArea(int x, int y) {
        return {50 + 24 * x, 50 + 24 * y, 75 + 24 * x, 75 + 24 * y};
    }
    // The message line, repainted whenever an entry or an erase changes the status.
    static Rect MessageLine() { return {29, 29, 330, 50}; }
    // What one press asked of the window: always the capture first.
    void ExpectLog(const std::vector<std::string>& afterCapture) {
        std::vector<std::string> expected{"capture"};
        expected.insert(expected.end(), afterCapture.begin(), afterCapture.end());
        EXPECT_EQ(window.log, expected);
    }
};

}  // namespace tallix::test
