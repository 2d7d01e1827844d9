// Presses in creation mode: the sum bar chooses a clue, the board turns cells black and sets or
// removes clues, the buttons clear the board or go to answer mode.
#include "draw/Layout.h"
#include "ui/Interaction.h"

namespace tallix::interaction {
namespace {

constexpr int kSideDiagonal = 20;  // side values below it are the across side, above the down side
constexpr int kSmallestClue = 3;
constexpr int kLargestClue = 45;

void ChooseSum(PuzzleState& state, WindowServices& window, const Press& press, int W) {
    InvalidateLogical(press, window, layout::SumBarCell(W, state.selectedNumber));
    // The top two cells of the first column (1 and 2) are blank: no clue below 3.
    const int number = layout::SumBarNumberAt(W, press.x, press.y);
    if (number >= kSmallestClue) {
        state.selectedNumber = static_cast<std::int8_t>(number);
    }
    InvalidateLogical(press, window, layout::SumBarCell(W, state.selectedNumber));
}

void EditCellWithLeftPress(PuzzleState& state, WindowServices& window, const Press& press,
                           const BoardHit& hit) {
    Cell& cell = state.cell(hit.x, hit.y);
    if (cell.isEmptyWhite()) {
        cell.setContent(kBlack);
        cell.setAcrossClue(0);
        cell.setDownClue(0);
    } else if (cell.isBlack()) {
        // A set clue is never replaced: it has to be removed first. A chosen number outside the
        // clue range is never used as a clue.
        const std::int8_t sum = state.selectedNumber;
        const bool usable = sum >= kSmallestClue && sum <= kLargestClue;
        if (usable && hit.side() < kSideDiagonal && cell.acrossClue() == 0) {
            cell.setAcrossClue(sum);
        } else if (usable && hit.side() > kSideDiagonal && cell.downClue() == 0) {
            cell.setDownClue(sum);
        }
    } else {
        return;
    }
    InvalidateLogical(press, window, layout::CellRect(hit.x, hit.y));
}

}  // namespace

void CreationLeftPress(PuzzleState& state, WindowServices& window, const Press& press) {
    const int W = layout::BoardPixelWidth(state.width);
    const int x = press.x;
    const int y = press.y;
    BoardHit hit;
    if (layout::StrictlyInside(layout::SumBarHitArea(W), x, y)) {
        ChooseSum(state, window, press, W);
    } else if (HitBoard(state, press, hit)) {
        EditCellWithLeftPress(state, window, press, hit);
    } else if (layout::StrictlyInside(layout::SwitchButtonHitArea(W), x, y)) {
        PressSwitchButton(state, window);
    } else if (layout::StrictlyInside(layout::ActionButtonHitArea(W), x, y)) {
        PressActionButton(state, window);
    }
}

void CreationRightPress(PuzzleState& state, WindowServices& window, const Press& press) {
    BoardHit hit;
    if (!HitBoard(state, press, hit)) {
        return;
    }
    Cell& cell = state.cell(hit.x, hit.y);
    if (!cell.isBlack()) {
        return;
    }
    // A black cell goes back to white in steps: one clue per press, then the cell itself.
    if (cell.acrossClue() == 0 && cell.downClue() == 0) {
        cell.setContent(kEmptyWhite);
    } else if (hit.side() < kSideDiagonal && cell.acrossClue() != 0) {
        cell.setAcrossClue(0);
    } else if (hit.side() > kSideDiagonal && cell.downClue() != 0) {
        cell.setDownClue(0);
    }
    InvalidateLogical(press, window, layout::CellRect(hit.x, hit.y));
}

}  // namespace tallix::interaction
