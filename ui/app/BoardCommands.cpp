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

BoardCommands::BoardCommands(PuzzleOwner& puzzle, bool& nonConsecutive, WindowServices& view,
                             QWidget* owner)
    : puzzle_(puzzle), nonConsecutive_(nonConsecutive), view_(view), owner_(owner) {}

bool BoardCommands::HandleCommand(Command command) {
    return DispatchCommand(*this, kBoardCommands, command);
}

bool BoardCommands::UpdateCommandState(CommandState& state) {
    if (state.command != Command::NonConsecutive) {
        return false;
    }
    state.checked = nonConsecutive_;
    return true;
}

void BoardCommands::ChangeToFixedSize(int size) {
    SizeConfirmDialog dialog(owner_);
    if (dialog.exec() == QDialog::Accepted) {
        Resize(size, size);
    }
}

void BoardCommands::ChooseCustomSize() {
    SizeDialog dialog(owner_);
    dialog.boardWidth = puzzle_.puzzle().width;
    dialog.boardHeight = puzzle_.puzzle().height;
    if (dialog.exec() == QDialog::Accepted) {
        Resize(dialog.boardWidth, dialog.boardHeight);
    }
}

void BoardCommands::Resize(int width, int height) {
    Puzzle resized = puzzle_.puzzle();
    resized.width = static_cast<std::int8_t>(width);
    resized.height = static_cast<std::int8_t>(height);
    resized.paintStage = 0;
    puzzle_.ReplacePuzzle(resized, {PuzzleSource::kSizeCommand, {}, {}});
}

void BoardCommands::ToggleNonConsecutive() {
    nonConsecutive_ = !nonConsecutive_;
    view_.InvalidateAll();
}

}  // namespace tallix
