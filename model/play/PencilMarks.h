// The player's pencil marks: the digits noted in an empty white cell while answering. They live
// in the cell's nine candidate flags, which nothing else sets in the answer modes (the analyser
// clears them before it uses them and leaves the board in auto-solved mode; the reset clears
// them, the way to creation mode takes them out), so the .sum file keeps them without a new
// field: flag d is 1 when d is marked. In creation and auto-solved mode the flags are not the
// marks' (after an auto-solve they are the analyser's candidates), and nothing here writes them. A
// digit set has bit d - 1 for digit d.
#pragma once

#include <cstdint>

#include "model/board/Puzzle.h"

namespace tallix {

constexpr std::uint16_t kAllPencilMarks = 0x1FF;

inline std::uint16_t PencilMarkBit(int digit) {
    return static_cast<std::uint16_t>(1u << (digit - 1));
}

// The modes whose empty white cells hold marks in their flags.
inline bool HoldsPencilMarks(Mode mode) {
    return mode == Mode::AnswerStart || mode == Mode::Answering;
}

std::uint16_t PencilMarksOf(const Cell& cell);
void SetPencilMarks(Cell& cell, std::uint16_t marks);

// The digits the placement check allows in the empty white cell (x, y), marks not counted.
std::uint16_t AllowedDigits(const Puzzle& puzzle, int x, int y);

}  // namespace tallix
