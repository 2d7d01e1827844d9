// One analysis of a puzzle: the rules it follows, what its passes hand each other and what it
// finds. The puzzle (model/board/Puzzle.h) keeps the cells, with their candidates and run
// records, and takes the verdict in its status byte; none of this reaches the .sum file. Whoever
// runs the analyser holds its own Analysis: the editor one for the session, tallix-cli, the
// generator, the score and the hint one each per puzzle.
#pragma once

#include <cstdint>

#include "model/board/BoardPlace.h"

namespace tallix {

struct Analysis {
    // The rules: the non-consecutive variant (side-by-side digits may not differ by one).
    bool nonConsecutive = false;

    // Scratch between the passes.
    std::int8_t comboImpossible = 0;  // the last combination lookup found no combination
    std::int16_t sweepChanged = 0;    // the current sweep cycle changed a cell
    std::int16_t emptyCount = 0;      // white cells still open

    // Results. trialRounds counts the trial steps (the stars). The error place is where the
    // last contradiction showed (status 1): errorKind 0 the white cell (errorColumn, errorRow),
    // 1 the across clue, 2 the down clue of that black cell. An analysis that finds no
    // contradiction leaves the place as it was.
    std::int16_t trialRounds = 0;
    std::int16_t errorColumn = 0;
    std::int16_t errorRow = 0;
    std::int16_t errorKind = 0;

    BoardPlace errorPlace() const { return {errorColumn, errorRow, errorKind}; }
    void setErrorPlace(const BoardPlace& place) {
        errorColumn = static_cast<std::int16_t>(place.column);
        errorRow = static_cast<std::int16_t>(place.row);
        errorKind = static_cast<std::int16_t>(place.kind);
    }
};

}  // namespace tallix
