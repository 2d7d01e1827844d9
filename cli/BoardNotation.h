// The board notation of the JSON lines: one string per row, cells separated by one space, each
// '#' (black), a digit, or '.' followed by the candidates left.
#pragma once

#include <QJsonArray>

#include "model/board/Puzzle.h"
#include "solver/counter/SolutionCounter.h"

namespace tallix::cli {

// The board as it stands: placed digits and the candidates of the open cells.
QJsonArray BoardRows(const Puzzle& puzzle);

// A complete filling of the board's white cells.
QJsonArray SolutionRows(const Puzzle& puzzle, const SolutionGrid& solution);

}  // namespace tallix::cli
