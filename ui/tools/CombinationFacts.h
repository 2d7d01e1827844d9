// What the combination view says about the cell at the cursor: for its across and its down run
// (the runs through a white cell, or the runs a clue cell starts), the clue, the cells, the
// digits entered so far, and every set of distinct digits that can still fill the open cells
// (pencil marks are not read), with the digits all of them share.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/board/Puzzle.h"
#include "solver/runs/RunFacts.h"

namespace tallix {

struct RunCombinations {
    Direction direction = Direction::Across;
    RunFacts facts;
    std::vector<std::uint16_t> sets;  // digit sets (bit d - 1), in the order 1+2+9 before 1+3+8
    std::uint16_t shared = 0;         // digits every set holds (0 when there is none)
};

// The runs of cell (x, y): across first; none for a cell without runs.
std::vector<RunCombinations> CombinationsAt(const Puzzle& state, int x, int y);

// The view's text (UTF-8), one line per item:
//   ﾖｺ16：3ﾏｽ（入力済み 7，残り2ﾏｽで9）
//   1+8  2+7  3+6  4+5
//   共通の数字：なし
std::string CombinationText(const Puzzle& state, int x, int y);

}  // namespace tallix
