// The board image: the board alone, drawn at the size asked for, as PNG and SVG.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <string>

#include "draw/BoardImage.h"
#include "support/BoardText.h"

namespace tallix::test {
namespace {

std::unique_ptr<Puzzle> Example() {
    return test::BoardFromRows({
        "#    13\\ 7\\ #  #",
        "\\13 9    4   4\\ #",
        "\\8  4    .   .  #",
        "#    \\3  .   .  #",
        "#    #   #   #  #",
    });
}

QImage Draw(const Puzzle& puzzle, const BoardImageOptions& options) {
    QImage image(BoardImageSize(puzzle, options), QImage::Format_RGB32);
    image.fill(Qt::red);  // every pixel must be painted over
    QPainter painter(&image);
    DrawBoardImage(puzzle, painter, options);
    return image;
}

// Pixels of a part of cell (c, r), given in fractions of the cell, that satisfy `test`.
template <typename Test>
int CountIn(const QImage& image, int cell, int c, int r, double left, double top, double right,
            double bottom, Test test) {
    const int margin = (image.width() - 5 * cell) / 2;
    int count = 0;
    for (int y = static_cast<int>(top * cell); y < bottom * cell; ++y) {
        for (int x = static_cast<int>(left * cell); x < right * cell; ++x) {
            count +=
                test(QColor(image.pixel(margin + c * cell + x, margin + r * cell + y))) ? 1 : 0;
        }
    }
    return count;
}

bool IsWhite(const QColor& color) {
    return color.lightness() > 200;
}
bool IsBlack(const QColor& color) {
    return color.lightness() < 50;
}
bool IsGreen(const QColor& color) {
    return color.green() > color.red() + 60 && color.green() > color.blue() + 60;
}
bool IsRed(const QColor& color) {
    return color.red() > 200 && color.green() < 60;
}

// The same picture at every size: black cells with a white diagonal, white clues in the
// right triangles, green digits only in the cells that hold one, and nothing left unpainted.
TEST(BoardImage, DrawsCellsCluesAndDigitsAtAnySize) {
    const auto state = Example();
    for (int cell : {24, 40, 96}) {
        SCOPED_TRACE(cell);
        BoardImageOptions options;
        options.cellSize = cell;
        const QImage image = Draw(*state, options);
        const int margin = (image.width() - 5 * cell) / 2;
        EXPECT_EQ(image.size(), QSize(5 * cell + 2 * margin, 5 * cell + 2 * margin));
        EXPECT_GE(margin, 1);
        EXPECT_EQ(CountIn(image, cell, 0, 0, 0, 0, 5, 5, IsRed), 0);

        // A black cell without clues: black off the diagonal, white on it.
        EXPECT_EQ(CountIn(image, cell, 0, 3, 0.1, 0.6, 0.4, 0.9, IsBlack),
                  CountIn(image, cell, 0, 3, 0.1, 0.6, 0.4, 0.9, [](QColor) { return true; }));
        EXPECT_GT(CountIn(image, cell, 0, 3, 0.45, 0.45, 0.55, 0.55, IsWhite), 0);
        EXPECT_EQ(CountIn(image, cell, 0, 3, 0.5, 0.1, 0.95, 0.44, IsWhite), 0);

        // Across 13 of (0, 1) above the diagonal, down 13 of (1, 0) below it, none across.
        EXPECT_GT(CountIn(image, cell, 0, 1, 0.5, 0.1, 0.95, 0.44, IsWhite), 0);
        EXPECT_EQ(CountIn(image, cell, 0, 1, 0.05, 0.6, 0.4, 0.94, IsWhite), 0);
        EXPECT_GT(CountIn(image, cell, 1, 0, 0.05, 0.6, 0.4, 0.94, IsWhite), 0);
        EXPECT_EQ(CountIn(image, cell, 1, 0, 0.5, 0.1, 0.95, 0.44, IsWhite), 0);

        // Digits: green in (1, 1), none in the empty (2, 2), none at all when left out.
        EXPECT_GT(CountIn(image, cell, 1, 1, 0.1, 0.1, 0.9, 0.9, IsGreen), 0);
        EXPECT_EQ(CountIn(image, cell, 2, 2, 0.1, 0.1, 0.9, 0.9, IsWhite),
                  CountIn(image, cell, 2, 2, 0.1, 0.1, 0.9, 0.9, [](QColor) { return true; }));
        options.digits = false;
        EXPECT_EQ(CountIn(Draw(*state, options), cell, 0, 0, 0, 0, 5, 5, IsGreen), 0);
    }
}

TEST(BoardImage, GivesPngAndSvgFiles) {
    const auto state = Example();
    const QByteArray png = BoardPng(*state);
    QImage image;
    ASSERT_TRUE(image.loadFromData(png, "PNG"));
    EXPECT_EQ(image.size(), BoardImageSize(*state, {}));

    const std::string svg = BoardSvg(*state).toStdString();
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_NE(svg.find("viewBox=\"0 0 204 204\""), std::string::npos) << svg.substr(0, 400);
    EXPECT_NE(svg.find(">13</text>"), std::string::npos);  // text stays text: sharp when printed
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
}

// A damaged state never makes it read outside the grid, and an empty board gives no file.
TEST(BoardImage, KeepsWithinTheGrid) {
    Puzzle puzzle;
    puzzle.width = 100;
    puzzle.height = -3;
    EXPECT_TRUE(BoardPng(puzzle).isEmpty());
    puzzle.height = 100;
    BoardImageOptions options;
    options.cellSize = 1;  // taken as the smallest size
    EXPECT_EQ(BoardImageSize(puzzle, options).width(), kGridColumns * kMinImageCell + 2);
    EXPECT_FALSE(BoardPng(puzzle, options).isEmpty());
}

}  // namespace
}  // namespace tallix::test
