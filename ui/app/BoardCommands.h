// The size menu's commands: the fixed sizes and the size dialog, which rebuild the board, and
// the non-consecutive switch with its check mark.
#pragma once

#include "ui/common/CommandTarget.h"

class QWidget;

namespace tallix {

class PuzzleOwner;
class WindowServices;

class BoardCommands : public CommandTarget {
  public:
    // nonConsecutive: the session's switch; view: repainted when it turns; owner: the dialogs'
    // parent window.
    BoardCommands(PuzzleOwner& puzzle, bool& nonConsecutive, WindowServices& view, QWidget* owner);

    bool HandleCommand(Command command) override;
    bool UpdateCommandState(CommandState& state) override;
    void SetSizeTenByTen() { ChangeToFixedSize(10); }
    void SetSizeTwelveByTwelve() { ChangeToFixedSize(12); }
    void ChooseCustomSize();
    void ToggleNonConsecutive();

  private:
    void ChangeToFixedSize(int size);
    // The board of that size, rebuilt at the next paint.
    void Resize(int width, int height);

    PuzzleOwner& puzzle_;
    bool& nonConsecutive_;
    WindowServices& view_;
    QWidget* owner_;
};

}  // namespace tallix
