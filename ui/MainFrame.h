// The main window: the menu bar, the accelerators, the caption and the view. It owns no data and
// handles no command itself; it routes each command to the view, the document, itself and the
// application, in that order, and the first taker wins.
#pragma once

#include <QMainWindow>
#include <QString>

#include "ui/CommandTarget.h"

class QAction;

namespace tallix {

class CTallixDoc;

class CMainFrame : public QMainWindow, public CommandTarget {
    Q_OBJECT
  public:
    CMainFrame();

    // The command targets after the frame itself; the view and the document come first.
    void SetRoute(CommandTarget* view, CTallixDoc* document, CommandTarget* application);

    // Offers a command to the targets in order; false when none took it.
    bool RouteCommand(int id);
    // Brings every menu item's check mark up to date.
    void UpdateCommandStates();
    // The menu item of a command, or nullptr.
    QAction* MenuAction(int id) const;

    // "document title - frame title".
    void OnUpdateFrameTitle();

    // Sets the outer size of the window, decorations included, keeping its position.
    void ResizeOuter(int outerWidth, int outerHeight);

    bool OnCommand(int) override { return false; }

  private:
    CommandTarget* view_ = nullptr;
    CTallixDoc* document_ = nullptr;
    CommandTarget* application_ = nullptr;
};

}  // namespace tallix
