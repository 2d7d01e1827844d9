// The view: presses at client points, the window's outer size and the scroll sizes.
#include <gtest/gtest.h>

#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include "AppTestSupport.h"
#include "draw/Layout.h"

namespace tallix::test {
namespace {

void Resize(RunningApp& running, int width, int height) {
    running.state().width = static_cast<std::int8_t>(width);
    running.state().height = static_cast<std::int8_t>(height);
    running.state().paintStage = 0;
    running.view().InvalidateAll();
    PaintAndSettle(running);
}

TEST(ViewPress, ReachesTheHandlerAtTheLogicalPointWithoutScrolling) {
    auto running = StartApp();
    // Cell (2, 3) of the empty board: a left press in creation mode makes it black.
    const QPoint client(50 + 24 * 2 + 12, 50 + 24 * 3 + 12);
    QTest::mouseClick(running->view().viewport(), Qt::LeftButton, {}, client);
    EXPECT_EQ(running->view().LastPress().x, client.x());
    EXPECT_EQ(running->view().LastPress().y, client.y());
    EXPECT_TRUE(running->state().cell(2, 3).isBlack());
    EXPECT_FALSE(running->view().HasCapture());  // released again
}

TEST(ViewPress, AddsTheScrollPositionToTheClientPoint) {
    auto running = StartApp();
    Resize(*running, 25, 35);
    QScrollBar* horizontal = running->view().horizontalScrollBar();
    QScrollBar* vertical = running->view().verticalScrollBar();
    ASSERT_GE(horizontal->maximum(), 48);
    ASSERT_GE(vertical->maximum(), 96);
    horizontal->setValue(48);
    vertical->setValue(96);

    // Logical cell (5, 6) is at client point minus the scroll position.
    const QPoint logical(50 + 24 * 5 + 10, 50 + 24 * 6 + 10);
    const QPoint client = logical - QPoint(48, 96);
    QTest::mouseClick(running->view().viewport(), Qt::LeftButton, {}, client);
    EXPECT_EQ(running->view().LastPress().scrollX, 48);
    EXPECT_EQ(running->view().LastPress().scrollY, 96);
    EXPECT_EQ(running->view().LastPress().x, logical.x());
    EXPECT_EQ(running->view().LastPress().y, logical.y());
    EXPECT_TRUE(running->state().cell(5, 6).isBlack());

    // A right press on the same cell makes it white again.
    QTest::mouseClick(running->view().viewport(), Qt::RightButton, {}, client);
    EXPECT_TRUE(running->state().cell(5, 6).isEmptyWhite());
}

// On the offscreen platform's 800 x 800 screen: the classic size up to 13 x 13, the whole
// canvas for a larger board as far as the screen holds it.
TEST(MainWindow, OuterSizeFollowsTheBoard) {
    auto running = StartApp();
    ASSERT_EQ(running->mainWindow().screen()->availableGeometry().size(), QSize(800, 800));
    struct Case {
        int width, height, outerWidth, outerHeight;
    };
    const Case cases[] = {
        {10, 10, 560, 390}, {12, 11, 608, 414}, {13, 14, 632, 486},
        {14, 10, 656, 390}, {5, 5, 440, 390},   {25, 35, 800, 800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " by " << c.height);
        Resize(*running, c.width, c.height);
        EXPECT_EQ(running->mainWindow().frameGeometry().size(), QSize(c.outerWidth, c.outerHeight));
        // The paint after a rebuild sets the scroll extent for the new board.
        const int W = c.width * 24;
        const int H = c.height * 24;
        EXPECT_EQ(running->view().ScrollSizes(), QSize(W + 300, std::max(H + 100, 310)));
        EXPECT_EQ(running->state().paintStage, 2);
    }
}

TEST(MainWindow, KeepsItsPositionWhenResized) {
    auto running = StartApp();
    running->mainWindow().move(40, 30);
    PaintAndSettle(*running);
    const QPoint before = running->mainWindow().frameGeometry().topLeft();
    Resize(*running, 14, 14);
    EXPECT_EQ(running->mainWindow().frameGeometry().topLeft(), before);
}

TEST(View, InitialUpdateSetsTheScrollSizesOfTheBoard) {
    auto running = StartApp();
    running->view().ResetScrollSizes();
    EXPECT_EQ(running->view().ScrollSizes(), QSize(240 + 320, 340));
}

}  // namespace
}  // namespace tallix::test
