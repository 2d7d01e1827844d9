#include "ui/board/BoardView.h"

#include <QGuiApplication>
#include <QHelpEvent>
#include <QInputMethod>
#include <QKeyEvent>
#include <QLocale>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <string>

#include "draw/Canvas.h"
#include "draw/Layout.h"
#include "draw/PencilMarkPainter.h"
#include "draw/ViewPainter.h"
#include "model/play/AnswerHistory.h"
#include "model/play/PencilMarks.h"
#include "model/play/ViewState.h"
#include "ui/board/BoardChanges.h"
#include "ui/board/ClearMarksOnInput.h"
#include "ui/board/CursorOverlay.h"
#include "ui/board/Interaction.h"
#include "ui/board/KeyStrokes.h"
#include "ui/board/MessageOverlay.h"
#include "ui/board/PencilPresses.h"
#include "ui/board/UndoRedoKeys.h"
#include "ui/common/StringTable.h"

namespace tallix {
namespace {

const CommandEntry<BoardView> kViewCommands[] = {
    {Command::Undo, &BoardView::UndoOneEntry},
    {Command::Redo, &BoardView::RedoOneEntry},
    {Command::FillPencilMarks, &BoardView::FillPencilMarks},
};

}  // namespace

BoardView::BoardView(const EditorParts& parts, QWidget* parent)
    : QAbstractScrollArea(parent),
      parts_(parts),
      state_(parts_.puzzle),
      canvas_(layout::kCanvasWidth, layout::kCanvasHeight, QImage::Format_RGB32) {
    canvas_.fill(Qt::white);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFrameShape(QFrame::NoFrame);
    // A click on a scroll bar leaves the keys with the board.
    horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
    verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    auto* clearMarks = new ClearMarksOnInput(this, [this]() { ClearMarks(); });
    installEventFilter(clearMarks);
    viewport()->installEventFilter(clearMarks);
}

void BoardView::ResetScrollSizes() {
    const layout::Size size = layout::InitialScrollSize(layout::BoardPixelWidth(state_.width),
                                                        layout::BoardPixelHeight(state_.height));
    SetScrollSizes(size.width, size.height);
}

// --- Commands ---------------------------------------------------------------------------------

bool BoardView::HandleCommand(Command command) {
    ClearMarks();  // every command comes here first
    return DispatchCommand(*this, kViewCommands, command);
}

void BoardView::ShowLoadProblem(const std::string& reason) {
    loadProblem_ =
        reason.empty()
            ? QString()
            : UiString(UiText::LoadProblemTip)
                  .arg(QString::fromLocal8Bit(reason.data(), static_cast<int>(reason.size())));
}

QString BoardView::ToolTipAt(QPoint viewportPoint) const {
    const int x = viewportPoint.x() + ScrollX();
    const int y = viewportPoint.y() + ScrollY();
    if (state_.status == Status::Unreadable &&
        layout::StrictlyInside(layout::MessageLineArea(), x, y)) {
        return loadProblem_;
    }
    // A long hint may run past the window's edge beside a small board.
    const Rect messageLine{layout::kMessageAt.x - 1, layout::kMessageAt.y - 1, layout::kCanvasWidth,
                           layout::kBoardOrigin};
    if (!marks_.message.isEmpty() && layout::StrictlyInside(messageLine, x, y)) {
        return marks_.message;
    }
    return QString();
}

void BoardView::ShowMarks(ViewMarks marks) {
    ClearMarks();
    marks_ = std::move(marks);
    marksAreas_ = MarkedAreas(marks_, state_);
    ScrollToFirstCircle();
    for (const Rect& area : marksAreas_) {
        InvalidateRect(CanvasToScreen(area, *this));
    }
}

// The circle that matters most (the cell the hint is about, a wrong entry) comes into sight.
void BoardView::ScrollToFirstCircle() {
    const Mark* shown = nullptr;
    for (const Mark& mark : marks_.marks) {
        if (shown == nullptr ||
            (shown->style == MarkStyle::kRun && mark.style != MarkStyle::kRun)) {
            shown = &mark;
        }
    }
    if (shown != nullptr) {
        ScrollToShowArea(layout::CellRect(shown->column, shown->row));
    }
}

void BoardView::ScrollToCell(int column, int row) {
    ScrollToShowArea(layout::CellRect(column, row));
}

void BoardView::ClearMarks() {
    keysSaidMarks_ = false;
    if (statusAtNextInput_) {
        if (state_.status == Status::Contradiction) {
            state_.status = *statusAtNextInput_;
            InvalidateAll();
        }
        statusAtNextInput_.reset();
    }
    if (marks_.empty()) {
        return;
    }
    for (const Rect& area : marksAreas_) {
        InvalidateRect(CanvasToScreen(area, *this));
    }
    marks_ = ViewMarks();
    marksAreas_.clear();
}

bool BoardView::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QAbstractScrollArea::viewportEvent(event);
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString tip = ToolTipAt(help->pos());
    if (!tip.isEmpty()) {
        QToolTip::showText(help->globalPos(), tip, viewport());
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}

void BoardView::UndoOneEntry() {
    interaction::UndoByKey(parts_, *this);
}

void BoardView::RedoOneEntry() {
    interaction::RedoByKey(parts_, *this);
}

bool BoardView::CanUndo() const {
    return interaction::CanUndoByKey(parts_);
}

bool BoardView::CanRedo() const {
    return interaction::CanRedoByKey(parts_);
}

void BoardView::FillPencilMarks() {
    if (!HoldsPencilMarks(state_.mode)) {
        // A box, as the hint's: the message line keeps the mode's own message (the analyser's
        // verdict after an auto-solve).
        QMessageBox box(QMessageBox::Information, UiString(UiText::AppTitle),
                        UiString(UiText::FillMarksAnswerModeOnly), QMessageBox::Ok, window());
        box.exec();
        return;
    }
    interaction::FillAllMarks(parts_, *this);
}

// --- Painting ---------------------------------------------------------------------------------

void BoardView::paintEvent(QPaintEvent* event) {
    const QPoint scroll(ScrollX(), ScrollY());
    const QRegion region = event->region();
    inPaint_ = true;
    const PaintPlan plan = PrepareForPaint(state_, *this, resizeWindowAtNextPaint_);
    resizeWindowAtNextPaint_ = false;
    {
        // The whole canvas is drawn every time; only the invalidated part changes.
        QPainter painter(&canvas_);
        // The message line too while it shows over the view: its own invalidations fall
        // outside the viewport.
        painter.setClipRegion(MessageOverlayActive() ? region.translated(scroll) + MessageBand()
                                                     : region.translated(scroll));
        if (erasePending_) {
            painter.fillRect(canvas_.rect(), Qt::white);
            erasePending_ = false;
        }
        Canvas canvas(painter);
        PaintView(state_, parts_.viewState, parts_.nonConsecutive, plan, canvas);
        PaintViewMarks(marks_, state_, canvas);
        if (HoldsPencilMarks(state_.mode)) {
            PaintDigitBarSwitch(canvas, layout::BoardPixelWidth(state_.width),
                                parts_.viewState.digitBarMarks);
        }
    }
    inPaint_ = false;

    QPainter screen(viewport());
    screen.setClipRegion(region);
    const QRect canvasOnScreen = canvas_.rect().translated(-scroll);
    screen.drawImage(canvasOnScreen.topLeft(), canvas_);
    // Beyond the canvas, when the window is larger than anything ever painted.
    const QRegion outside = QRegion(viewport()->rect()).subtracted(QRegion(canvasOnScreen));
    for (const QRect& rect : outside) {
        screen.fillRect(rect, Qt::white);
    }
    // Over the picture, never into the canvas.
    if (hasFocus()) {
        keys_.cursor = OnBoard(state_, keys_.cursor);
        PaintCursor(screen, keys_, state_.mode, scroll);
    }
    emit Painted();
    overlayPainted_ = MessageOverlayActive();
    if (overlayPainted_) {
        PaintMessageOverlay(screen, canvas_, scroll, viewport()->width());
    }
}

bool BoardView::MessageOverlayActive() const {
    const bool hasMessage = state_.status != Status::None || !marks_.message.isEmpty();
    return MessageOverlayShown(hasMessage, QPoint(ScrollX(), ScrollY()));
}

void BoardView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    ApplyScrollSizes();
}

