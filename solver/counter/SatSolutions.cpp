/*
 * Wraps CaDiCaL behind SatSolutions when the library is built in; otherwise stubs report no engine
 * and stop at once. Solver owns the CaDiCaL instance and acts as its terminator, handing the
 * caller's tick the conflicts its learner hook counts. Next solves and reads each cell's digit
 * from the model, and Exclude adds a clause against a found filling. In the candidates setting
 * each solve runs in rounds under a conflict budget that doubles until an answer or a stop.
 */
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
    // The clock the caller's ticks get: the clauses learnt, one per conflict.
    struct ConflictClock : CaDiCaL::Learner {
        std::int64_t conflicts = 0;
        bool learning(int) override {
            ++conflicts;
            return false;  // nothing to export
        }
        void learn(int) override {}
    };
    static constexpr int kFirstConflicts = 1000;

    CaDiCaL::Solver sat;
    ConflictClock clock;
    const std::function<bool(std::int64_t)>* tick = nullptr;
    bool stopped = false;
    bool inRounds = false;
    int conflicts = kFirstConflicts;  // the budget of its next round

    bool terminate() override {
        // Valid only during Next, which points tick at the caller's function; once a stop is seen,
        // every later call returns true without asking again.
        stopped = stopped || (*tick)(clock.conflicts);
        return stopped;
    }

    // Rounds until an answer or a stop; CaDiCaL's last status.
    int Solve() {
        if (!inRounds) {
            return sat.solve();
        }
        for (;;) {
            sat.limit("conflicts", conflicts);
            const int status = sat.solve();
            // A status of 0 without a stop means the round's budget ran out, so another round
            // follows with what was learnt.
            if (status != 0 || stopped) {
                return status;
            }
            // The budget goes 1000, 2000, 4000 and so on, then stays at 2^30 once past 2^29, so
            // the int never overflows.
            conflicts = conflicts > (1 << 29) ? (1 << 30) : 2 * conflicts;
        }
    }
};

SatSolutions::SatSolutions(const CounterBoard& board, const std::uint16_t* domains,
                           SatSetting setting)
    : solver_(std::make_unique<Solver>()),
      board_(board),
      domains_(domains, domains + board.cellCount) {
    // The counter's candidates hold in every filling, so both clause sets have the same fillings.
    const bool plain = setting == SatSetting::kPlain;
    // In the plain setting every cell allows all nine digits, so the clauses carry none of the
    // counter's narrowing.
    const std::vector<std::uint16_t> everyDigit(static_cast<std::size_t>(board.cellCount),
                                                kAllDigits);
    const BoardCnf cnf = EncodeBoard(board, plain ? everyDigit.data() : domains);
    CaDiCaL::Solver& sat = solver_->sat;
    solver_->inRounds = !plain;
    sat.set("quiet", 1);  // it would write to the standard output, tallix-cli's
    // The candidates setting uses CaDiCaL's configuration for satisfiable problems and decides
    // false first.
    if (!plain) {
        sat.configure("sat");
        sat.set("phase", 0);
    }
    sat.reserve(cnf.variables);
    for (int literal : cnf.literals) {
        sat.add(literal);
    }
    sat.connect_terminator(solver_.get());
    sat.connect_learner(&solver_->clock);
}

SatSolutions::~SatSolutions() {
    // The hooks are disconnected here, before solver_ and with it the solver and both hooks are
    // destroyed.
    solver_->sat.disconnect_terminator();
    solver_->sat.disconnect_learner();
}

void SatSolutions::Exclude(const std::uint8_t* digits) {
    // Cells with one candidate hold it in every filling: the clause needs only the others.
    for (int i = 0; i < board_.cellCount; ++i) {
        // If every cell holds a single candidate, the clause is empty, so after that one filling
        // the next solve finds none.
        if (digitsets::kTables.digitCount[domains_[i]] > 1) {
            solver_->sat.add(-CellDigitVariable(i, digits[i]));
        }
    }
    solver_->sat.add(0);
}

std::int64_t SatSolutions::Conflicts() const {
    return solver_->clock.conflicts;
}

SatAnswer SatSolutions::Next(std::uint8_t* digits, const std::function<bool(std::int64_t)>& tick) {
    // After a stop the solver is not called again.
    if (solver_->stopped) {
        return SatAnswer::kStopped;
    }
    solver_->tick = &tick;
    const int status = solver_->Solve();
    solver_->tick = nullptr;
    // CaDiCaL returns 10 for satisfiable, 20 for unsatisfiable and 0 when it was interrupted or
    // hit its limit.
    if (status == 20) {
        return SatAnswer::kNone;
    }
    if (status != 10) {
        return SatAnswer::kStopped;
    }
    for (int i = 0; i < board_.cellCount; ++i) {
        digits[i] = 0;
        // Only the cell's candidates are read, and the first true one is taken; the comment in the
        // constructor explains why the filling's digit is among them.
        for (int d = 1; d <= 9 && digits[i] == 0; ++d) {
            if ((domains_[i] & DigitBit(d)) != 0 && solver_->sat.val(CellDigitVariable(i, d)) > 0) {
                digits[i] = static_cast<std::uint8_t>(d);
            }
        }
    }
    return SatAnswer::kFound;
}

#else

// Without the library, Next always returns kStopped and Exclude does nothing, so a caller that
// checks this function never relies on them.
bool SatEngineAvailable() {
    return false;
}

struct SatSolutions::Solver {};

SatSolutions::SatSolutions(const CounterBoard& board, const std::uint16_t* domains, SatSetting)
    : board_(board), domains_(domains, domains + board.cellCount) {}
SatSolutions::~SatSolutions() = default;
void SatSolutions::Exclude(const std::uint8_t*) {}
std::int64_t SatSolutions::Conflicts() const {
    return 0;
}
SatAnswer SatSolutions::Next(std::uint8_t*, const std::function<bool(std::int64_t)>&) {
    return SatAnswer::kStopped;
}

#endif

}  // namespace tallix
