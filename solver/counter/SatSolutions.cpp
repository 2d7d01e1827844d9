#include "solver/counter/SatSolutions.h"

#include "solver/counter/BoardCnf.h"
#include "solver/runs/DigitSetTables.h"

#if TALLIX_HAVE_CADICAL
#include <cadical.hpp>
#include <thread>
#include <vector>
#endif

namespace tallix {

#if TALLIX_HAVE_CADICAL

bool SatEngineAvailable() {
    return true;
}

// Two solvers racing on two threads: the time a SAT solver takes to its first filling varies by
// tens between settings, clauses and boards, and the race ends about when the faster one
// answers. Solver 0 starts from the counter's candidates, decides "false" first (of the nine
// variables of a cell eight are false in every filling) with the settings for satisfiable
// problems, and searches in rounds with a doubling budget of conflicts (a round starts over from
// the top with what it learnt: that finds fillings its one long search misses for minutes).
// Solver 1 is the plain SAT solver: every digit allowed in every cell, the solver's defaults,
// one long search. Neither wins everywhere (on open non-consecutive boards each was several
// times faster than the other on some), and with solver 1 in the race the count is never much
// slower than the SAT solver alone. Both keep what they learnt from one
// answer to the next, as both end every race at a point fixed by the clauses (SatRace.h).
struct SatSolutions::Solver {
    // The race's clock: the clauses a solver learns, one per conflict. Its checks for a stop
    // come at a rate that differs twofold between the two settings; conflicts take about the
    // same time in both, so neither waits long for the other at a checkpoint.
    struct ConflictClock : CaDiCaL::Learner {
        std::int64_t conflicts = 0;
        bool learning(int) override {
            ++conflicts;
            return false;  // nothing to export
        }
        void learn(int) override {}
    };
    struct Instance : CaDiCaL::Terminator {
        CaDiCaL::Solver sat;
        ConflictClock clock;
        SatRace* race = nullptr;
        int index = 0;
        bool inRounds = false;
        int conflicts = kFirstConflicts;  // the budget of its next round
        bool terminate() override { return race->Tick(index, clock.conflicts); }

        // Rounds until an answer or until the race stops it; CaDiCaL's last status.
        int Solve() {
            if (!inRounds) {
                return sat.solve();
            }
            for (;;) {
                sat.limit("conflicts", conflicts);
                const int status = sat.solve();
                if (status != 0 || race->Stopped(index)) {
                    return status;
                }
                conflicts = conflicts > (1 << 29) ? (1 << 30) : 2 * conflicts;
            }
        }
    };
    static constexpr int kFirstConflicts = 1000;
    Instance instances[2];
};

namespace {

// Solver 1's thread, joined on every way out of a race.
class SolverThread {
  public:
    SolverThread(SatRace& race, const std::function<void()>& run) : race_(race), thread_(run) {}
    ~SolverThread() {
        if (thread_.joinable()) {
            race_.Abort();
            thread_.join();
        }
    }
    SolverThread(const SolverThread&) = delete;
    SolverThread& operator=(const SolverThread&) = delete;
    void Join() { thread_.join(); }

  private:
    SatRace& race_;
    std::thread thread_;
};

}  // namespace

SatSolutions::SatSolutions(const CounterBoard& board, const std::uint16_t* domains,
                           const SatRacePace& pace)
    : solver_(std::make_unique<Solver>()), board_(board), domains_(domains), pace_(pace) {
    // The counter's candidates hold in every filling, so both clause sets have the same fillings.
    const std::vector<std::uint16_t> everyDigit(static_cast<std::size_t>(board.cellCount),
                                                kAllDigits);
    for (int k = 0; k < 2; ++k) {
        const BoardCnf cnf = EncodeBoard(board, k == 0 ? domains : everyDigit.data());
        Solver::Instance& instance = solver_->instances[k];
        instance.index = k;
        instance.inRounds = k == 0;
        CaDiCaL::Solver& sat = instance.sat;
        sat.set("quiet", 1);  // it would write to the standard output, tallix-cli's
        if (k == 0) {
            sat.configure("sat");
            sat.set("phase", 0);
        }
        sat.reserve(cnf.variables);
        for (int literal : cnf.literals) {
            sat.add(literal);
        }
        sat.connect_terminator(&instance);
        sat.connect_learner(&instance.clock);
    }
}

SatSolutions::~SatSolutions() {
    for (auto& instance : solver_->instances) {
        instance.sat.disconnect_terminator();
        instance.sat.disconnect_learner();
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

SatAnswer SatSolutions::Next(std::uint8_t* digits, const std::function<bool(std::int64_t)>& stop) {
    SatRace race(stop, pace_);
    for (auto& instance : solver_->instances) {
        instance.race = &race;
        instance.clock.conflicts = 0;
    }
    {
        Solver::Instance& one = solver_->instances[1];
        SolverThread other(race, [&race, &one] {
            // The search first: the conflicts are read after it (argument order is open).
            const int status = one.Solve();
            race.Finish(1, status, one.clock.conflicts);
        });
        Solver::Instance& zero = solver_->instances[0];
        const int status = zero.Solve();
        race.Finish(0, status, zero.clock.conflicts);
        race.AwaitSolverOne();
        other.Join();
    }
    const int winner = race.Winner();
    if (winner < 0 || race.ReportRest()) {
        return SatAnswer::kStopped;
    }
    if (race.Status(winner) == SatRace::kUnsatisfiable) {
        return SatAnswer::kNone;
    }
    CaDiCaL::Solver& sat = solver_->instances[winner].sat;
    for (int i = 0; i < board_.cellCount; ++i) {
        digits[i] = 0;
        for (int d = 1; d <= 9 && digits[i] == 0; ++d) {
            if ((domains_[i] & DigitBit(d)) != 0 && sat.val(CellDigitVariable(i, d)) > 0) {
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

SatSolutions::SatSolutions(const CounterBoard& board, const std::uint16_t* domains,
                           const SatRacePace& pace)
    : board_(board), domains_(domains), pace_(pace) {}
SatSolutions::~SatSolutions() = default;
void SatSolutions::Exclude(const std::uint8_t*) {}
SatAnswer SatSolutions::Next(std::uint8_t*, const std::function<bool(std::int64_t)>&) {
    return SatAnswer::kStopped;
}

#endif

}  // namespace tallix
