// The view that shows and edits the board. Its canvas is painted from the puzzle and the view
// state by PaintView, its mouse presses go to the interaction handlers, and it serves the window
// requests of both (capture, scroll position, invalidation, window and scroll sizes). It takes the
// board's own commands: undo, redo and the pencil marks' fill. Its keys go to the board's key
// handlers; while it has the keyboard focus it shows their cell cursor over the canvas.
#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <QPoint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "draw/ViewMarks.h"
#include "draw/WindowServices.h"
#include "model/board/Puzzle.h"
#include "ui/board/BoardKeys.h"
#include "ui/board/EditorParts.h"
#include "ui/board/Interaction.h"
#include "ui/common/CommandTarget.h"

namespace tallix {

class BoardView : public QAbstractScrollArea, public WindowServices, public CommandTarget {
    Q_OBJECT
  public:
    // parts: the editor's state, which the application owns.
    BoardView(const EditorParts& parts, QWidget* parent = nullptr);

    // Sets the scroll sizes for the current board, as for a new puzzle.
    void ResetScrollSizes();

    // The next paint sizes the main window and the scroll extent for the board: after a puzzle
    // was read or imported, whose size may differ from the one shown.
    void ResizeWindowAtNextPaint() { resizeWindowAtNextPaint_ = true; }
    bool ResizesWindowAtNextPaint() const { return resizeWindowAtNextPaint_; }

    // Who resizes the main window; without one nothing is resized.
    void SetMainWindowResizer(std::function<void(int, int)> resizer) {
        resizeMainWindow_ = std::move(resizer);
    }

    // The view's commands.
    bool HandleCommand(Command command) override;
    // Ctrl+Z and Ctrl+Y: the newest action back, the last undone forward (ui/board/UndoRedoKeys.h).
    void UndoOneEntry();
    void RedoOneEntry();
    // Whether they would change something now, for menu items.
    bool CanUndo() const;
    bool CanRedo() const;
    // Every empty cell's pencil marks filled (answer modes; a message otherwise).
    void FillPencilMarks();

    // The scroll extent last set, in logical pixels.
    QSize ScrollSizes() const { return QSize(totalWidth_, totalHeight_); }
    // True while a mouse button pressed on the view is held.
    bool IsPressed() const { return pressed_; }
    bool HasCapture() const { return captured_; }
    // The last press on the view, in logical pixels with the scroll position it was made at.
    const Press& LastPress() const { return lastPress_; }
    // The cell cursor and the clue being typed.
    const KeyboardState& Keys() const { return keys_; }

    // WindowServices.
    void SetCapture() override;
    void ReleaseCapture() override;
    int ScrollX() const override;
    int ScrollY() const override;
    void InvalidateRect(const Rect& clientRect) override;
    void InvalidateAll() override;
    void RepaintAllNow() override;
    void ResizeMainWindow(int outerWidth, int outerHeight) override;
    void SetScrollSizes(int totalWidth, int totalHeight) override;

    // Why the last file could not be read (names the file). The message line only says that it
    // could not; resting the mouse on that line shows this reason while the message stands.
    void ShowLoadProblem(const std::string& reason);
    const QString& loadProblem() const { return loadProblem_; }
    // The tooltip for a point of the viewport; empty where there is none.
    QString ToolTipAt(QPoint viewportPoint) const;

    // Marks shown over the board until the next press, key (but one that only moves the cursor)
    // or command (ViewMarks.h). Showing them scrolls their main circle into sight.
    void ShowMarks(ViewMarks marks);
    void ClearMarks();
    const ViewMarks& marks() const { return marks_; }
    // A status that, as the marks, stands until the next press, key or command, which puts
    // this one back (the uniqueness check's "not a puzzle").
    void RestoreStatusAtNextInput(Status status) { statusAtNextInput_ = status; }
    // Scrolls so that the cell (column, row) is in sight, as for the cursor.
    void ScrollToCell(int column, int row);

  signals:
    // After every paint: what the board shows, or the cursor, may have changed.
    void Painted();

  protected:
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Tab turns the clue side of the cursor; it never moves the focus away.
    bool focusNextPrevChild(bool) override { return false; }

  private:
    void ApplyScrollSizes();
    // Runs work now, or after the paint when called from inside it.
    void OutsidePaint(std::function<void()> work);
    void InvalidateCursor();
    void ScrollToCursor();
    void ScrollToShowArea(const Rect& area);
    void ScrollToFirstCircle();
    bool MessageOverlayActive() const;

    EditorParts parts_;
    Puzzle& state_;  // parts_.puzzle
    std::function<void(int, int)> resizeMainWindow_;
    QImage canvas_;  // what the view shows, in canvas coordinates
    bool erasePending_ = false;
    bool inPaint_ = false;
    bool pressed_ = false;
    bool captured_ = false;
    bool resizeWindowAtNextPaint_ = false;
    Press lastPress_;
    KeyboardState keys_;
    int totalWidth_ = 0;
    int totalHeight_ = 0;
    QString loadProblem_;
    ViewMarks marks_;
    std::vector<Rect> marksAreas_;  // on the canvas, as the marks were shown
    std::optional<Status> statusAtNextInput_;
    bool keysSaidMarks_ = false;   // the marks are a key's message
    bool overlayPainted_ = false;  // the last paint drew the message line over the view
};

}  // namespace tallix
