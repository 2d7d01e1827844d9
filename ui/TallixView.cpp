/*
 * A scroll-area view over the shared PuzzleState. Commands in kViewCommands change the state or
 * open dialogs, then invalidate. paintEvent has OnDraw draw into an off-screen canvas image, then
 * copies that image, shifted by the scroll position, onto the viewport. Mouse presses go to the
 * interaction handlers. Through the WindowServices methods those handlers can invalidate, repaint,
 * resize the main window and set scroll sizes. Geometry requests made during a paint are queued by
 * OutsidePaint until the paint ends.
 */
#include "ui/TallixView.h"

#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <string>

#include "model/PuzzleFile.h"
#include "platform/Canvas.h"
#include "platform/FileDialogs.h"
#include "ui/CommandIds.h"
#include "ui/Interaction.h"
#include "ui/Layout.h"
#include "ui/PrintCommands.h"
#include "ui/SizeDlg.h"
#include "ui/StringTable.h"
#include "ui/ViewPainter.h"

namespace tallix {
namespace {

// Save and Save As share one handler, so both always ask for a path.
const CommandEntry<CTallixView> kViewCommands[] = {
    {ID_SIZE_10X10, &CTallixView::OnSize10x10},
    {ID_SIZE_12X12, &CTallixView::OnSize12x12},
    {ID_SIZE_CUSTOM, &CTallixView::OnSizeCustom},
    {ID_FILE_OPEN, &CTallixView::OnFileLoad},
    {ID_FILE_SAVE_AS, &CTallixView::OnFileSavePuzzle},
    // Ctrl+S saves the puzzle too, as the menu shows beside the save item.
    {ID_FILE_SAVE, &CTallixView::OnFileSavePuzzle},
    {ID_FILE_SAVE_TEXT, &CTallixView::OnFileSaveText},
    {ID_NONCONSECUTIVE, &CTallixView::OnNonConsecutive},
    {ID_FILE_PRINT, &CTallixView::OnFilePrint},
    {ID_FILE_PRINT_DIRECT, &CTallixView::OnFilePrintDirect},
    {ID_FILE_PRINT_PREVIEW, &CTallixView::OnFilePrintPreview},
};

// Converts the path to the file system's 8-bit encoding, because the model's file functions take
// std::string.
std::string LocalPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// The failure message: what failed, then the reader's or writer's reason, which names the file.
QString FailureMessage(int headline, const QString& path, const std::string& reason) {
    // Decodes the reason from the local 8-bit encoding, the reverse of LocalPath.
    QString detail = QString::fromLocal8Bit(reason.c_str());
    // The full path is added only when the reason does not already name the file. For example,
    // "/d/x.sum" with reason "disk full" gives "/d/x.sum\ndisk full", while an empty reason gives
    // just the path.
    if (!detail.contains(QFileInfo(path).fileName())) {
        detail = path + (detail.isEmpty() ? QString() : QStringLiteral("\n") + detail);
    }
    return LoadResourceString(headline) + QStringLiteral("\n\n") + detail;
}

}  // namespace

CTallixView::CTallixView(PuzzleState& state, FileDialogs& fileDialogs, QWidget* parent)
    : QAbstractScrollArea(parent),
      state_(state),
      fileDialogs_(fileDialogs),
      canvas_(layout::kCanvasWidth, layout::kCanvasHeight, QImage::Format_RGB32) {
    // Canvas areas that have never been painted show white.
    canvas_.fill(Qt::white);
    // paintEvent covers every viewport pixel, with either the canvas or white, so Qt's background
    // erase is not needed.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFrameShape(QFrame::NoFrame);
}

// Sets the scroll extent from the board's pixel size for the current width and height.
void CTallixView::OnInitialUpdate() {
    const layout::Size size = layout::InitialScrollSize(layout::BoardPixelWidth(state_.width),
                                                        layout::BoardPixelHeight(state_.height));
    SetScrollSizes(size.width, size.height);
}

// --- Commands ---------------------------------------------------------------------------------

bool CTallixView::OnCommand(int id) {
    return DispatchCommand(*this, kViewCommands, id);
}

bool CTallixView::OnUpdateCommand(CommandState& state) {
    // Only the non-consecutive item gets a check state. Returning false leaves every other
    // command's state alone.
    if (state.id != ID_NONCONSECUTIVE) {
        return false;
    }
    state.checked = state_.nonConsecutive == 1;
    return true;
}

// The dialog only confirms. OK makes the board size by size.
void CTallixView::ChangeToFixedSize(int size) {
    CSizeConfirmDlg dialog(Owner());
    if (dialog.DoModal() == IDOK) {
        RebuildAtNextPaint(size, size);
    }
}

void CTallixView::OnSizeCustom() {
    CSizeDlg dialog(Owner());
    // The dialog opens with the current dimensions, and OK writes the checked values back into
    // these members.
    dialog.m_width = state_.width;
    dialog.m_height = state_.height;
    if (dialog.DoModal() == IDOK) {
        RebuildAtNextPaint(dialog.m_width, dialog.m_height);
    }
}

// The rebuild is not done here. paintStage 0 tells OnDraw to rebuild the board on the next paint,
// and the values are narrowed to the state's int8_t fields.
void CTallixView::RebuildAtNextPaint(int width, int height) {
    state_.width = static_cast<std::int8_t>(width);
    state_.height = static_cast<std::int8_t>(height);
    state_.paintStage = 0;
    InvalidateAll();
}

void CTallixView::OnFileLoad() {
    const QString path = fileDialogs_.ChooseFileToOpen(
        Owner(), {LoadResourceString(IDS_FILTER_DATA), QStringLiteral("sum")});
    // An empty path means the dialog was cancelled, so nothing changes.
    if (path.isEmpty()) {
        return;
    }
    // A file that cannot be read shows on the message line; the loader keeps the board.
    LoadPuzzle(state_, LocalPath(path));
    // Repaints whether or not the load succeeded, so the message line shows the outcome.
    InvalidateAll();
}

void CTallixView::OnFileSavePuzzle() {
    const QString path = fileDialogs_.ChooseFileToSave(
        Owner(), {LoadResourceString(IDS_FILTER_DATA), QStringLiteral("sum")});
    if (path.isEmpty()) {
        return;
    }
    const FileResult result = SavePuzzle(state_, LocalPath(path));
    // The failure box is titled with the application title, and the message names the headline,
    // the path and the writer's reason.
    if (!result.ok) {
        fileDialogs_.ReportFileError(Owner(), LoadResourceString(IDS_APP_TITLE),
                                     FailureMessage(IDP_SAVE_FAILED, path, result.error));
    }
    // Repaints even after a failed save.
    InvalidateAll();
}

void CTallixView::OnFileSaveText() {
    const QString path = fileDialogs_.ChooseFileToSave(
        Owner(), {LoadResourceString(IDS_FILTER_TEXT), QStringLiteral("txt")});
    if (path.isEmpty()) {
        return;
    }
    const FileResult result = ExportText(state_, LocalPath(path));
    if (!result.ok) {
        fileDialogs_.ReportFileError(Owner(), LoadResourceString(IDS_APP_TITLE),
                                     FailureMessage(IDP_EXPORT_FAILED, path, result.error));
    }
}

void CTallixView::OnNonConsecutive() {
    // Toggles between 0 and 1. Any nonzero value counts as on and becomes 0.
    state_.nonConsecutive = state_.nonConsecutive == 0 ? 1 : 0;
    InvalidateAll();
}

void CTallixView::OnFilePrint() {
    PrintPuzzle(state_, Owner());
}

void CTallixView::OnFilePrintDirect() {
    PrintPuzzleDirect(state_, Owner());
}

void CTallixView::OnFilePrintPreview() {
    PreviewPuzzle(state_, Owner());
}

// Dialogs are owned by the top-level window, not by the view.
QWidget* CTallixView::Owner() {
    return window();
}

// --- Painting ---------------------------------------------------------------------------------

void CTallixView::paintEvent(QPaintEvent* event) {
    // Canvas coordinates are viewport coordinates plus the scroll-bar values.
    const QPoint scroll(ScrollX(), ScrollY());
    const QRegion region = event->region();
    // While this is set, OutsidePaint defers any resize or scroll-size change that OnDraw asks
    // for.
    inPaint_ = true;
    {
        // The whole canvas is drawn every time; only the invalidated part changes.
        QPainter painter(&canvas_);
        // Moves the dirty region into canvas coordinates. With scroll (0,40), a dirty point at
        // (10,10) becomes canvas (10,50).
        painter.setClipRegion(region.translated(scroll));
        // Set by RepaintAllNow. The white fill is still limited by the clip region.
        if (erasePending_) {
            painter.fillRect(canvas_.rect(), Qt::white);
            erasePending_ = false;
        }
        Canvas canvas(painter);
        OnDraw(state_, canvas, *this);
    }
    // Cleared only after the canvas painter has closed, so work deferred until after the paint
    // sees the finished canvas.
    inPaint_ = false;

    QPainter screen(viewport());
    screen.setClipRegion(region);
    // The canvas origin sits at minus the scroll offset on screen.
    const QRect canvasOnScreen = canvas_.rect().translated(-scroll);
    screen.drawImage(canvasOnScreen.topLeft(), canvas_);
    // Beyond the canvas, when the window is larger than anything ever painted.
    const QRegion outside = QRegion(viewport()->rect()).subtracted(QRegion(canvasOnScreen));
    for (const QRect& rect : outside) {
        screen.fillRect(rect, Qt::white);
    }
}

void CTallixView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // A new viewport size changes the scroll ranges and page steps.
    ApplyScrollSizes();
}

