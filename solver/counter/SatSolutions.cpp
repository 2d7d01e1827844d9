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

struct SatSolutions::Solver : CaDiCaL::Terminator {
    CaDiCaL::Solver sat;
    const std::function<bool()>* stop = nullptr;

    bool terminate() override { return stop != nullptr && (*stop)(); }
};

SatSolutions::SatSolutions(const CounterBoard& board, const std::uint16_t* domains)
    : solver_(std::make_unique<Solver>()), board_(board), domains_(domains) {
    solver_->sat.set("quiet", 1);  // it would write to the standard output, tallix-cli's
    // Tuned for finding fillings: of the nine variables of a cell eight are false in every
    // one, so deciding "false" first is right nine times in ten; the solver's settings for
    // satisfiable problems halved the time to a second solution on open non-consecutive boards.
    solver_->sat.configure("sat");
    solver_->sat.set("phase", 0);
    const BoardCnf cnf = EncodeBoard(board, domains);
    solver_->sat.reserve(cnf.variables);
    for (int literal : cnf.literals) {
        solver_->sat.add(literal);
    }
    solver_->sat.connect_terminator(solver_.get());
}

SatSolutions::~SatSolutions() {
    solver_->sat.disconnect_terminator();
}

void SatSolutions::Exclude(const std::uint8_t* digits) {
    // Cells with one candidate hold it in every filling: the clause needs only the others.
    for (int i = 0; i < board_.cellCount; ++i) {
        if (digitsets::kTables.digitCount[domains_[i]] > 1) {
            solver_->sat.add(-CellDigitVariable(i, digits[i]));
        }
    }
    solver_->sat.add(0);
}

SatAnswer SatSolutions::Next(std::uint8_t* digits, const std::function<bool()>& stop) {
    solver_->stop = &stop;
    const int status = solver_->sat.solve();
    solver_->stop = nullptr;
    if (status == 20) {
        return SatAnswer::kNone;
    }
    if (status != 10) {
        return SatAnswer::kStopped;
    }
    for (int i = 0; i < board_.cellCount; ++i) {
        digits[i] = 0;
        for (int d = 1; d <= 9 && digits[i] == 0; ++d) {
            if ((domains_[i] & DigitBit(d)) != 0 && solver_->sat.val(CellDigitVariable(i, d)) > 0) {
                digits[i] = static_cast<std::uint8_t>(d);
            }
        }
    }
    return SatAnswer::kFound;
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
