// Draws the pictures of the rules dialog and the application icon.
//   make-help-pictures RES_DIR PACKAGING_DIR
// writes RES_DIR/rules-example-puzzle.bmp, rules-example-solution.bmp (16 colours),
// RES_DIR/rules-runs.png (transparent background), RES_DIR/app-icon.png (32 by 32) and
// PACKAGING_DIR/icons/256x256/tallix.png, 48x48/tallix.png, 32x32/tallix.png.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <cstdio>

namespace {

// All board colours except green and teal are entries of the 16-colour palette, so the BMPs keep
// them exactly.
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 128, 0);
const QColor kTeal(0, 128, 128);
// Every board picture places its grid lines on multiples of this pitch from its own left and top.
constexpr int kPitch = 24;  // cell pitch, as on the screen

// The standard 16-colour palette.
QVector<QRgb> Palette16() {
    // Save16Colours maps each pixel to one of these entries, in this index order.
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

// Fonts are tried in list order; with antialiasing off, text pixels come out in the pen colour
// only, which keeps the 16-colour conversion from finding blended shades.
QFont PixelFont(int pixelSize, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("IPAGothic"), QStringLiteral("IPAexGothic"),
                      QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// One cell of a board whose grid lines are at left and left + 24 (and top, top + 24).
struct Cell {
    // across and down are the clue numbers of a Clue cell and digit the entry of a White cell; 0
    // means nothing is drawn.
    enum Kind { White, Black, Clue } kind = White;
    int across = 0;
    int down = 0;
    int digit = 0;
};

void DrawCell(QPainter& painter, int left, int top, const Cell& cell, const QColor& digitColour) {
    // The interior runs from left + 1 to left + 23, so it never covers the grid lines at left and
    // left + 24.
    const QRect interior(left + 1, top + 1, kPitch - 1, kPitch - 1);
    painter.fillRect(interior, cell.kind == Cell::White ? kWhite : kBlack);
    if (cell.kind == Cell::Clue) {
        painter.setPen(kWhite);
        // The diagonal splits the clue cell: the across number goes in the upper right half (x
        // from left + 12), the down number in the lower left half (y from top + 13).
        painter.drawLine(interior.topLeft(), interior.bottomRight());
        painter.setFont(PixelFont(11, true));
        if (cell.across > 0) {
            painter.drawText(QRect(interior.left() + 11, interior.top(), 12, 11), Qt::AlignCenter,
                             QString::number(cell.across));
        }
        if (cell.down > 0) {
            painter.drawText(QRect(interior.left(), interior.top() + 12, 12, 11), Qt::AlignCenter,
                             QString::number(cell.down));
        }
    }
    // Digits are drawn only on white cells; a digit set on a clue or black cell is ignored.
    if (cell.kind == Cell::White && cell.digit > 0) {
        painter.setPen(digitColour);
        painter.setFont(PixelFont(18, true));
        painter.drawText(interior, Qt::AlignCenter, QString::number(cell.digit));
    }
}

// Draws columns + 1 vertical and rows + 1 horizontal lines; for 4 columns they fall at left, +24,
// +48, +72 and +96.
void DrawGridLines(QPainter& painter, int left, int top, int columns, int rows) {
    painter.setPen(kBlack);
    for (int c = 0; c <= columns; ++c) {
        painter.drawLine(left + kPitch * c, top, left + kPitch * c, top + kPitch * rows);
    }
    for (int r = 0; r <= rows; ++r) {
        painter.drawLine(left, top + kPitch * r, left + kPitch * columns, top + kPitch * r);
    }
}

bool Save16Colours(const QImage& image, const QString& path) {
    // AvoidDither maps each pixel to its nearest palette colour instead of mixing patterns of
    // colours into flat areas.
    const QImage indexed = image.convertToFormat(QImage::Format_Indexed8, Palette16(),
                                                 Qt::ThresholdDither | Qt::AvoidDither);
    return indexed.save(path, "BMP");
}

// The example puzzle of the rules dialog, 4 by 4 cells; with solved the digits are filled in.
QImage ExampleBoard(bool solved) {
    // Indexed [column][row]; each brace list is {kind, across, down, digit}.
    Cell board[4][4];  // [column][row]
    board[0][0].kind = Cell::Black;
    board[1][0] = {Cell::Clue, 0, 13, 0};
    board[2][0] = {Cell::Clue, 0, 7, 0};
    board[3][0].kind = Cell::Black;
    board[0][1] = {Cell::Clue, 13, 0, 0};
    board[3][1] = {Cell::Clue, 0, 4, 0};
    board[0][2] = {Cell::Clue, 8, 0, 0};
    board[0][3].kind = Cell::Black;
    board[1][3] = {Cell::Clue, 3, 0, 0};
    if (solved) {
        board[1][1].digit = 9;
        board[2][1].digit = 4;
        board[1][2].digit = 4;
        board[2][2].digit = 1;
        board[3][2].digit = 3;
        board[2][3].digit = 2;
        board[3][3].digit = 1;
    }
    // 4 cells of 24 pixels plus a frame one pixel heavier on the right and at the bottom.
    QImage image(98, 98, QImage::Format_RGB32);
    // The black fill also leaves the column and row beyond the last grid line at 96 black, which
    // makes the frame one pixel heavier there.
    image.fill(kBlack);
    QPainter painter(&image);
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            DrawCell(painter, kPitch * c, kPitch * r, board[c][r], kBlue);
        }
    }
    DrawGridLines(painter, 0, 0, 4, 4);
    // Neighbouring black cells are parted by a white line, as on the screen.
    painter.setPen(kWhite);
    // For each non-white cell whose upper or left neighbour is also non-white, the black grid line
    // between them is redrawn in white, one pixel short at each end so the crossings stay black.
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            if (board[c][r].kind == Cell::White) {
                continue;
            }
            // The r > 0 and c > 0 checks keep the neighbour index inside the array for the first
            // row and column.
            if (r > 0 && board[c][r - 1].kind != Cell::White) {
                painter.drawLine(kPitch * c + 1, kPitch * r, kPitch * c + kPitch - 1, kPitch * r);
            }
            if (c > 0 && board[c - 1][r].kind != Cell::White) {
                painter.drawLine(kPitch * c, kPitch * r + 1, kPitch * c, kPitch * r + kPitch - 1);
            }
        }
    }
    return image;
}