void BoardView::scrollContentsBy(int, int) {
    viewport()->update();
}

// --- Mouse ------------------------------------------------------------------------------------

void BoardView::mousePressEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        lastPress_ = PressLeft(parts_, *this, point.x(), point.y());
    } else if (event->button() == Qt::RightButton) {
        pressed_ = true;
        lastPress_ = PressRight(parts_, *this, point.x(), point.y());
    } else {
        return;
    }
    // The cell the press's own hit test found: the board is not hit-tested twice.
    if (lastPress_.onBoard) {
        MoveCursorByPress(state_, *this, keys_, lastPress_.cell.x, lastPress_.cell.y);
    } else {
        DropTypedClue(*this, keys_);
    }
}

// A quick second click is a press like any other (a quick double click on a white cell then
// makes it black and sets a clue, as two single clicks would).
void BoardView::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void BoardView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
        pressed_ = false;
        ReleasePress(*this);
    }
}

// --- Keys -------------------------------------------------------------------------------------

void BoardView::keyPressEvent(QKeyEvent* event) {
    const bool japaneseLayout =
        QGuiApplication::inputMethod()->locale().language() == QLocale::Japanese;
    const std::optional<KeyStroke> stroke =
        StrokeOf(event->key(), event->modifiers(), event->nativeScanCode(), japaneseLayout,
                 HoldsPencilMarks(state_.mode));
    if (stroke && HandleBoardKey(parts_, *this, keys_, *stroke)) {
        if (!keys_.message.empty()) {
            ViewMarks said;
            said.message = QString::fromStdString(keys_.message);
            ShowMarks(std::move(said));
            keysSaidMarks_ = true;
        } else if (keysSaidMarks_) {
            ClearMarks();  // what the keys said (the side, the clue typed) is over
        }
        ScrollToCursor();
        event->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

// The cursor shows only while the keys come here.
void BoardView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    InvalidateCursor();
}

void BoardView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    InvalidateCursor();
}

