/*
 * Draws the whole view onto a Canvas from the puzzle and the view state, mostly by copying
 * rectangles out of a sprite sheet, plus text in two gothic fonts and a few outlines.
 * PrepareForPaint runs first, outside the painter: it clears a board at stage 0, sizes the window
 * and the scroll extent, and decides whether the paint fills the canvas. PaintView then calls the
 * local painters in a fixed back-to-front order. Each painter restores the pen, brush or font it
 * swaps in, so the next one starts from the caller's settings.
 */
#include "draw/ViewPainter.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>

#include "draw/JapaneseFonts.h"
#include "draw/Layout.h"
#include "draw/Palette.h"
#include "draw/PencilMarkPainter.h"
#include "draw/SpriteSheet.h"
#include "model/board/RunWalk.h"
#include "model/board/StatusText.h"
#include "model/files/SavedByEditor.h"
#include "model/play/BoardOperations.h"
#include "model/play/PencilMarks.h"

namespace tallix {

namespace {

// IPAGothic's line height is about 1.08 em: a cell height converts to a smaller pixel size.
int PixelSizeForCellHeight(int cellHeight) {
    // Adding 54, half of 108, rounds to the nearest size: a 10-pixel cell gives (1000 + 54) / 108
    // = 9.
    return (cellHeight * 100 + 54) / 108;
}

// A sprite rectangle that is not on the sheet is skipped, so a selector that yields one for an
// unknown value draws nothing at that place.
void Copy(Canvas& canvas, const Rect& source, int x, int y, RasterOp op = RasterOp::Copy) {
    if (sheet::OnSheet(source)) {
        canvas.CopyImage(x, y, SpriteSheetImage(), source, op);
    }
}

// With fillCanvas the whole canvas is painted teal first; otherwise only the background panels
// around the board are repainted. The pen and brush are swapped in and put back, so later steps
// see the caller's.
void Background(const PaintPlan& plan, Canvas& canvas, int W, int H) {
    const Pen previousPen = canvas.SetPen({palette::kTeal, 2});
    const Brush previousBrush = canvas.SetBrush({palette::kTeal});
    if (plan.fillCanvas) {
        canvas.DrawRectangle({0, 0, layout::kCanvasWidth, layout::kCanvasHeight});
    }
    for (int i = 0; i < layout::kBackgroundPanelCount; ++i) {
        canvas.DrawRectangle(layout::BackgroundPanel(i, W, H));
    }
    canvas.SetPen(previousPen);
    canvas.SetBrush(previousBrush);
}

// The text colour stays pink after this call; MessageLine sets its own before it draws.
void VariantLabel(bool nonConsecutive, Canvas& canvas) {
    canvas.SetTextColour(palette::kLabelPink);
    const QFont previous = canvas.SetFont(LabelFont());
    canvas.DrawText(layout::kNonConsecutiveLabelAt.x, layout::kNonConsecutiveLabelAt.y,
                    QString::fromUtf8(NonConsecutiveLabel(nonConsecutive)));
    canvas.SetFont(previous);
}

// The one character after the status-5 text: "0" plus the low byte of messageNumber, read as
// a single-byte character of the Japanese code page. Codes without a glyph draw nothing.
QString MessageNumberCharacter(std::int16_t messageNumber) {
    // Masking with 0xFF before and after the addition keeps the code one byte, wrapping around.
    // For example, 2 gives '2', and -1 gives 0x30 + 0xFF = 0x12F, which masks to 0x2F, a slash.
    const int code = ('0' + (messageNumber & 0xFF)) & 0xFF;
    // Printable ASCII maps to itself.
    if (code >= 0x20 && code <= 0x7E) {
        return QString(QChar(code));
    }
    if (code >= 0xA1 && code <= 0xDF) {  // half-width katakana
        // The code page's single-byte range 0xA1..0xDF lines up one-to-one with the half-width
        // forms from U+FF61.
        return QString(QChar(0xFF61 + (code - 0xA1)));
    }
    return {};
}

void MessageLine(const Puzzle& puzzle, const ViewState& view, Canvas& canvas) {
    // A status with no text leaves the line unpainted and the font untouched.
    const char* text = StatusText(puzzle.status);
    if (text == nullptr) {
        return;
    }
    canvas.SetTextColour(palette::kYellow);
    const QFont previous = canvas.SetFont(MessageFont());
    canvas.DrawText(layout::kMessageAt.x, layout::kMessageAt.y, QString::fromUtf8(text));
    // Only these two statuses add to the text: the character at its own position, or the stars for
    // the trial rounds.
    if (puzzle.status == Status::SecondSolution) {
        const QString character = MessageNumberCharacter(view.messageNumber);
        if (!character.isEmpty()) {
            canvas.DrawText(layout::kMessageDigitAt.x, layout::kMessageDigitAt.y, character);
        }
    } else if (puzzle.status == Status::Solved) {
        canvas.DrawText(layout::kStarsAt.x, layout::kStarsAt.y,
                        QString::fromUtf8(StarString(view.trialRounds)));
    }
    canvas.SetFont(previous);
}

void GridLines(const Puzzle& puzzle, Canvas& canvas) {
    // Outlines every board cell's rectangle, with column and row 0 included. The brush is swapped
    // for this loop only.
    const Brush previous = canvas.SetBrush({QColor(), true});
    for (int c = 0; c < BoardColumns(puzzle); ++c) {
        for (int r = 0; r < BoardRows(puzzle); ++r) {
            canvas.DrawRectangle(layout::CellRect(c, r));
        }
    }
    canvas.SetBrush(previous);
}

void BlackCell(const Puzzle& puzzle, Canvas& canvas, int c, int r) {
    const Rect interior = layout::CellInterior(c, r);
    const int X = interior.left;
    const int Y = interior.top;
    Copy(canvas, sheet::BlackCell(), X, Y);
    // Two black cells side by side read as one block: white over their shared grid line.
    const Pen previous = canvas.SetPen({palette::kWhite, 1});
    // The checks look only up and left. The cell below or to the right draws the shared line when
    // its own turn comes, so each join is drawn once.
    if (r > 0 && puzzle.cell(c, r - 1).isBlack()) {
        canvas.DrawLine(X - 1, Y - 1, X + 24, Y - 1);
    }
    if (c > 0 && puzzle.cell(c - 1, r).isBlack()) {
        canvas.DrawLine(X - 1, Y - 1, X - 1, Y + 24);
    }
    canvas.SetPen(previous);
    const Cell& cell = puzzle.cell(c, r);
    // A clue of 0 or less draws no number. Each positive clue's number sprite goes into the corner
    // for its side.
    if (cell.acrossClue() > 0) {
        const Rect corner = layout::AcrossClueCorner(c, r);
        Copy(canvas, sheet::ClueNumber(cell.acrossClue()), corner.left, corner.top);
    }
    if (cell.downClue() > 0) {
        const Rect corner = layout::DownClueCorner(c, r);
        Copy(canvas, sheet::ClueNumber(cell.downClue()), corner.left, corner.top);
    }
}

void Cells(const Puzzle& puzzle, Canvas& canvas) {
    for (int c = 0; c < BoardColumns(puzzle); ++c) {
        for (int r = 0; r < BoardRows(puzzle); ++r) {
            const Cell& cell = puzzle.cell(c, r);
            const Rect interior = layout::CellInterior(c, r);
            if (cell.isEmptyWhite()) {
                // A fresh white interior each time, so the marks never combine with old ink.
                Copy(canvas, sheet::WhiteCell(), interior.left, interior.top);
                // Pencil-mark modes show the player's marks. In auto-solved mode, each digit the
                // analyser left unexcluded (flag 0) is ANDed onto the white interior, so the
                // candidate sprites overlay one another.
                if (HoldsPencilMarks(puzzle.mode)) {
                    PaintPencilMarks(cell, canvas, interior.left, interior.top);
                } else if (puzzle.mode == Mode::AutoSolved) {
                    for (int k = 1; k <= 9; ++k) {
                        if (cell.excluded(k) == 0) {
                            Copy(canvas, sheet::CandidateMark(k), interior.left, interior.top,
                                 RasterOp::And);
                        }
                    }
                }
            } else if (cell.isBlack()) {
                BlackCell(puzzle, canvas, c, r);
            } else if (cell.holdsDigit()) {
                // A digit cell gets only its digit sprite. A cell that matches none of the three
                // tests keeps what the grid lines left.
                Copy(canvas, sheet::Digit(cell.digit()), interior.left, interior.top);
            }
        }
    }
}

void NumberBar(const Puzzle& puzzle, Canvas& canvas, int W) {
    // Creation mode shows the sum bar instead of the digit bar. The selection's highlight is
    // copied only when the sheet has a picture for that number, so a number without one leaves the
    // bar plain.
    if (puzzle.mode == Mode::Creation) {
        const Rect bar = layout::SumBar(W);
        Copy(canvas, sheet::SumBar(), bar.left, bar.top);
        const Rect selected = sheet::SelectedSum(puzzle.selectedNumber);
        if (sheet::IsPicture(selected)) {
            const Rect cell = layout::SumBarCell(W, puzzle.selectedNumber);
            Copy(canvas, selected, cell.left, cell.top);
        }
        return;
    }
    const Rect bar = layout::DigitBar(W);
    Copy(canvas, sheet::DigitBar(), bar.left, bar.top);
    const Rect selected = sheet::SelectedDigit(puzzle.selectedNumber);
    if (sheet::IsPicture(selected)) {
        const Rect cell = layout::DigitBarCell(W, puzzle.selectedNumber);
        Copy(canvas, selected, cell.left, cell.top);
    }
}

void ButtonsAndLabel(const Puzzle& puzzle, Canvas& canvas, int W) {
    const Rect switchButton = layout::SwitchButton(W);
    // All three sprites are chosen by mode, and their positions follow the board width W.
    Copy(canvas, sheet::SwitchButton(puzzle.mode), switchButton.left, switchButton.top);
    const Rect actionButton = layout::ActionButton(W);
    Copy(canvas, sheet::ActionButton(puzzle.mode), actionButton.left, actionButton.top);
    const Rect label = layout::ModeLabel(W);
    Copy(canvas, sheet::ModeLabel(puzzle.mode), label.left, label.top);
}

void ErrorCircle(const Puzzle& puzzle, const ViewState& view, Canvas& canvas) {
    // The red circle belongs only to these two statuses. Its place comes from the view state, not
    // from the view marks.
    if (puzzle.status != Status::Contradiction && puzzle.status != Status::SecondSolution) {
        return;
    }
    const Rect circle = layout::ErrorCircle(view.circleKind, view.circleColumn, view.circleRow);
    const Pen previous = canvas.SetPen({palette::kRed, 2});
    canvas.DrawEllipseOutline(circle);
    canvas.SetPen(previous);
}

}  // namespace

const QImage& SpriteSheetImage() {
    // As a function-local static, the file is read and converted once, on first use, and every
    // later call returns the same image.
    static const QImage image =
        QImage(QString::fromLatin1(sheet::kResourcePath)).convertToFormat(QImage::Format_RGB32);
    return image;
}

QFont MessageFont() {
    QFont font;
    font.setFamilies(GothicFamilies());
    font.setPixelSize(14);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QFont LabelFont() {
    QFont font;
    font.setFamilies(GothicFamilies());
    font.setPixelSize(PixelSizeForCellHeight(10));
    // Bold where the face has a bold weight. The IPA faces have one weight, and the bold Qt
    // synthesises from it merges the strokes of the kanji at this size: use the regular face.
    const QStringList styles = QFontDatabase::styles(QFontInfo(font).family());
    font.setBold(styles.filter(QStringLiteral("Bold"), Qt::CaseInsensitive).size() > 0);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

PaintPlan PrepareForPaint(Puzzle& puzzle, WindowServices& window, bool resizeWindow) {
    // A stage-0 board is cleared before its size is measured. A resizeWindow request on its own
    // resizes the window and the scroll extent but keeps the board as it is.
    if (puzzle.paintStage == 0 || resizeWindow) {
        if (puzzle.paintStage == 0) {
            ClearBoard(puzzle);
        }
        const int W = layout::BoardPixelWidth(puzzle.width);
        const int H = layout::BoardPixelHeight(puzzle.height);
        const layout::Size outer = layout::MainWindowOuterSize(W, H);
        window.ResizeMainWindow(outer.width, outer.height);
        const layout::Size extent = layout::RebuildScrollSize(W, H);
        window.SetScrollSizes(extent.width, extent.height);
    }
    PaintPlan plan;
    // Only the paint of a stage-1 board fills the canvas; every other plan leaves fillCanvas
    // false.
    if (puzzle.paintStage == 1) {
        plan.fillCanvas = true;
        AsSavedByEditor(puzzle);  // the stage the editor's files keep
    }
    return plan;
}

void PaintView(const Puzzle& puzzle, const ViewState& view, bool nonConsecutive,
               const PaintPlan& plan, Canvas& canvas) {
    // From here on, text is drawn over an opaque teal background.
    canvas.SetBackgroundOpaque(true);
    canvas.SetBackgroundColour(palette::kTeal);

    const int W = layout::BoardPixelWidth(puzzle.width);
    const int H = layout::BoardPixelHeight(puzzle.height);
    // The order runs back to front: background, title and texts, grid, cells, bars and buttons,
    // then the red circle last so nothing covers it. Cells must follow GridLines, or the grid
    // would cover BlackCell's white joins.
    Background(plan, canvas, W, H);
    const Rect title = layout::TitleBanner();
    Copy(canvas, sheet::TitleBanner(), title.left, title.top);
    VariantLabel(nonConsecutive, canvas);
    MessageLine(puzzle, view, canvas);
    GridLines(puzzle, canvas);
    Cells(puzzle, canvas);
    NumberBar(puzzle, canvas, W);
    ButtonsAndLabel(puzzle, canvas, W);
    ErrorCircle(puzzle, view, canvas);
}

}  // namespace tallix
