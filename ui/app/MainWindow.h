// The main window: the menu bar, the keys, the caption and the view. It handles no command
// itself; it offers each command to its targets in order (the view, the application, the board
// commands, the file commands, the exchange commands, the tool commands), and the first taker
// wins. The caption names the puzzle: its file's name, or the untitled title.
#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>
#include <vector>

#include "ui/common/CommandTarget.h"

class QAction;

namespace tallix {

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    MainWindow();

    // The command targets, in the order they are offered a command.
    void SetRoute(std::vector<CommandTarget*> targets);

    // Offers a command to the targets in order; false when none took it.
    bool RouteCommand(Command command);
    // Brings every menu item's check mark up to date.
    void UpdateCommandStates();
    // The menu item of a command, or nullptr.
    QAction* MenuAction(Command command) const;

    // Asked before the window closes (the close box, the exit command); false keeps it open.
    void SetCloseGuard(std::function<bool()> mayClose) { mayClose_ = std::move(mayClose); }

    // The puzzle has no file: the caption shows the untitled title.
    void ShowUntitledPuzzle();
    // The puzzle stands for the file at path: the caption shows the file's name.
    void ShowPuzzlePath(const QString& path);
    const QString& puzzleTitle() const { return puzzleTitle_; }

    // Sets the outer size of the window, decorations included, keeping its position.
    void ResizeOuter(int outerWidth, int outerHeight);
    // Sizes the window for a board of W x H pixels on the screen it is on
    // (layout::MainWindowOuterSizeOnScreen).
    void ResizeForBoard(int W, int H);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    // "puzzle title - window title", with the modified marker after the title.
    void UpdateCaption();

    std::vector<CommandTarget*> targets_;
    std::function<bool()> mayClose_;
    QString puzzleTitle_;
};

}  // namespace tallix
