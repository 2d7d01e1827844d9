// The counter's board as clauses for a SAT solver (DIMACS literals, each clause ended by 0).
//
// Variables: cell i holds digit d is CellDigitVariable(i, d); then one variable per digit set a
// run may take. Clauses: each cell holds exactly one of its candidates; no digit twice in a run;
// each run takes one of the digit sets of its length and clue that its cells' candidates allow,
// and a chosen set puts each of its digits in some cell of the run and no other digit in any;
// with the non-consecutive rule, side-by-side cells never hold d and d + 1. A filling of the
// cells is a model exactly when it is a solution, and it fixes every set variable, so two
// models differ in their digits.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/counter/CounterBoard.h"

namespace tallix {

struct BoardCnf {
    int variables = 0;
    std::vector<int> literals;  // clauses one after another, each ended by 0
};

constexpr int CellDigitVariable(int cell, int digit) {
    return cell * 9 + digit;
}

// `domains[i]` holds the candidates of cell i (DigitBit sets); a digit outside them is ruled out
// by a unit clause, so every cell-digit variable is fixed in any model.
BoardCnf EncodeBoard(const CounterBoard& board, const std::uint16_t* domains);

}  // namespace tallix