// The deltas are ignored. The whole viewport is copied again from the canvas at the new scroll
// offset.
void CTallixView::scrollContentsBy(int, int) {
    viewport()->update();
}

// --- Mouse ------------------------------------------------------------------------------------

void CTallixView::mousePressEvent(QMouseEvent* event) {
    // These are viewport coordinates, not canvas coordinates.
    const QPoint point = event->position().toPoint();
    // Presses of any button other than left and right are ignored.
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        lastPress_ = point;
        OnLButtonDown(state_, *this, point.x(), point.y());
    } else if (event->button() == Qt::RightButton) {
        pressed_ = true;
        lastPress_ = point;
        OnRButtonDown(state_, *this, point.x(), point.y());
    }
}

// A quick second click is a press like any other (a quick double click on a white cell then
// makes it black and sets a clue, as two single clicks would).
void CTallixView::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void CTallixView::mouseReleaseEvent(QMouseEvent* event) {
    // The release of either handled button clears pressed_, even if the other button is still
    // held.
    if (event->button() == Qt::LeftButton) {
        pressed_ = false;
        OnLButtonUp(*this);
    } else if (event->button() == Qt::RightButton) {
        pressed_ = false;
        OnRButtonUp(*this);
    }
}

// --- WindowServices ---------------------------------------------------------------------------

