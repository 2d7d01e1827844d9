// Marks the view shows over the board for a moment: a message on the message line and circles
// on cells and clues (the hint, the entry check). They belong to the view, not to the puzzle:
// nothing of them is stored in the puzzle, the view state or the .sum file, and the view drops
// them at the next press, key or command. With no marks the view paints exactly as without them.
#pragma once

#include <QString>
#include <vector>

#include "draw/Rect.h"
#include "model/board/BoardPlace.h"
#include "model/board/Puzzle.h"

namespace tallix {

class Canvas;

enum class MarkStyle {
    kWrong,  // red, as the contradiction circle: a wrong entry, a fault, a second solution
    kHint,   // blue: the cell the hint is about
    kRun,    // cyan, which reads on the black clue cells: a clue or cell the sentence names
};

// A circle in the places of the contradiction circle: kind kOnCell the white cell, kOnAcrossClue
// the across clue, kOnDownClue the down clue of cell (column, row).
struct Mark {
    int column = 0;
    int row = 0;
    int kind = 0;
    MarkStyle style = MarkStyle::kHint;
};

// The circle on a place of the board.
inline Mark MarkOn(const BoardPlace& place, MarkStyle style) {
    return {place.column, place.row, place.kind, style};
}

struct ViewMarks {
    QString message;  // shown in place of the status text while it is not empty
    std::vector<Mark> marks;
    bool empty() const { return message.isEmpty() && marks.empty(); }
};

// What the marks cover: the message line band and each circle's rectangle.
std::vector<Rect> MarkedAreas(const ViewMarks& marks, const Puzzle& puzzle);

// Paints the marks over a canvas that PaintView has just painted.
void PaintViewMarks(const ViewMarks& marks, const Puzzle& puzzle, Canvas& canvas);

}  // namespace tallix
