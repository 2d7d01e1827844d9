// On a board larger than the screen: the hint scrolls its cell into sight, the message shows over
// the view while its line is scrolled away, and moving does not take the marks away.
#include <gtest/gtest.h>

#include <QAction>
#include <QScrollBar>
#include <QTest>

#include "AppTestSupport.h"
#include "draw/Layout.h"
#include "support/BoardText.h"
#include "ui/board/MessageOverlay.h"
#include "ui/common/Command.h"

namespace tallix::test {
namespace {

// A 25 x 35 board, black but for a 2 x 2 block (1 3 / 2 1) in its lower right corner.
std::vector<std::string> FarBlock() {
    std::vector<std::vector<std::string>> cells(35, std::vector<std::string>(25, "#"));
    cells[31][23] = "3\\";
    cells[31][24] = "4\\";
    cells[32][22] = "\\4";
    cells[33][22] = "\\3";
    for (const auto& [x, y] : {std::pair{23, 32}, {24, 32}, {23, 33}, {24, 33}}) {
        cells[y][x] = ".";
    }
    std::vector<std::string> rows;
    for (const auto& row : cells) {
        std::string text;
        for (const std::string& cell : row) {
            text += (text.empty() ? "" : " ") + cell;
        }
        rows.push_back(text);
    }
    return rows;
}

std::unique_ptr<RunningApp> FarApp() {
    auto running = StartApp();
    DrawBoard(running->state(), FarBlock());
    running->state().mode = Mode::Answering;
    running->view().ResetScrollSizes();
    running->mainWindow().activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&running->mainWindow()));
    running->view().setFocus();
    PaintAndSettle(*running);
    return running;
}

int YellowIn(const QImage& image, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += image.pixelColor(x, y) == QColor(255, 255, 0) ? 1 : 0;
        }
    }
    return count;
}

bool CellInSight(BoardView& view, int column, int row) {
    const Rect cell = layout::CellRect(column, row);
    const QRect onScreen(cell.left - view.ScrollX(), cell.top - view.ScrollY(), cell.width(),
                         cell.height());
    return view.viewport()->rect().contains(onScreen);
}

TEST(FarMarks, TheHintScrollsToItsCellAndItsMessageShowsOverTheView) {
    auto running = FarApp();
    BoardView& view = running->view();
    ASSERT_GT(view.verticalScrollBar()->maximum(), 0);
    ASSERT_FALSE(CellInSight(view, 23, 32));
    const QRect band = MessageOverlayArea(QPoint(0, 1000), view.viewport()->width());
    EXPECT_EQ(YellowIn(view.viewport()->grab().toImage(), band), 0);

    running->mainWindow().MenuAction(Command::ShowHint)->trigger();
    QCoreApplication::processEvents();
    ASSERT_FALSE(view.marks().empty());
    EXPECT_TRUE(
        CellInSight(view, view.marks().marks.front().column, view.marks().marks.front().row));
    ASSERT_GT(view.ScrollY(), MessageBand().top());
    PaintAndSettle(*running);
    // The message line is far above, yet its message shows at the view's top.
    EXPECT_GT(YellowIn(view.viewport()->grab().toImage(), band), 20);

    // Looking around keeps the marks; a key that edits takes them away, and the band with them.
    QTest::keyClick(&view, Qt::Key_Up);
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->value() - 24);
    EXPECT_FALSE(view.marks().empty());
    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_TRUE(view.marks().empty());
    PaintAndSettle(*running);
    EXPECT_EQ(YellowIn(view.viewport()->grab().toImage(), band), 0);
}

TEST(FarMarks, AClickOnAScrollBarLeavesTheKeysWithTheBoard) {
    auto running = FarApp();
    BoardView& view = running->view();
    ASSERT_TRUE(view.hasFocus());
    QScrollBar* bar = view.verticalScrollBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 30));
    EXPECT_TRUE(view.hasFocus());
}

// A refused key's reason shows, scrolled or not.
TEST(FarMarks, ARefusedKeySaysWhyOverTheView) {
    auto running = FarApp();
    BoardView& view = running->view();
    running->state().cell(24, 33).setDigit(1);
    QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
    ASSERT_EQ(view.Keys().cursor.x, 24);
    ASSERT_EQ(view.Keys().cursor.y, 34);
    QTest::keyClick(&view, Qt::Key_Up);
    QTest::keyClick(&view, Qt::Key_5);
    EXPECT_EQ(view.marks().message,
              QString::fromUtf8("このマスにはもう数字が入っています．消してから入れてください"));
    PaintAndSettle(*running);
    const QRect band = MessageOverlayArea(QPoint(0, 1000), view.viewport()->width());
    EXPECT_GT(YellowIn(view.viewport()->grab().toImage(), band), 20);
}

}  // namespace
}  // namespace tallix::test
