// Draws the sprite sheet and writes it as a 16-colour BMP with the fixed palette:
//   make-sprites OUT.bmp
// Digits are hand-made pixel fonts; only the Japanese captions come from the installed gothic
// face, drawn without anti-aliasing so that every pixel takes one palette colour exactly.
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "draw/SpriteSheet.h"

namespace sheet = tallix::sheet;
using tallix::Rect;

namespace {

// --- Pixel fonts ('#' = ink) -------------------------------------------------------------

// 4 x 7: clue numbers, two of which must fit an 11-pixel square.
const char* const kTinyDigits[10][7] = {
    {".##.", "#..#", "#..#", "#..#", "#..#", "#..#", ".##."},
    {"..#.", ".##.", "..#.", "..#.", "..#.", "..#.", ".###"},
    {".##.", "#..#", "...#", "..#.", ".#..", "#...", "####"},
    {".##.", "#..#", "...#", ".##.", "...#", "#..#", ".##."},
    {"..#.", ".##.", "#.#.", "#.#.", "####", "..#.", "..#."},
    {"####", "#...", "###.", "...#", "...#", "#..#", ".##."},
    {".##.", "#...", "#...", "###.", "#..#", "#..#", ".##."},
    {"####", "...#", "..#.", "..#.", ".#..", ".#..", ".#.."},
    {".##.", "#..#", "#..#", ".##.", "#..#", "#..#", ".##."},
    {".##.", "#..#", "#..#", ".###", "...#", "...#", ".##."},
};

// 5 x 7: candidate marks and the sum bar's numbers.
const char* const kSmallDigits[10][7] = {
    {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},
    {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."},
    {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"},
    {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."},
    {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."},
    {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."},
    {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."},
    {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."},
    {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."},
    {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."},
};

// 9 x 14 with two-pixel strokes: the digits of the board and the digit bar.
const char* const kLargeDigits[10][14] = {
    {"..#####..", ".##...##.", "##.....##", "##.....##", "##.....##", "##.....##", "##.....##",
     "##.....##", "##.....##", "##.....##", "##.....##", "##.....##", ".##...##.", "..#####.."},
    {"....##...", "...###...", "..####...", ".##.##...", "....##...", "....##...", "....##...",
     "....##...", "....##...", "....##...", "....##...", "....##...", "....##...", "..######."},
    {"..#####..", ".##...##.", "##.....##", ".......##", ".......##", "......##.", ".....##..",
     "....##...", "...##....", "..##.....", ".##......", "##.......", "#########", "#########"},
    {"..#####..", ".##...##.", "##.....##", ".......##", ".......##", "......##.", "...####..",
     "......##.", ".......##", ".......##", ".......##", "##.....##", ".##...##.", "..#####.."},
    {".....##..", "....###..", "...####..", "..##.##..", "..##.##..", ".##..##..", ".##..##..",
     "##...##..", "#########", "#########", ".....##..", ".....##..", ".....##..", ".....##.."},
    {"#########", "#########", "##.......", "##.......", "##.......", "##.####..", "###...##.",
     ".......##", ".......##", ".......##", ".......##", "##.....##", ".##...##.", "..#####.."},
    {"...####..", "..##..##.", ".##......", "##.......", "##.......", "##.####..", "###...##.",
     "##.....##", "##.....##", "##.....##", "##.....##", "##.....##", ".##...##.", "..#####.."},
    {"#########", "#########", ".......##", "......##.", "......##.", ".....##..", ".....##..",
     "....##...", "....##...", "...##....", "...##....", "...##....", "...##....", "...##...."},
    {"..#####..", ".##...##.", "##.....##", "##.....##", "##.....##", ".##...##.", "..#####..",
     ".##...##.", "##.....##", "##.....##", "##.....##", "##.....##", ".##...##.", "..#####.."},
    {"..#####..", ".##...##.", "##.....##", "##.....##", "##.....##", "##.....##", "##.....##",
     ".##...###", "..####.##", ".......##", ".......##", "......##.", ".##..##..", "..####..."},
};

// 14 x 16 pictures of the mode labels: a question mark and a pencil.
const char* const kQuestionMark[16] = {
    "...#######....", "..##########..", ".####....####.", ".###......###.",
    ".###......###.", "..........###.", ".........####.", "........####..",
    "......####....", ".....###......", ".....###......", ".....###......",
    "..............", ".....###......", ".....###......", ".....###......",
};
// 'r' red body, 'w' bare wood, 'k' black lead and outline, 'g' grey ferrule.
const char* const kPencil[16] = {
    "..........kkk.", ".........kgggk", "........krgggk", ".......krrrgk.",
    "......krrrrk..", ".....krrrrk...", "....krrrrk....", "...krrrrk.....",
    "..kwrrrk......", "..kwwrk.......", ".kwwwk........", ".kwwk.........",
    "kkkk..........", "kk............", "..............", "..............",
};

// Paints into one RGB image through two routes: QPainter for rectangles and text, and direct
// setPixel writes for glyphs, pictures and button shapes. Both routes use only colours from
// sheet::kPalette, so the later conversion to an indexed image finds an exact palette entry for
// every pixel.
class SheetPainter {
  public:
    explicit SheetPainter(QImage& image) : image_(image), painter_(&image) {
        // With both hints off, the edges of fills and text are not blended into colours outside
        // the palette.
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setRenderHint(QPainter::TextAntialiasing, false);
    }

    // index is a palette position such as sheet::kTeal; it is not range-checked here.
    static QColor Colour(int index) { return QColor::fromRgb(sheet::kPalette[index]); }

    void Fill(const Rect& r, int colour) {
        painter_.fillRect(r.left, r.top, r.width(), r.height(), Colour(colour));
    }
    // Writes the palette RGB straight into the image and bypasses the painter.
    void Pixel(int x, int y, int colour) { image_.setPixel(x, y, sheet::kPalette[colour]); }
    // HLine and VLine take inclusive ends and turn them into a Rect whose right and bottom lie one
    // past the last pixel; for example, HLine(0, 47, 24, c) fills 48 pixels on row 24.
    void HLine(int x0, int x1, int y, int colour) { Fill({x0, y, x1 + 1, y + 1}, colour); }
    void VLine(int x, int y0, int y1, int colour) { Fill({x, y0, x + 1, y1 + 1}, colour); }

    // Each row string's length sets the glyph's width. Only '#' is painted, so a glyph can lie
    // over a filled cell or over its own shadow without erasing it.
    template <int Rows>
    void Glyph(const char* const (&rows)[Rows], int x, int y, int colour) {
        for (int r = 0; r < Rows; ++r) {
            for (int c = 0; rows[r][c] != '\0'; ++c) {
                if (rows[r][c] == '#') {
                    Pixel(x + c, y + r, colour);
                }
            }
        }
    }
    // A picture of letters, each mapped to a palette colour; '.' is left alone.
    template <int Rows>
    void Picture(const char* const (&rows)[Rows], int x, int y) {
        for (int r = 0; r < Rows; ++r) {
            for (int c = 0; rows[r][c] != '\0'; ++c) {
                const char p = rows[r][c];
                // Any letter other than these four, including '.', maps to -1 and is skipped.
                const int colour = p == 'r'   ? sheet::kRed
                                   : p == 'w' ? sheet::kYellow
                                   : p == 'g' ? sheet::kSilver
                                   : p == 'k' ? sheet::kBlack
                                              : -1;
                if (colour >= 0) {
                    Pixel(x + c, y + r, colour);
                }
            }
        }
    }

    // A number in a pixel font, centred in the box (an odd leftover pixel goes to the right).
    template <int Rows, int Count>
    void Number(const char* const (&font)[Count][Rows], int n, const Rect& box, int colour) {
        // The width is taken from the first row of digit 0, so every row of a font must have the
        // same length: 4 for the tiny digits and 5 for the small ones.
        const int glyphWidth = static_cast<int>(std::strlen(font[0][0]));
        const int tens = n / 10;
        // n must be 0 to 99; a two-digit number has a one-pixel gap, so tiny digits give 4 + 1 + 4
        // = 9.
        const int width = tens > 0 ? 2 * glyphWidth + 1 : glyphWidth;
        // Integer division floors the left margin. A single tiny digit in an 11-wide box gets (11
        // - 4) / 2 = 3 pixels on the left and 4 on the right.
        const int x = box.left + (box.width() - width) / 2;
        // Vertical centring works the same way, using the font's row count (7 or 14).
        const int y = box.top + (box.height() - Rows) / 2;
        if (tens > 0) {
            Glyph(font[tens], x, y, colour);
            Glyph(font[n % 10], x + glyphWidth + 1, y, colour);
        } else {
            // For n below 10, n itself indexes the font.
            Glyph(font[n], x, y, colour);
        }
    }

    void Text(const QString& text, const Rect& box, int pixelSize, bool bold, int colour,
              int flags = Qt::AlignCenter) {
        QFont font;
        // The families are tried in order, and the first one that is installed supplies the
        // glyphs.
        font.setFamilies({"IPAGothic", "IPAexGothic", "Noto Sans CJK JP"});
        font.setPixelSize(pixelSize);
        font.setBold(bold);
        // NoAntialias together with the painter's text hint keeps each glyph pixel in the pen
        // colour alone.
        font.setStyleStrategy(QFont::NoAntialias);
        painter_.setFont(font);
        painter_.setPen(Colour(colour));
        painter_.drawText(QRect(box.left, box.top, box.width(), box.height()), flags, text);
    }

    // A rounded button: black rim, light upper-left and dark lower-right bevel, caption.
    void Button(const Rect& picture, int face, int light, int dark, const QString& caption,
                int ink) {
        // The whole picture is first set to the background, so the cut corners and the margin
        // outside the body stay teal.
        Fill(picture, sheet::kTeal);
        // The body leaves one background column and row at the left and top, and two at the right
        // and bottom.
        const Rect body{picture.left + 1, picture.top + 1, picture.right - 2, picture.bottom - 2};
        // inShape tells whether (x, y) lies in the body shrunk by inset on every side, with the
        // corners cut. On the four rows nearest the top or bottom, 4, 2, 1 and 1 pixels are
        // removed from each end; for example, the shape's first row runs only from r.left + 4 to
        // r.right - 5.
        const auto inShape = [&](int x, int y, int inset) {
            // Corners cut along a small circle: row insets from the corner outwards.
            static const int kCorner[] = {4, 2, 1, 1};
            const Rect r{body.left + inset, body.top + inset, body.right - inset,
                         body.bottom - inset};
            if (x < r.left || x >= r.right || y < r.top || y >= r.bottom) {
                return false;
            }
            const int fromTop = y - r.top;
            const int fromBottom = r.bottom - 1 - y;
            // Distance to the nearer horizontal edge, so the upper and lower corners are cut
            // alike.
            const int row = fromTop < fromBottom ? fromTop : fromBottom;
            const int cut = row < 4 ? kCorner[row] : 0;
            return x >= r.left + cut && x < r.right - cut;
        };
        for (int y = body.top; y < body.bottom; ++y) {
            for (int x = body.left; x < body.right; ++x) {
                if (!inShape(x, y, 0)) {
                    continue;
                }
                int colour = face;
                // The ring between inset 0 and inset 1 forms the one-pixel black rim.
                if (!inShape(x, y, 1)) {
                    colour = sheet::kBlack;
                } else if (!inShape(x, y, 3)) {
                    // Bevel two pixels wide: lit from the upper left.
                    const bool upperLeft =
                        !inShape(x - 2, y, 0) || !inShape(x, y - 2, 0) || !inShape(x - 1, y - 1, 0);
                    // A bevel pixel counts as upper-left when a step two left, two up or one
                    // diagonally up-left leaves the outer shape; the remaining bevel pixels, along
                    // the bottom and right, take the dark shade.
                    colour = upperLeft ? light : dark;
                }
                Pixel(x, y, colour);
            }
        }
        // The caption box starts one pixel lower than the body, and the caption is drawn in a
        // 15-pixel, non-bold face.
        Text(caption, {body.left, body.top + 1, body.right, body.bottom}, 15, false, ink);
    }

  private:
    QImage& image_;
    // The painter stays active on the image for the object's whole life; main ends that life in a
    // block before converting the image.
    QPainter painter_;
};

void DrawDigitColumns(SheetPainter& p) {
    // Digit bar: white cells with green digits and a grey shadow; then the selected column,
    // red digits on aqua, sharing the bar's right-hand line.
    p.Fill(sheet::DigitBar(), sheet::kWhite);
    for (int d = 1; d <= 9; ++d) {
        const Rect cell = sheet::Digit(d);
        const int x = cell.left + 6;
        const int y = cell.top + 4;
        // The grey shadow is drawn first, one pixel down and right, so the green digit drawn next
        // covers where the two overlap.
        p.Glyph(kLargeDigits[d], x + 1, y + 1, sheet::kGrey);
        p.Glyph(kLargeDigits[d], x, y, sheet::kGreen);

        const Rect selected = sheet::SelectedDigit(d);
        // The aqua fill starts one pixel in, so the top and left lines are left uncovered; the red
        // digit sits one pixel further right and down than the green one.
        p.Fill({selected.left + 1, selected.top + 1, selected.right, selected.bottom},
               sheet::kAqua);
        p.Glyph(kLargeDigits[d], selected.left + 7, selected.top + 5, sheet::kRed);
    }
    for (int k = 0; k <= 9; ++k) {
        p.HLine(0, 47, 24 * k, sheet::kBlack);
    }
    p.VLine(0, 0, 216, sheet::kBlack);
    p.VLine(24, 0, 216, sheet::kBlack);

    // Black cell with its white diagonal, and the plain white cell.
    const Rect black = sheet::BlackCell();
    p.Fill(black, sheet::kBlack);
    // i runs from 1 to 22, so the diagonal leaves the corner pixels of the cell black.
    for (int i = 1; i < 23; ++i) {
        p.Pixel(black.left + i, black.top + i, sheet::kWhite);
    }
    p.Fill(sheet::WhiteCell(), sheet::kWhite);
}

// Draws a block of three 20-pixel columns and fifteen 20-pixel rows at x = left in the given cell
// colour, then writes each sum from kMinSum to kMaxSum in its cell in the small font.
void DrawSumBar(SheetPainter& p, int left, int cellColour, int ink) {
    p.Fill(tallix::RectAt(left, 0, 60, 300), cellColour);
    for (int k = 0; k <= 3; ++k) {
        p.VLine(left + 20 * k, 0, 300, sheet::kBlack);
    }
    for (int k = 0; k <= 15; ++k) {
        p.HLine(left, left + 60, 20 * k, sheet::kBlack);
    }
    // No cells for 1 and 2: the top of the first column is plain background.
    p.Fill(tallix::RectAt(left, 0, 20, 40), sheet::kTeal);
    for (int n = sheet::kMinSum; n <= sheet::kMaxSum; ++n) {
        const Rect cell = sheet::SumCellIn(left, n);
        // The box skips the cell's top and left grid line. Number handles at most two digits.
        p.Number(kSmallDigits, n, {cell.left + 1, cell.top + 1, cell.right, cell.bottom}, ink);
    }
}

// Draws a black block with yellow frame lines every kClueFramePitch pixels across both clue
// columns, then draws each sum in white tiny digits.
void DrawClueNumbers(SheetPainter& p) {
    const int left = sheet::kClueColumnLeft[0] - 1;
    const int right = sheet::kClueColumnLeft[1] + sheet::kClueSize;
    // right + 1 and 301 are needed because the Rect's right and bottom are exclusive, which makes
    // x = right and y = 300 part of the fill.
    p.Fill({left, 0, right + 1, 301}, sheet::kBlack);
    for (int x = left; x <= right; x += sheet::kClueFramePitch) {
        p.VLine(x, 0, 300, sheet::kYellow);
    }
    for (int y = 0; y <= 300; y += sheet::kClueFramePitch) {
        p.HLine(left, right, y, sheet::kYellow);
    }
    for (int n = sheet::kMinSum; n <= sheet::kMaxSum; ++n) {
        const Rect r = sheet::ClueNumber(n);
        // One pixel of margin left and right for two digits; a single digit sits in the middle.
        p.Number(kTinyDigits, n, {r.left, r.top, r.right, r.bottom}, sheet::kWhite);
    }
}

void DrawButtonsAndLabels(SheetPainter& p) {
    using sheet::ButtonPicture;
    // Each button takes its face, light bevel, dark bevel, caption and caption ink, in that order.
    p.Button(ButtonPicture(sheet::kToAnswerMode), sheet::kBlue, sheet::kAqua, sheet::kNavy,
             "解答モードへ", sheet::kWhite);
    p.Button(ButtonPicture(sheet::kToCreationMode), sheet::kBlue, sheet::kAqua, sheet::kNavy,
             "作成モードへ", sheet::kWhite);
    p.Button(ButtonPicture(sheet::kBackToStart), sheet::kLime, sheet::kWhite, sheet::kGreen,
             "最初に戻る", sheet::kRed);
    p.Button(ButtonPicture(sheet::kClearAll), sheet::kRed, sheet::kFuchsia, sheet::kMaroon,
             "全クリア", sheet::kWhite);
    p.Button(ButtonPicture(sheet::kUndoOne), sheet::kLime, sheet::kWhite, sheet::kGreen, "1つ戻る",
             sheet::kBlack);
    p.Button(ButtonPicture(sheet::kAutoSolve), sheet::kYellow, sheet::kWhite, sheet::kOlive,
             "自動解答", sheet::kBlue);

    const Rect creation = sheet::CreationModeLabel();
    p.Fill(creation, sheet::kTeal);
    // The 14-pixel picture starts 4 pixels in, and the caption starts at 22, leaving a 4-pixel gap
    // between them.
    p.Glyph(kQuestionMark, creation.left + 4, creation.top + 3, sheet::kYellow);
    p.Text("作成モード", {creation.left + 22, creation.top, creation.right, creation.bottom}, 15,
           true, sheet::kWhite, Qt::AlignLeft | Qt::AlignVCenter);

    const Rect answer = sheet::AnswerModeLabel();
    p.Fill(answer, sheet::kTeal);
    p.Picture(kPencil, answer.left + 4, answer.top + 3);
    p.Text("解答モード", {answer.left + 22, answer.top, answer.right, answer.bottom}, 15, true,
           sheet::kWhite, Qt::AlignLeft | Qt::AlignVCenter);

    const Rect title = sheet::TitleBanner();
    p.Fill(title, sheet::kTeal);
    // The navy copy is drawn one pixel down and right, and the white copy is drawn over it to give
    // a shadow.
    p.Text("簡易タリックス", title.shifted(1, 1), 16, false, sheet::kNavy);
    p.Text("簡易タリックス", title, 16, false, sheet::kWhite);
}

void DrawCandidateMarks(SheetPainter& p) {
    const int left = sheet::kMarksLeft - 1;
    const int right = sheet::kMarksLeft + 23;
    for (int k = 1; k <= 9; ++k) {
        const Rect cell = sheet::CandidateMark(k);
        p.Fill(cell, sheet::kWhite);
        // The slot is relative to its cell, so it is shifted by the cell's top-left corner.
        const Rect slot = sheet::CandidateSlot(k).shifted(cell.left, cell.top);
        p.Glyph(kSmallDigits[k], slot.left, slot.top, sheet::kRed);
    }
    // The grid is drawn after the cells so that the lines lie over the white fills: verticals at
    // kMarksLeft - 1 and kMarksLeft + 23, and horizontals every 24 pixels from 0 to 216.
    p.VLine(left, 0, 216, sheet::kBlack);
    p.VLine(right, 0, 216, sheet::kBlack);
    for (int y = 0; y <= 216; y += 24) {
        p.HLine(left, right, y, sheet::kBlack);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The offscreen platform lets the tool run without a display unless the caller chooses a
    // platform; QGuiApplication is still needed for fonts and text drawing.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: make-sprites OUT.bmp\n", stderr);
        // Exit code 2 means wrong arguments, 1 means the file could not be written, and 0 means
        // success.
        return 2;
    }

    QImage image(sheet::kWidth, sheet::kHeight, QImage::Format_RGB32);
    // Any pixel that no draw step touches stays the teal background.
    image.fill(QColor::fromRgb(sheet::kPalette[sheet::kTeal]));
    {
        SheetPainter painter(image);
        DrawDigitColumns(painter);
        // The selected grid first: its blank corner must not cover the right-hand line that
        // the sum bar shares with it.
        DrawSumBar(painter, sheet::kSelectedSumLeft, sheet::kAqua, sheet::kRed);
        DrawSumBar(painter, sheet::kSumBarLeft, sheet::kWhite, sheet::kBlue);
        DrawClueNumbers(painter);
        DrawButtonsAndLabels(painter);
        DrawCandidateMarks(painter);
    }

    QVector<QRgb> palette(std::begin(sheet::kPalette), std::end(sheet::kPalette));
    // The palette keeps kPalette's order, so index i in the output stands for kPalette[i].
    // Dithering is turned off, so each pixel maps to the nearest entry, which is exact because
    // only palette colours were drawn.
    const QImage indexed = image.convertToFormat(QImage::Format_Indexed8, palette,
                                                 Qt::ThresholdDither | Qt::AvoidDither);
    if (!indexed.save(QString::fromLocal8Bit(argv[1]), "BMP")) {
        std::fprintf(stderr, "make-sprites: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