// Two runs with the across clue 4: 1 and 3 (right, a red circle), 2 and 2 (wrong, a red cross).
// The background is transparent, so the dialog's own colour shows around the cells.
QImage RunExamples() {
    // Two three-cell examples, 72 pixels wide each, start at x 6 and 102; the marks sit below the
    // cell row, from y 29 to 44.
    QImage image(180, 46, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const int lefts[2] = {6, 102};
    const int digits[2][2] = {{1, 3}, {2, 2}};
    for (int example = 0; example < 2; ++example) {
        const int left = lefts[example];
        // A clue cell with only the across sum 4, followed by the two digits of this example.
        DrawCell(painter, left, 0, {Cell::Clue, 4, 0, 0}, kBlue);
        DrawCell(painter, left + kPitch, 0, {Cell::White, 0, 0, digits[example][0]}, kBlue);
        DrawCell(painter, left + 2 * kPitch, 0, {Cell::White, 0, 0, digits[example][1]}, kBlue);
        DrawGridLines(painter, left, 0, 3, 1);
    }
    QPen pen(kRed, 2);
    painter.setPen(pen);
    const int markTop = 29;
    const int markSize = 15;
    // The mark is centred on x = left + 48, the grid line between the two digit cells; for the
    // first example 54 - 7 gives the left edge 47.
    painter.drawEllipse(QRect(lefts[0] + 2 * kPitch - markSize / 2, markTop, markSize, markSize));
    const QRect cross(lefts[1] + 2 * kPitch - markSize / 2, markTop, markSize, markSize);
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.topRight(), cross.bottomLeft());
    return image;
}