void BoardView::InvalidateCursor() {
    InvalidateRect(CanvasToScreen(CursorArea(keys_.cursor), *this));
}

void BoardView::ScrollToCursor() {
    ScrollToShowArea(CursorArea(keys_.cursor));
}

// With the board's margin around the area: the cells beyond it come into sight first, and the
// top row brings the message line.
void BoardView::ScrollToShowArea(const Rect& area) {
    const int margin = layout::kBoardOrigin;
    const QSize visible = viewport()->size();
    horizontalScrollBar()->setValue(
        ScrollToShow(ScrollX(), visible.width(), qMax(0, area.left - margin), area.right + margin));
    verticalScrollBar()->setValue(ScrollToShow(ScrollY(), visible.height(),
                                               qMax(0, area.top - margin), area.bottom + margin));
}

// --- WindowServices ---------------------------------------------------------------------------

// While a button is held Qt sends every mouse event to the widget that was pressed, which is
// what the capture is for; the flag records the request.
void BoardView::SetCapture() {
    captured_ = true;
}

void BoardView::ReleaseCapture() {
    captured_ = false;
}

int BoardView::ScrollX() const {
    return horizontalScrollBar()->value();
}

int BoardView::ScrollY() const {
    return verticalScrollBar()->value();
}

void BoardView::InvalidateRect(const Rect& clientRect) {
    viewport()->update(
        QRect(clientRect.left, clientRect.top, clientRect.width(), clientRect.height()));
    // The message may have changed under the band drawn over the view, or gone.
    if (overlayPainted_ || MessageOverlayActive()) {
        viewport()->update(MessageOverlayArea(QPoint(ScrollX(), ScrollY()), viewport()->width()));
    }
}

void BoardView::InvalidateAll() {
    viewport()->update();
}

void BoardView::RepaintAllNow() {
    erasePending_ = true;
    viewport()->repaint();
}

void BoardView::ResizeMainWindow(int outerWidth, int outerHeight) {
    OutsidePaint([this, outerWidth, outerHeight]() {
        if (resizeMainWindow_) {
            resizeMainWindow_(outerWidth, outerHeight);
        }
    });
}

void BoardView::SetScrollSizes(int totalWidth, int totalHeight) {
    OutsidePaint([this, totalWidth, totalHeight]() {
        totalWidth_ = totalWidth;
        totalHeight_ = totalHeight;
        ApplyScrollSizes();
    });
}

void BoardView::ApplyScrollSizes() {
    const QSize visible = viewport()->size();
    QScrollBar* horizontal = horizontalScrollBar();
    QScrollBar* vertical = verticalScrollBar();
    horizontal->setRange(0, qMax(0, totalWidth_ - visible.width()));
    horizontal->setPageStep(qMax(1, visible.width()));
    horizontal->setSingleStep(qMax(1, totalWidth_ / 100));
    vertical->setRange(0, qMax(0, totalHeight_ - visible.height()));
    vertical->setPageStep(qMax(1, visible.height()));
    vertical->setSingleStep(qMax(1, totalHeight_ / 100));
}

// Window and scroll-bar geometry must not change while the view is being painted.
void BoardView::OutsidePaint(std::function<void()> work) {
    if (inPaint_) {
        QTimer::singleShot(0, this, std::move(work));
    } else {
        work();
    }
}

}  // namespace tallix
