// The digits each cell of a run can still hold: a digit stays in a cell when some filling of the
// whole run puts it there, a filling giving every cell one of its candidates, all different,
// adding up to the clue. This is everything a run shows on its own (it covers the naked and
// hidden singles and pairs and the sum bounds), and the solution counter and the generator's
// clue propagation narrow their runs with it.
//
// How, by what is cheapest for the run at hand:
// - three cells, or more with few candidates: each digit of the cell with the fewest candidates,
//   then the rest the same way, down to pairs, whose partners for a sum come from one table
//   lookup and a shift;
// - a clue with at most two combinations (every run of eight or nine cells, half of seven): per
//   combination, a perfect matching of the cells to its digits, and the digits that cycles of
//   cells taking each other's digits can swap in;
// - otherwise a small dynamic programme over the sets of digits used so far, held as 512-bit
//   sets so that adding a digit to every set at once is a shift: forward, the sets that give the
//   first k cells distinct candidates and are part of some combination of the clue; backward,
//   those the remaining cells complete; a digit stays in cell k when it joins a set reachable at
//   k to a completable one at k + 1.
#pragma once

namespace tallix {

// candidates[k]: the candidates of the run's k-th cell as a 9-bit mask (bit d - 1 for digit
// d), 1 <= length <= 9. Writes support[k], a subset of candidates[k], for every cell; returns
// false, with support unspecified, when the run has no filling.
bool RunSupport(const unsigned* candidates, int length, int sum, unsigned* support);

}  // namespace tallix
