// Presses in creation mode: the sum bar chooses a clue, the board turns cells black and sets or
// removes clues, the buttons clear the board or go to answer mode. The keys edit cells and
// choose sums through the same functions.
#include "ui/board/CreationPresses.h"

#include "draw/Layout.h"
#include "model/play/CreationEdits.h"
#include "ui/board/ModeButtonPresses.h"

namespace tallix::interaction {
namespace {

constexpr int kSideDiagonal = 20;  // side values below it are the across side, above the down side
constexpr int kSmallestClue = 3;
constexpr int kLargestClue = 45;

// The clue a press inside a black cell names; exactly on the diagonal it names none.
std::optional<ClueSide> SideOfPress(const BoardHit& hit) {
    if (hit.side() < kSideDiagonal) {
        return ClueSide::Across;
    }
    if (hit.side() > kSideDiagonal) {
        return ClueSide::Down;
    }
    return std::nullopt;
}

}  // namespace

void ChooseSum(Puzzle& state, BoardChanges& changes, int number) {
    changes.SumBarCell(state.selectedNumber);
    // The top two cells of the first column (1 and 2) are blank: no clue below 3.
    if (number >= kSmallestClue) {
        state.selectedNumber = static_cast<std::int8_t>(number);
    }
    changes.SumBarCell(state.selectedNumber);
}

bool ChooseTypedSum(Puzzle& state, BoardChanges& changes, int number) {
    if (number < kSmallestClue || number > kLargestClue) {
        return false;
    }
    ChooseSum(state, changes, number);
    return true;
}

void SetCellWithLeftPress(EditorParts& parts, BoardChanges& changes, int x, int y,
                          std::optional<ClueSide> side) {
    const Cell& cell = parts.puzzle.cell(x, y);
    if (!cell.isEmptyWhite() && !cell.isBlack()) {
        return;
    }
    PutBlackOrClue(parts.puzzle, parts.redo, x, y, side);
    changes.Cell(x, y);
}

void ClearCellWithRightPress(EditorParts& parts, BoardChanges& changes, int x, int y,
                             std::optional<ClueSide> side) {
    if (!parts.puzzle.cell(x, y).isBlack()) {
        return;
    }
    TakeClueOrBlack(parts.puzzle, parts.redo, x, y, side);
    changes.Cell(x, y);
}

void CreationLeftPress(EditorParts& parts, BoardChanges& changes, const Press& press) {
    Puzzle& state = parts.puzzle;
    const int W = layout::BoardPixelWidth(state.width);
    const int x = press.x;
    const int y = press.y;
    if (layout::StrictlyInside(layout::SumBarHitArea(W), x, y)) {
        ChooseSum(state, changes, layout::SumBarNumberAt(W, x, y));
    } else if (press.onBoard) {
        SetCellWithLeftPress(parts, changes, press.cell.x, press.cell.y, SideOfPress(press.cell));
    } else if (layout::StrictlyInside(layout::SwitchButtonHitArea(W), x, y)) {
        PressSwitchButton(parts, changes);
    } else if (layout::StrictlyInside(layout::ActionButtonHitArea(W), x, y)) {
        PressActionButton(parts, changes);
    }
}

void CreationRightPress(EditorParts& parts, BoardChanges& changes, const Press& press) {
    if (press.onBoard) {
        ClearCellWithRightPress(parts, changes, press.cell.x, press.cell.y,
                                SideOfPress(press.cell));
    }
}

}  // namespace tallix::interaction
