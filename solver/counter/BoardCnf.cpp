/*
 * Turns a counter board and each cell's allowed digits into a CNF formula, stored as one flat list
 * of literals with each clause closed by a 0. Every cell gets variables for its digits with
 * exactly-one clauses. Every run gets distinct-digit clauses plus one choice variable per digit
 * combination that could fill it. Neighbour pairs get no-consecutive clauses. Choice variables are
 * numbered above the 9 × cellCount range reserved up front.
 */
#include "solver/counter/BoardCnf.h"

#include "solver/runs/DigitSetTables.h"

namespace tallix {
namespace {

class CnfWriter {
  public:
    explicit CnfWriter(BoardCnf& cnf) : cnf_(cnf) {}

    // Clause writes a whole clause at once; Add builds one literal by literal until End closes it.
    void Clause(std::initializer_list<int> literals) {
        cnf_.literals.insert(cnf_.literals.end(), literals);
        cnf_.literals.push_back(0);
    }
    void Add(int literal) { cnf_.literals.push_back(literal); }
    void End() { cnf_.literals.push_back(0); }
    int NewVariable() { return ++cnf_.variables; }

  private:
    BoardCnf& cnf_;
};

void EncodeCells(const CounterBoard& board, const std::uint16_t* domains, CnfWriter& out) {
    for (int i = 0; i < board.cellCount; ++i) {
        for (int d = 1; d <= 9; ++d) {
            // This is the at-least-one clause over the allowed digits; with an empty domain it is
            // empty and the formula has no solution.
            if ((domains[i] & DigitBit(d)) != 0) {
                out.Add(CellDigitVariable(i, d));
            }
        }
        out.End();
        for (int d = 1; d <= 9; ++d) {
            if ((domains[i] & DigitBit(d)) == 0) {
                out.Clause({-CellDigitVariable(i, d)});
                continue;
            }
            for (int e = d + 1; e <= 9; ++e) {
                if ((domains[i] & DigitBit(e)) != 0) {
                    out.Clause({-CellDigitVariable(i, d), -CellDigitVariable(i, e)});
                }
            }
        }
    }
}

void EncodeRun(const CounterBoard& board, const std::uint16_t* domains, int run, CnfWriter& out) {
    const CounterBoard::Run& info = board.runs[run];
    const std::uint16_t* cells = &board.runCells[info.firstCell];
    unsigned present = 0;
    // present is the union of the run's domains. It is used to drop combinations that need a digit
    // no cell of the run allows.
    for (int k = 0; k < info.length; ++k) {
        present |= domains[cells[k]];
    }
    for (int d = 1; d <= 9; ++d) {
        for (int a = 0; a < info.length; ++a) {
            if ((domains[cells[a]] & DigitBit(d)) == 0) {
                continue;
            }
            for (int b = a + 1; b < info.length; ++b) {
                if ((domains[cells[b]] & DigitBit(d)) != 0) {
                    out.Clause({-CellDigitVariable(cells[a], d), -CellDigitVariable(cells[b], d)});
                }
            }
        }
    }
    const auto& tables = digitsets::kTables;
    const int key = digitsets::CombinationKey(info.length, info.sum);
    std::vector<int> chosen;
    for (int c = tables.combinationStart[key]; c < tables.combinationStart[key + 1]; ++c) {
        const unsigned set = tables.combinations[c];
        if ((set & ~present) != 0) {
            continue;  // a digit of the set fits no cell
        }
        // The choice variable implies its set: each digit of the set goes into at least one cell
        // that allows it, and each other digit into none. Example: if the table lists {1,3} for a
        // two-cell run of sum 4, choosing it forces 1 and 3 into the run and forbids 2 and 4 to 9
        // in both cells.
        const int choice = out.NewVariable();
        chosen.push_back(choice);
        for (int d = 1; d <= 9; ++d) {
            const bool inSet = (set & DigitBit(d)) != 0;
            if (inSet) {
                out.Add(-choice);
            }
            for (int k = 0; k < info.length; ++k) {
                if ((domains[cells[k]] & DigitBit(d)) == 0) {
                    continue;
                }
                if (inSet) {
                    out.Add(CellDigitVariable(cells[k], d));
                } else {
                    out.Clause({-choice, -CellDigitVariable(cells[k], d)});
                }
            }
            if (inSet) {
                out.End();
            }
        }
    }
    // The closing clause asks for at least one of the choice variables made above.
    for (int choice : chosen) {
        out.Add(choice);
    }
    out.End();  // empty when no set fits: no solution
}

void EncodeNonConsecutive(const CounterBoard& board, const std::uint16_t* domains, CnfWriter& out) {
    for (int i = 0; i < board.cellCount; ++i) {
        for (int k = 0; k < board.neighbourCount[i]; ++k) {
            const int j = board.neighbours[i][k];
            if (j < i) {
                continue;  // each pair once
            }
            for (int d = 1; d <= 9; ++d) {
                if ((domains[i] & DigitBit(d)) == 0) {
                    continue;
                }
                // Digits d and d ± 1 are forbidden together only where both domains allow them.
                // Digits outside a domain are already false by their unit clauses.
                for (int e : {d - 1, d + 1}) {
                    if (e >= 1 && e <= 9 && (domains[j] & DigitBit(e)) != 0) {
                        out.Clause({-CellDigitVariable(i, d), -CellDigitVariable(j, e)});
                    }
                }
            }
        }
    }
}

}  // namespace

BoardCnf EncodeBoard(const CounterBoard& board, const std::uint16_t* domains) {
    BoardCnf cnf;
    cnf.variables = 9 * board.cellCount;
    CnfWriter out(cnf);
    EncodeCells(board, domains, out);
    for (int r = 0; r < board.runCount; ++r) {
        EncodeRun(board, domains, r, out);
    }
    EncodeNonConsecutive(board, domains, out);
    return cnf;
}

}  // namespace tallix
