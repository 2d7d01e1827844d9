// The hint and the entry check of the tool menu. Both count the puzzle's solutions off the
// user-interface thread (with progress and cancel, as the uniqueness check), then show their
// outcome as view marks: a sentence on the message line and circles. Neither changes the puzzle.
// Outside answer mode a message box says where they work.
#pragma once

#include "ui/tools/UniquenessCheck.h"

class QWidget;

namespace tallix {

class BoardView;

// nonConsecutive: the session's variant switch; counter: how solutions are counted.
void ShowHint(const Puzzle& state, bool nonConsecutive, const SolutionCountFunction& counter,
              BoardView& view, QWidget* parent);

void CheckEntriesSoFar(const Puzzle& state, bool nonConsecutive,
                       const SolutionCountFunction& counter, BoardView& view, QWidget* parent);

}  // namespace tallix
