/*
 * Runs the plain SAT solver's side of the race. The constructor copies the candidates and both
 * known fillings, then starts Run on its own thread. Run rules out the kept fillings and draws new
 * ones until the limit is reached, none is left, or the race stops it. It then reports its end to
 * the race, with its conflicts converted into race units.
 */
#include "solver/counter/PlainSatSide.h"

#include "solver/counter/SatSolutions.h"

namespace tallix {

PlainSatSide::PlainSatSide(const CounterBoard& board, const std::uint16_t* domains, int limit,
                           int kept, const std::uint8_t* first, const std::uint8_t* second,
                           SatRace& race, std::int64_t unitsPerConflict)
    : race_(race), domains_(domains, domains + board.cellCount), count_(kept) {
    const std::uint8_t* known[2] = {first, second};
    for (int k = 0; k < 2; ++k) {
        filling_[k].assign(known[k], known[k] + board.cellCount);
    }
    // The thread holds the board by reference, so the board must outlive it.
    thread_ = std::thread(
        [this, &board, limit, unitsPerConflict] { Run(board, limit, unitsPerConflict); });
}

PlainSatSide::~PlainSatSide() {
    if (thread_.joinable()) {
        race_.Abort();
        thread_.join();
    }
}

void PlainSatSide::Run(const CounterBoard& board, int limit, std::int64_t unitsPerConflict) {
    SatSolutions sat(board, domains_.data(), SatSetting::kPlain);
    // Only the first `kept` fillings are ruled out, though both pointers were copied.
    for (int k = 0; k < count_ && k < 2; ++k) {
        sat.Exclude(filling_[k].data());
    }
    std::int64_t ticks = 0;
    const std::function<bool(std::int64_t)> tick = [&](std::int64_t conflicts) {
        // Each stop check counts as one tick, and the clock is conflicts times the rate.
        return race_.Tick(1, conflicts * unitsPerConflict, ++ticks);
    };
    std::vector<std::uint8_t> digits(static_cast<std::size_t>(board.cellCount));
    SatAnswer answer = SatAnswer::kFound;
    while (count_ < limit) {
        answer = sat.Next(digits.data(), tick);
        if (answer != SatAnswer::kFound) {
            break;
        }
        if (count_ < 2) {
            filling_[count_] = digits;
        }
        sat.Exclude(digits.data());
        ++count_;
    }
    // A search that ran out of fillings also counts as answered, since its count is exact; only a
    // stop leaves it without an answer.
    race_.Finish(1, answer != SatAnswer::kStopped, sat.Conflicts() * unitsPerConflict, ticks);
}

}  // namespace tallix
