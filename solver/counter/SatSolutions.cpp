#include "solver/counter/SatSolutions.h"

#include "solver/counter/BoardCnf.h"
#include "solver/runs/DigitSetTables.h"

#if TALLIX_HAVE_CADICAL
#include <cadical.hpp>
#endif

namespace tallix {

#if TALLIX_HAVE_CADICAL

bool SatEngineAvailable() {
    return true;
}

// Two solvers on the same clauses, taking turns with a doubling budget of conflicts: the time
// a SAT solver takes to its first filling varies by tens between settings and boards, and
// turns bound the count by twice the faster one's time. One decides "false" first (of the nine
// variables of a cell eight are false in every filling) with the settings for satisfiable
// problems; the other keeps the solver's defaults.
struct SatSolutions::Solver {
    struct Instance : CaDiCaL::Terminator {
        CaDiCaL::Solver sat;
        const std::function<bool()>* stop = nullptr;
        bool stopped = false;
        bool terminate() override {
            stopped = stopped || (stop != nullptr && (*stop)());
            return stopped;
        }
    };
    Instance instances[2];
    int turn = 0;
    int conflicts[2] = {kFirstConflicts, kFirstConflicts};
    static constexpr int kFirstConflicts = 1000;
};

SatSolutions::SatSolutions(const CounterBoard& board, const std::uint16_t* domains)
    : solver_(std::make_unique<Solver>()), board_(board), domains_(domains) {
    const BoardCnf cnf = EncodeBoard(board, domains);
    for (int k = 0; k < 2; ++k) {
        CaDiCaL::Solver& sat = solver_->instances[k].sat;
        sat.set("quiet", 1);  // it would write to the standard output, tallix-cli's
        if (k == 0) {
            sat.configure("sat");
            sat.set("phase", 0);
        }
        sat.reserve(cnf.variables);
        for (int literal : cnf.literals) {
            sat.add(literal);
        }
        sat.connect_terminator(&solver_->instances[k]);
    }
}

SatSolutions::~SatSolutions() {
    for (auto& instance : solver_->instances) {
        instance.sat.disconnect_terminator();
    }
}

void SatSolutions::Exclude(const std::uint8_t* digits) {
    // Cells with one candidate hold it in every filling: the clause needs only the others.
    for (auto& instance : solver_->instances) {
        for (int i = 0; i < board_.cellCount; ++i) {
            if (digitsets::kTables.digitCount[domains_[i]] > 1) {
                instance.sat.add(-CellDigitVariable(i, digits[i]));
            }
        }
        instance.sat.add(0);
    }
}

SatAnswer SatSolutions::Next(std::uint8_t* digits, const std::function<bool()>& stop) {
    for (;;) {
        const int k = solver_->turn;
        Solver::Instance& instance = solver_->instances[k];
        instance.stop = &stop;
        instance.sat.limit("conflicts", solver_->conflicts[k]);
        const int status = instance.sat.solve();
        instance.stop = nullptr;
        if (status == 20) {
            return SatAnswer::kNone;
        }
        if (instance.stopped) {
            return SatAnswer::kStopped;
        }
        if (status == 10) {
            for (int i = 0; i < board_.cellCount; ++i) {
                digits[i] = 0;
                for (int d = 1; d <= 9 && digits[i] == 0; ++d) {
                    if ((domains_[i] & DigitBit(d)) != 0 &&
                        instance.sat.val(CellDigitVariable(i, d)) > 0) {
                        digits[i] = static_cast<std::uint8_t>(d);
                    }
                }
            }
            return SatAnswer::kFound;
        }
        // Out of conflicts: the other one's turn, each with twice the budget of its last.
        solver_->conflicts[k] =
            solver_->conflicts[k] > (1 << 29) ? (1 << 30) : 2 * solver_->conflicts[k];
        solver_->turn = 1 - k;
    }
}

#else

bool SatEngineAvailable() {
    return false;
}

struct SatSolutions::Solver {};

SatSolutions::SatSolutions(const CounterBoard& board, const std::uint16_t* domains)
    : board_(board), domains_(domains) {}
SatSolutions::~SatSolutions() = default;
void SatSolutions::Exclude(const std::uint8_t*) {}
SatAnswer SatSolutions::Next(std::uint8_t*, const std::function<bool()>&) {
    return SatAnswer::kStopped;
}

#endif

}  // namespace tallix