// While a button is held Qt sends every mouse event to the widget that was pressed, which is
// what the capture is for; the flag records the request.
void CTallixView::SetCapture() {
    captured_ = true;
}

void CTallixView::ReleaseCapture() {
    captured_ = false;
}

int CTallixView::ScrollX() const {
    return horizontalScrollBar()->value();
}

int CTallixView::ScrollY() const {
    return verticalScrollBar()->value();
}

// The rectangle is in viewport (client) coordinates and is passed to update as it is.
void CTallixView::InvalidateRect(const Rect& clientRect) {
    viewport()->update(
        QRect(clientRect.left, clientRect.top, clientRect.width(), clientRect.height()));
}

void CTallixView::InvalidateAll() {
    viewport()->update();
}

// repaint paints immediately, unlike update. The erase flag makes that paint start from a white
// canvas.
void CTallixView::RepaintAllNow() {
    erasePending_ = true;
    viewport()->repaint();
}

// The callback resizes the main window, so it must not run during a paint.
void CTallixView::ResizeMainWindow(int outerWidth, int outerHeight) {
    OutsidePaint([this, outerWidth, outerHeight]() {
        if (resizeMainWindow_) {
            resizeMainWindow_(outerWidth, outerHeight);
        }
    });
}

// The totals are kept, so that later viewport resizes can recompute the ranges.
void CTallixView::SetScrollSizes(int totalWidth, int totalHeight) {
    OutsidePaint([this, totalWidth, totalHeight]() {
        totalWidth_ = totalWidth;
        totalHeight_ = totalHeight;
        ApplyScrollSizes();
    });
}

void CTallixView::ApplyScrollSizes() {
    const QSize visible = viewport()->size();
    QScrollBar* horizontal = horizontalScrollBar();
    QScrollBar* vertical = verticalScrollBar();
    // The range maximum is total minus visible, clamped at 0. A total of 1000 with 600 visible
    // gives 0..400, and with 1200 visible it gives 0..0. The single step is 1% of the total, at
    // least 1, so 1000 gives 10.
    horizontal->setRange(0, qMax(0, totalWidth_ - visible.width()));
    horizontal->setPageStep(qMax(1, visible.width()));
    horizontal->setSingleStep(qMax(1, totalWidth_ / 100));
    vertical->setRange(0, qMax(0, totalHeight_ - visible.height()));
    vertical->setPageStep(qMax(1, visible.height()));
    vertical->setSingleStep(qMax(1, totalHeight_ / 100));
}

// Window and scroll-bar geometry must not change while the view is being painted.
void CTallixView::OutsidePaint(std::function<void()> work) {
    if (inPaint_) {
        // A zero-delay timer runs the work from the event loop after this paint returns. Because
        // this is the context object, the work is dropped if the view is destroyed first.
        QTimer::singleShot(0, this, std::move(work));
    } else {
        work();
    }
}

}  // namespace tallix
