/*
 * Handles the Size menu and the non-consecutive toggle. The size commands ask through dialogs and
 * then call Resize. Resize asks the PuzzleOwner whether the current work may be discarded, then
 * hands it a resized copy of the puzzle. The toggle flips a bool shared by reference with the
 * caller and repaints the view.
 */
#include "ui/app/BoardCommands.h"

#include "draw/WindowServices.h"
#include "ui/common/PuzzleOwner.h"
#include "ui/dialogs/SizeDialogs.h"

namespace tallix {
namespace {

const CommandEntry<BoardCommands> kBoardCommands[] = {
    {Command::SizeTenByTen, &BoardCommands::SetSizeTenByTen},
    {Command::SizeTwelveByTwelve, &BoardCommands::SetSizeTwelveByTwelve},
    {Command::SizeCustom, &BoardCommands::ChooseCustomSize},
    {Command::NonConsecutive, &BoardCommands::ToggleNonConsecutive},
};

}  // namespace

// Every argument except owner is kept by reference, so the caller must keep those objects alive
// longer than this object.
BoardCommands::BoardCommands(PuzzleOwner& puzzle, bool& nonConsecutive, WindowServices& view,
                             QWidget* owner)
    : puzzle_(puzzle), nonConsecutive_(nonConsecutive), view_(view), owner_(owner) {}

bool BoardCommands::HandleCommand(Command command) {
    return DispatchCommand(*this, kBoardCommands, command);
}

bool BoardCommands::UpdateCommandState(CommandState& state) {
    // Only NonConsecutive gets a check state, read straight from the shared bool.
    if (state.command != Command::NonConsecutive) {
        return false;
    }
    state.checked = nonConsecutive_;
    return true;
}

// The size dialogs are gone before the resize, which may ask whether to save the work first.
void BoardCommands::ChangeToFixedSize(int size) {
    if (SizeConfirmDialog(owner_).exec() == QDialog::Accepted) {
        Resize(size, size);
    }
}

void BoardCommands::ChooseCustomSize() {
    int width = 0;
    int height = 0;
    {
        SizeDialog dialog(owner_);
        // The dialog starts from the current puzzle's dimensions.
        dialog.boardWidth = puzzle_.puzzle().width;
        dialog.boardHeight = puzzle_.puzzle().height;
        if (dialog.exec() != QDialog::Accepted) {
            return;
        }
        width = dialog.boardWidth;
        height = dialog.boardHeight;
    }
    Resize(width, height);
}

void BoardCommands::Resize(int width, int height) {
    // If the owner refuses, the puzzle is not touched at all.
    if (!puzzle_.MayDiscard()) {
        return;
    }
    // Works on a copy. paintStage 0 makes the next paint rebuild the board at the new size.
    Puzzle resized = puzzle_.puzzle();
    resized.width = static_cast<std::int8_t>(width);
    resized.height = static_cast<std::int8_t>(height);
    resized.paintStage = 0;
    // Tags the replacement with kSizeCommand and two empty fields.
    puzzle_.ReplacePuzzle(resized, {PuzzleSource::kSizeCommand, {}, {}});
}

void BoardCommands::ToggleNonConsecutive() {
    nonConsecutive_ = !nonConsecutive_;
    view_.InvalidateAll();
}

}  // namespace tallix