// The application icon: a small board on teal, drawn for any size.
QImage Icon(int size) {
    // Everything is drawn in a 32-unit square and scaled, so any size gives the same layout.
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);
    QPainterPath background;
    background.addRoundedRect(QRectF(0.5, 0.5, 31, 31), 5, 5);
    painter.fillPath(background, kTeal);

    // Three by three cells of 8 pixels with one-pixel grid lines at 2, 11, 20 and 29.
    const double left = 2;
    const double pitch = 9;
    // At 32 pixels and below the scale is at most 1 and the cells are drawn without antialiasing,
    // so their one-unit lines stay sharp.
    painter.setRenderHint(QPainter::Antialiasing, size > 32);
    // A black square from 2 to 30 is filled first; the 8-unit cells laid on it leave its one-unit
    // gaps as the grid lines.
    painter.fillRect(QRectF(left, left, 3 * pitch + 1, 3 * pitch + 1), kBlack);
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) {
            const QRectF cell(left + 1 + pitch * c, left + 1 + pitch * r, pitch - 1, pitch - 1);
            // The first row and column are black, and every one of them except the corner gets a
            // white diagonal like a clue cell.
            const bool black = c == 0 || r == 0;
            painter.fillRect(cell, black ? kBlack : kWhite);
            if (black && (c + r) > 0) {
                painter.setPen(QPen(kWhite, 0.8));
                painter.drawLine(cell.topLeft(), cell.bottomRight());
            }
        }
    }
    painter.setPen(kGreen);
    QFont font = PixelFont(8, true);
    // Overrides PixelFont's NoAntialias: at 8 units the icon's digits are smoothed.
    font.setStyleStrategy(QFont::PreferAntialias);
    painter.setFont(font);
    // Indexed [c - 1][r - 1], so the left column reads 1 over 2 and the right column 3 over 4.
    const int digits[2][2] = {{1, 2}, {3, 4}};
    for (int c = 1; c < 3; ++c) {
        for (int r = 1; r < 3; ++r) {
            painter.drawText(
                QRectF(left + 1 + pitch * c, left + 1 + pitch * r, pitch - 1, pitch - 1),
                Qt::AlignCenter, QString::number(digits[c - 1][r - 1]));
        }
    }
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    // A QGuiApplication is created before any drawing, as painting text onto a QImage needs one.
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    // Exit code 2 means wrong arguments, 1 a picture that could not be written.
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: make-help-pictures RES_DIR PACKAGING_DIR\n");
        return 2;
    }
    const QDir res(arguments[1]);
    const QDir packaging(arguments[2]);
    // Each save comes before "&& ok", so every picture is still tried after an earlier failure and
    // ok ends false if any one failed.
    bool ok = Save16Colours(ExampleBoard(false),
                            res.filePath(QStringLiteral("rules-example-puzzle.bmp")));
    ok = Save16Colours(ExampleBoard(true),
                       res.filePath(QStringLiteral("rules-example-solution.bmp"))) &&
         ok;
    ok = RunExamples().save(res.filePath(QStringLiteral("rules-runs.png"))) && ok;
    ok = Icon(32).save(res.filePath(QStringLiteral("app-icon.png"))) && ok;
    for (int size : {32, 48, 256}) {
        const QString folder = QStringLiteral("icons/%1x%1").arg(size);
        // mkpath also creates the icons folder the first time and reports success if the folder is
        // already there.
        ok = packaging.mkpath(folder) && ok;
        ok = Icon(size).save(packaging.filePath(folder + QStringLiteral("/tallix.png"))) && ok;
    }
    if (!ok) {
        std::fprintf(stderr, "make-help-pictures: could not write the pictures\n");
        return 1;
    }
    return 0;
}
