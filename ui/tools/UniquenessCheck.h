// The uniqueness check of the tool menu: counts the puzzle's solutions to two off the
// user-interface thread and shows the outcome.
//   two      the board shows the first solution as the analyser leaves a solved board
//            (auto-solved mode), status 5, the circle on a cell where the two differ and the
//            second solution's digit there after the message; over an answer under way
//            (entries, or marks before the first) the board stays and the message and the
//            circle stand until the next input;
//   one      a message box, which also says whether the analyser's methods reach it;
//   none     a message box;
//   not a puzzle  status 1 with the circle on the first bad place;
//   cancelled     nothing changes.
#pragma once

#include <functional>
#include <optional>

#include "model/board/Puzzle.h"
#include "solver/analyser/Analysis.h"
#include "solver/counter/SolutionCounter.h"
#include "ui/board/EditorParts.h"

class QWidget;

namespace tallix {

// How the check, the hint and the entry check count: CountSolutions, or what a test injects
// (ToolCommands::UseSolutionCounter) to reach the progress dialog.
using SolutionCountFunction = std::function<SolutionCount(const Puzzle&, const CountOptions&)>;

// What the check did to the editor's state.
struct UniquenessShown {
    // The puzzle or what the view shows changed (the caller repaints).
    bool changed = false;
    // "Not a puzzle", or two solutions over an answer under way, took the place of this status:
    // it speaks of the board as it is now, so the caller puts this one back at the next input.
    std::optional<Status> replacedStatus;
};

// Runs the check on the editor's puzzle under its variant.
UniquenessShown CheckUniqueness(EditorParts& parts, const SolutionCountFunction& count,
                                QWidget* parent);

// The board as the analyser leaves it after solving to this filling: every white cell holds
// its digit with every candidate ruled out, the run records closed.
void ShowSolutionAsSolved(Puzzle& state, Analysis& analysis, const SolutionGrid& solution);

}  // namespace tallix
